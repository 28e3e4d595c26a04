#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// With Ctrl (Cmd on a Mac): Undo Z, Redo Shift+Z or Y, Paste V, Save S, Copy C, Open O. R, T, L and W:
// the dressing room's dice, theme dice, lock and the judges' card.
enum class Key { Back, Space, A, S, Enter, Left, Right, Up, Down, Undo, Redo, Backspace, Paste, Save, Copy, Open, R, T, L, W, Other };

struct PointerEvent {
    enum class Type { Press, Drag, Release } type;
    int id = 0;      // finger or mouse button
    Vec2 position;   // design space: y up, origin at the centre
};

// Input of the current frame, filled by the backend before the frame runs.
class Input {
public:
    void pushPointer(PointerEvent e);
    void pushKey(Key k);
    // Text typed (UTF-8), as the system's text input delivers it.
    void pushText(const std::string& utf8);
    void beginFrame();  // moves queued input into "this frame"

    bool keyDown(Key k) const;
    // While set, sees each key of a frame first; a key it answers true for reaches nobody
    // else (a full-screen advert takes the back key and keeps every key from the game below).
    std::function<bool(Key)> keyGrab;
    // The text typed this frame ("" when none).
    const std::string& text() const { return frameText_; }
    // A text field wants typing: the backend turns on the system's text input (a phone shows its
    // keyboard) while this is set.
    bool textWanted = false;
    const std::vector<PointerEvent>& pointerEvents() const { return frameEvents_; }
    bool multiTouch = true;

private:
    std::vector<PointerEvent> queued_, frameEvents_;
    std::vector<Key> queuedKeys_, frameKeys_;
    std::string queuedText_, frameText_;
};

}  // namespace eng
