#pragma once
#include <SDL.h>

#include "engine/backend/Backend.h"
#include "engine/backend/WindowPlacement.h"

namespace eng {

// The desktop window's habits: F11 and Alt+Enter switch full screen; the size, position,
// maximised and full-screen state are stored whenever they change and restored at the next
// start; sound is muted while the window is minimised; the window wears the game's icon.
class SdlWindowKeeper {
public:
    // Before the window exists: the size, position and flags to create it with.
    struct Creation {
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        int width = 1280, height = 720;
        Uint32 flags = 0;
        WindowPlacement placement;  // the windowed geometry and the modes it opens in
        bool remember = false;
    };
    Creation plan(const BackendOptions& options);
    void attach(SDL_Window* window, const Creation& created);
    // True when the event was the keeper's own (a full-screen key), so the game never sees it.
    bool handle(const SDL_Event& e);
    // Once a frame: a switch to full screen that the desktop did not carry out is finished here.
    void tick();

private:
    void toggleFullscreen();
    void remember();
    void readGeometry();
    void fillTheDisplay();

    static constexpr Uint64 kSettleMs = 500;
    // How long a window manager gets to make the window full screen before the game does.
    static constexpr Uint64 kFullscreenCheckMs = 150;

    SDL_Window* window_ = nullptr;
    Uint64 settleUntil_ = 0;
    Uint64 checkFullscreenAt_ = 0;  // 0: nothing to check
    bool remember_ = false;
    bool minimised_ = false;
    WindowPlacement placement_;
};

}  // namespace eng
