#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Clock.h"

namespace eng {

class Behaviour;
using RoutineId = std::uint64_t;

// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { Ready, Seconds, NextFrame, EndOfFrame, Until, Child } kind = Kind::Ready;
    ClockKind clock = ClockKind::Game;
    double until = 0;          // Seconds: wake when that clock reaches this
    std::uint64_t frame = 0;   // NextFrame: wake in a frame after this one
    std::function<bool()> predicate;
    RoutineId child = 0;
};

// A resumable routine (C++20 coroutine). Write routines as member functions or free functions
// taking their parameters by value; a coroutine lambda loses its captures after suspending.
//
//   eng::Routine Splash::Blink() { co_await eng::WaitSeconds{0.5f}; ... }
class Routine {
public:
    struct promise_type {
        Wait wait;
        RoutineId id = 0;
        Behaviour* owner = nullptr;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

    // `co_await child()` inside a routine runs the child to its end first.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Game-time wait: stands still while the time scale is 0.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Real-time wait: runs on whatever the time scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Resumes after the frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Keep it in a named local (`WaitUntil done{...}; co_await done;`): g++ 12 can destroy a
// temporary awaiter with a non-trivial destructor twice when the routine is stopped there.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace eng
