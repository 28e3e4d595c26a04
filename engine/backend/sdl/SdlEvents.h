#pragma once
#include <SDL.h>

#include <vector>

#include "engine/backend/Letterbox.h"
#include "engine/core/AppState.h"
#include "engine/core/Input.h"

namespace eng {

// Turns SDL events into the engine's input: the left mouse button is pointer 0, touch
// fingers are pointers 1, 2, … (without multi-touch only one finger at a time, as pointer 0,
// the only pointer the input then takes), positions go through
// the letterbox into design space; Escape and the Android back key are Key::Back.
class SdlEvents {
public:
    // False when the event asks to close the game.
    bool handle(const SDL_Event& e, const Letterbox& box, int windowW, int windowH, Input& in);
    // The window or app event an SDL event stands for (focus, minimise, background), if any.
    static bool appEvent(const SDL_Event& e, AppEvent& out);

private:
    int fingerSlot(SDL_FingerID f) const;
    bool mouseDown_ = false;
    std::vector<std::pair<SDL_FingerID, int>> fingers_;  // SDL finger → pointer id
};

}  // namespace eng
