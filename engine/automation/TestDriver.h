#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/AppState.h"
#include "engine/core/Input.h"
#include "engine/core/Ops.h"

namespace eng {

class Backend;
class Behaviour;
class Object;

namespace test {

// The outcome of one driver step: whether it held and, when not, why
// ("expected scene MainMenu, got Loading").
struct Check {
    bool ok = true;
    std::string message;

    static Check pass() { return {}; }
    static Check fail(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }

    // Turns into GoogleTest's AssertionResult (or any result type that is built from a bool and
    // takes a message with <<), so that EXPECT_TRUE(game.tap("Play")) prints the reason while
    // the engine itself never includes a test framework.
    template <class R, class = decltype(std::declval<R&>() << std::declval<const std::string&>()),
              class = std::enable_if_t<std::is_constructible_v<R, bool> && !std::is_arithmetic_v<R>>>
    operator R() const {
        R r(ok);
        if (!ok) r << message;
        return r;
    }
};

// Drives the running game the way a player and the script runner do. Every step acts at a
// frame boundary; `tap`, `key` and `call` take effect at the start of the next frame and run
// exactly that frame. Frames are 1/60 s.
class Driver {
public:
    // `backend` is only needed for screenshots; it is not owned.
    explicit Driver(Backend* backend = nullptr) : backend_(backend) {}
    virtual ~Driver() = default;

    static constexpr float kFrame = 1.0f / 60.0f;

    // Opens the scene now (between frames), in place of the current one. A name that is not in
    // the catalogue fails with the log's "no scene named X" and changes nothing.
    Check load(std::string_view scene);
    // Opens the first scene of the build.
    Check openFirstScene();
    void frames(long long n);
    // Runs the frames that cover `seconds` of 1/60 s frames (wait 1 = 60 frames).
    void wait(double seconds);
    // Plays `seconds` of the clock as a player's run does, when the run has set `playFor` (a
    // window: measured frame time, paced frames, the window's own pointer and keys, so that a
    // window test can click it with a real pointer meanwhile). Without it, the same as wait().
    void play(double seconds);
    // Presses and releases the Button of the active object with that name or path.
    Check tap(std::string_view nameOrPath);
    void key(Key k);
    Check key(std::string_view name);  // "back", "space", "a", "s", ...
    // The window or app event as the backend would post it; it takes effect at the start of
    // the next frame, and exactly that frame runs. `Quitting` is delivered at once, without a
    // frame, as when the window closes.
    void app(AppEvent e);
    Check app(std::string_view name);  // "focus-lost", "focus-gained", "minimised", ...
    // Calls CLASS.OP on the live behaviour of that class: an enabled one on an active object
    // first, else any in the scene.
    Check call(std::string_view cls, std::string_view op, OpArg arg);
    Check call(std::string_view classDotOp, OpArg arg = {});

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    Check expectScene(std::string_view name) const;
    // `no` also holds when there is no object of that name at all.
    Check expectActive(std::string_view nameOrPath, bool active = true) const;
    // The Text of the active object (or the first active Text below it).
    Check expectText(std::string_view nameOrPath, std::string_view text) const;
    Check expectInt(std::string_view key, long long value) const { return expectInt(key, value, value); }
    Check expectInt(std::string_view key, long long min, long long max) const;
    // Within a small tolerance (1e-4, relative above 1).
    Check expectFloat(std::string_view key, double value) const;
    Check expectFloatIn(std::string_view key, double min, double max) const;
    Check expectString(std::string_view key, std::string_view value) const;
    // Some line containing `text` was logged since the start or the last clearLog().
    Check expectLog(std::string_view text) const;
    void clearLog();

    Check screenshot(const std::string& pngPath);
    Check dump(const std::string& jsonPath) const;
    // What dump writes: the live object tree with names, activity, transforms, texts, pictures.
    nlohmann::ordered_json tree() const;

    // Lookups for tests that need more than the verbs.
    Object* object(std::string_view nameOrPath) const;           // active only
    static Object* anyObject(std::string_view nameOrPath);        // active or not
    std::string text(std::string_view nameOrPath) const;          // "" when there is none
    Behaviour* behaviour(std::string_view cls) const;

    std::uint64_t framesRun() const { return framesRun_; }
    Backend* backend() const { return backend_; }
    void setBackend(Backend* b) { backend_ = b; }
    // Called after every frame (a windowed run presents there). It returns why the run must
    // end ("the window was closed"), or nothing to go on; an end skips the step's remaining
    // frames and every later step.
    std::function<std::string()> afterFrame;
    // Plays that long in real time; returns why the run must end, as afterFrame does.
    std::function<std::string(double seconds)> playFor;
    bool stopped() const { return !stopReason_.empty(); }
    const std::string& stopReason() const { return stopReason_; }
    // The reason afterFrame gives when the game itself quit (the player left it). Any other
    // reason is an interruption from outside: a signal, the window closed.
    static constexpr const char* kGameQuit = "the game quit";
    // The latest frames() or wait() ended before all its frames ran.
    bool cutShort() const { return cutShort_; }

private:
    void step();
    Backend* backend_ = nullptr;
    std::uint64_t framesRun_ = 0;
    std::string stopReason_;
    bool cutShort_ = false;
};

struct HeadlessOptions {
    std::uint64_t seed = 7;
    bool drawing = false;  // a headless backend, for screenshots and drawing code
};

// A fresh game for one test: new engine, in-memory preferences, an empty and enabled log,
// the random source seeded; a headless backend when drawing is asked for. The engine is
// reset again when it goes. Use it as a member of a test fixture:
//
//   class Menu : public ::testing::Test { protected: eng::test::HeadlessGame game; };
//   TEST_F(Menu, PlayOpensTheMap) { game.load("MainMenu"); EXPECT_TRUE(game.tap("Play")); }
class HeadlessGame : public Driver {
public:
    explicit HeadlessGame(HeadlessOptions options = {});
    ~HeadlessGame() override;
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Work every fresh game runs after the engine reset (the game registers the reset of its
    // own process-wide state here).
    static void onReset(std::function<void()> hook);

private:
    std::unique_ptr<Backend> ownedBackend_;
    // The backend sets the scene manager's picture hooks; they must not outlive it.
    std::function<void(const std::string&)> savedPreload_;
    std::function<void()> savedRelease_;
    std::function<std::vector<std::string>()> savedShown_;
};

}  // namespace test
}  // namespace eng
