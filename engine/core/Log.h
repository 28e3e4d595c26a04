#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The engine log: the game's diagnostic lines, word for word. It can be switched off; tests
// and scripts read what was written since the last clear.
class Log {
public:
    static void line(std::string_view text);
    static void setEnabled(bool on);
    static bool enabled();
    static void setEcho(bool on);  // also print each line to stderr
    static const std::vector<std::string>& lines();
    static bool contains(std::string_view text);
    static void clear();

    // Handlers see every line written while the log is on, after it is stored. Prefer LogHook,
    // which removes its handler when it goes.
    using Handler = std::function<void(std::string_view)>;
    using HandlerId = std::uint64_t;
    static HandlerId addHandler(Handler h);
    static void removeHandler(HandlerId id);
    static std::size_t handlerCount();
};

// A log handler owned by whoever holds it (a behaviour keeps one as a member): setting it again
// replaces the handler instead of adding a second one, and it is removed when the hook goes, so
// the log never calls into a destroyed behaviour.
class LogHook {
public:
    LogHook() = default;
    LogHook(const LogHook&) {}  // a copied behaviour registers its own
    LogHook& operator=(const LogHook&) = delete;
    ~LogHook() { clear(); }
    void set(Log::Handler h);
    void clear();
    bool active() const { return id_ != 0; }

private:
    Log::HandlerId id_ = 0;
};

}  // namespace eng
