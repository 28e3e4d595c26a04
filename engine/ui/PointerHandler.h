#pragma once
#include "engine/core/Math.h"

namespace eng {

// Implemented by components that take pointer input themselves (drag handles, star bars).
// The event system gives a press to the top-most raycast target and walks up its parents to
// the first object with a Button, ScrollView or PointerHandler.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void pointerDown(Vec2 designPos) { (void)designPos; }
    virtual void pointerDrag(Vec2 designPos, Vec2 delta) { (void)designPos, (void)delta; }
    virtual void pointerUp(Vec2 designPos) { (void)designPos; }
    virtual void pointerClick(Vec2 designPos) { (void)designPos; }
};

}  // namespace eng
