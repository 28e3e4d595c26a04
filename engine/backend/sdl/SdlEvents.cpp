/*
 * Translates SDL events into app events, pointer events, keys and text. appEvent() keeps no state,
 * while handle() remembers whether the left button is down and which finger holds which pointer
 * id, so a drag or release is passed on only after its press was. Positions are converted with the
 * letterbox and window size the caller hands in, so both must describe the window as it is at that
 * event.
 */
#include "engine/backend/sdl/SdlEvents.h"

#include <algorithm>

namespace eng {
namespace {
// With Ctrl or Cmd held a key is a shortcut or Key::Other and does not fall through to the plain
// letters: Ctrl+S gives Save, S alone gives S. Leaving out `mod` looks the key up as if no
// modifier were held.
Key keyOf(SDL_Keycode k, Uint16 mod = 0) {
    // Ctrl on most desktops, Cmd on a Mac.
    if (mod & (KMOD_CTRL | KMOD_GUI)) {
        bool shift = mod & KMOD_SHIFT;
        if (k == SDLK_z) return shift ? Key::Redo : Key::Undo;
        if (k == SDLK_y) return Key::Redo;
        if (k == SDLK_v) return Key::Paste;
        if (k == SDLK_s) return Key::Save;
        if (k == SDLK_c) return Key::Copy;
        if (k == SDLK_o) return Key::Open;
        return Key::Other;
    }
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_SPACE: return Key::Space;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_r: return Key::R;
    case SDLK_t: return Key::T;
    case SDLK_l: return Key::L;
    case SDLK_w: return Key::W;
    default: return Key::Other;
    }
}
}  // namespace

// `out` is written only when the result is true.
bool SdlEvents::appEvent(const SDL_Event& e, AppEvent& out) {
    switch (e.type) {
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: out = AppEvent::FocusLost; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out = AppEvent::FocusGained; return true;
        case SDL_WINDOWEVENT_MINIMIZED: out = AppEvent::Minimised; return true;
        // A minimised window may come back maximised; a plain restore of a window that was
        // never minimised changes nothing and is dropped by the app state.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: out = AppEvent::Restored; return true;
        default: return false;
        }
    case SDL_APP_WILLENTERBACKGROUND: out = AppEvent::Background; return true;
    case SDL_APP_DIDENTERFOREGROUND: out = AppEvent::Foreground; return true;
    default: return false;
    }
}

// -1 for a finger without a pointer, such as one ignored at its press; handle() then drops its
// motion and release too.
int SdlEvents::fingerSlot(SDL_FingerID f) const {
    for (auto& [id, slot] : fingers_)
        if (id == f) return slot;
    return -1;
}

bool SdlEvents::handle(const SDL_Event& e, const Letterbox& box, int windowW, int windowH, Input& in) {
    using T = PointerEvent::Type;
    switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        in.pushPointer({T::Press, 0, box.toDesign(float(e.button.x), float(e.button.y))});
        break;
    case SDL_MOUSEMOTION:
        // Movement without the left button held is dropped, so no hovering reaches the input from
        // here.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        in.pushPointer({T::Drag, 0, box.toDesign(float(e.motion.x), float(e.motion.y))});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        in.pushPointer({T::Release, 0, box.toDesign(float(e.button.x), float(e.button.y))});
        break;
    case SDL_FINGERDOWN: {
        if (fingerSlot(e.tfinger.fingerId) >= 0) break;
        // Without multi-touch the one finger is the first pointer, as the input expects.
        if (!in.multiTouch && !fingers_.empty()) break;
        // With multi-touch the ids start at 1, as 0 is the mouse. The lowest free id is taken:
        // while 1 and 3 are held, a new finger gets 2.
        int slot = in.multiTouch ? 1 : 0;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == slot; })) ++slot;
        fingers_.push_back({e.tfinger.fingerId, slot});
        // SDL gives finger positions as fractions of the window, so they become window pixels
        // first: 0.5 in a window 1280 wide is pixel 640.
        in.pushPointer({T::Press, slot, box.toDesign(e.tfinger.x * float(windowW), e.tfinger.y * float(windowH))});
        break;
    }
    case SDL_FINGERMOTION: {
        int slot = fingerSlot(e.tfinger.fingerId);
        if (slot < 0) break;
        in.pushPointer({T::Drag, slot, box.toDesign(e.tfinger.x * float(windowW), e.tfinger.y * float(windowH))});
        break;
    }
    case SDL_FINGERUP: {
        int slot = fingerSlot(e.tfinger.fingerId);
        if (slot < 0) break;
        // Removing the entry frees the id for the next finger; `slot` was copied out before, so
        // the release still carries it.
        fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.first == e.tfinger.fingerId; }),
                       fingers_.end());
        in.pushPointer({T::Release, slot, box.toDesign(e.tfinger.x * float(windowW), e.tfinger.y * float(windowH))});
        break;
    }
    // The back key counts when it is let go, as on a phone; the others when pressed.
    case SDL_KEYDOWN:
        // Held backspace repeats, as in every text field.
        if (keyOf(e.key.keysym.sym) == Key::Backspace) {
            // Tested before the repeat check, which would drop a held key, and without modifiers,
            // so Ctrl+Backspace counts as Backspace too.
            in.pushKey(Key::Backspace);
        } else if (!e.key.repeat && keyOf(e.key.keysym.sym, e.key.keysym.mod) != Key::Back) {
            // Keys without a meaning of their own are pushed as well, as Key::Other.
            in.pushKey(keyOf(e.key.keysym.sym, e.key.keysym.mod));
        }
        break;
    case SDL_TEXTINPUT: in.pushText(e.text.text); break;
    case SDL_KEYUP:
        if (keyOf(e.key.keysym.sym) == Key::Back) in.pushKey(Key::Back);
        break;
    default: break;
    }
    // Ignored events also end here: false is kept for a request to close.
    return true;
}

}  // namespace eng
