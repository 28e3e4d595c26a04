#pragma once
// Window tests: the real game in a real window on a virtual X server of its own, clicked with a
// real pointer (xdotool), for what only a window shows: a press carried across a screen change,
// a late tap on a button that has just appeared, the window's real size.
//
// A test writes a script that brings the game where it wants it (at the script's fixed frames,
// fast), `dump`s the object tree to a file and then `play`s for a while: the player's own loop
// with measured time. The test waits for the dump, clicks where the objects are, and reads how
// the script's later `expect` steps went from the exit code and the output:
//
//   WindowGame game;
//   game.start("load Loading\nwait 7\ndump ready.json\nplay 2\nexpect scene MainMenu\n");
//   auto tree = game.waitForDump("ready.json");
//   game.click(game.centre(tree, "LoadNextScene"));
//   EXPECT_TRUE(game.finish());
//
// Every game gets its own X server on a free display (`Xvfb -displayfd`) and its own data
// folder, so window tests run in parallel.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt {

struct Point {
    int x = 0, y = 0;
};

// A virtual X server of its own, on the first free display; stopped when it goes.
class VirtualScreen {
public:
    explicit VirtualScreen(int width = 1280, int height = 720);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    bool ok() const { return display_ >= 0; }
    std::string display() const { return ":" + std::to_string(display_); }
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    int display_ = -1;
    std::string error_;
};

struct WindowOptions {
    int screenWidth = 1280, screenHeight = 720;
    int windowWidth = 1280, windowHeight = 720;
    std::vector<std::string> extraArgs;  // more flags for the game
};

class WindowGame {
public:
    explicit WindowGame(WindowOptions options = {});
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // The game's data folder and the folder the script's relative paths start from.
    const std::filesystem::path& dir() const { return dir_; }
    const VirtualScreen& screen() const { return screen_; }

    // Writes the script and starts the game on it in a window. False (with a failure
    // reported) when the server or the game cannot start.
    bool start(const std::string& script);
    // The tree a `dump FILE` step wrote (FILE relative to dir()), once it is there and whole;
    // an empty object after `timeout` or when the game has ended without it.
    nlohmann::json waitForDump(const std::string& file, std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // Where an active object's centre is on the screen (its world position, through the
    // window's letterbox). Missing: a failure is reported and the result is empty.
    std::optional<Point> centre(const nlohmann::json& tree, const std::string& name);
    // The dumped object of that name (active only), or nullptr.
    static const nlohmann::json* find(const nlohmann::json& tree, const std::string& name);

    // Real pointer input through the X server.
    void moveTo(Point p);
    void click(Point p);  // press and release, a finger's length apart (80 ms)
    void press(Point p);
    void release();
    void key(const std::string& keysym);  // xdotool's names: F11, Escape, ...
    // Runs xdotool with these arguments on the game's screen; its output.
    std::string xdotool(const std::vector<std::string>& args);
    // The game window's place and size on the screen, as X has them.
    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::optional<Geometry> geometry();

    // Waits for the game to end; holds when it exited 0 (every step of the script held).
    // Otherwise the failure says why, with the game's output.
    ::testing::AssertionResult finish(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    const std::string& output() const { return output_; }

private:

    WindowOptions options_;
    VirtualScreen screen_;
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    std::string output_;
};

}  // namespace wt
