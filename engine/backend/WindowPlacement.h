#pragma once
#include <optional>
#include <vector>

namespace eng {

// Where the window was and how big, kept in the preference store whenever the player moves,
// resizes or switches it to full screen, so the next start opens it the way it was left.
struct WindowPlacement {
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };

    int x = 0, y = 0;
    int width = 1280, height = 720;
    bool fullscreen = false;

    // Keys of the preference store.
    static constexpr const char* kX = "WindowX";
    static constexpr const char* kY = "WindowY";
    static constexpr const char* kWidth = "WindowWidth";
    static constexpr const char* kHeight = "WindowHeight";
    static constexpr const char* kFullscreen = "WindowFullscreen";
    // Smaller windows are not worth restoring: the game cannot be played in them.
    static constexpr int kMinSide = 320;

    // The stored placement, or nothing when none (or a nonsensical one) was stored.
    static std::optional<WindowPlacement> load();
    // Writes the keys whose stored value differs, so repeated events cost nothing.
    void save() const;

    // The placement moved onto the displays that exist now: a window left on a display that is
    // gone, or larger than the one it lands on, is brought back whole onto one that is there.
    WindowPlacement fitted(const std::vector<Rect>& displays) const;

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace eng
