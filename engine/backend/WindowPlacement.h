#pragma once
#include <optional>
#include <vector>

#include "engine/backend/Backend.h"

namespace eng {

struct WindowStart;

// Where the window was and how big, kept in the preference store whenever the player moves,
// resizes or switches it to full screen, so the next start opens it the way it was left.
struct WindowPlacement {
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };

    // The windowed geometry (a maximised or full-screen window returns to it), and the modes.
    int x = 0, y = 0;
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool maximised = false;

    // Keys of the preference store.
    static constexpr const char* kX = "WindowX";
    static constexpr const char* kY = "WindowY";
    static constexpr const char* kWidth = "WindowWidth";
    static constexpr const char* kHeight = "WindowHeight";
    static constexpr const char* kFullscreen = "WindowFullscreen";
    static constexpr const char* kMaximised = "WindowMaximised";
    // Smaller windows are not worth restoring: the game cannot be played in them.
    static constexpr int kMinSide = 320;

    // The stored placement, or nothing when none (or a nonsensical one) was stored.
    static std::optional<WindowPlacement> load();
    // Writes the keys whose stored value differs, so repeated events cost nothing.
    void save() const;

    // The placement moved onto the displays that exist now: a window left on a display that is
    // gone, or larger than the one it lands on, is brought back whole onto one that is there.
    WindowPlacement fitted(const std::vector<Rect>& displays) const;

    // How one start opens its window: the stored placement, with this start's own flags over it.
    // `--window` and `--fullscreen` are for that start only, so such a start stores nothing; a
    // one-off full screen still returns to the stored window when the player leaves it.
    static WindowStart forStart(const BackendOptions& options, const std::optional<WindowPlacement>& stored,
                          const std::vector<Rect>& displays);

    bool operator==(const WindowPlacement&) const = default;
};

struct WindowStart {
    WindowPlacement placement;
    bool centred = true;    // no stored position to go back to
    bool remember = false;  // keep the store up to date while the game runs
};

}  // namespace eng
