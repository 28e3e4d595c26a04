#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// R, T, L and W: the dressing room's dice, theme dice, lock and the judges' card.
enum class Key { Back, Space, A, S, Enter, Left, Right, Up, Down, R, T, L, W, Other };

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
    void beginFrame();  // moves queued input into "this frame"

    bool keyDown(Key k) const;
    // While set, sees each key of a frame first; a key it answers true for reaches nobody
    // else (a full-screen advert takes the back key and keeps every key from the game below).
    std::function<bool(Key)> keyGrab;
    const std::vector<PointerEvent>& pointerEvents() const { return frameEvents_; }
    bool multiTouch = true;

private:
    std::vector<PointerEvent> queued_, frameEvents_;
    std::vector<Key> queuedKeys_, frameKeys_;
};

}  // namespace eng
