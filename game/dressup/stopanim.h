#pragma once
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

// stopanim's operations by name: declared in the class, registered in its .cpp.
#define FS_STOPANIM_OPS(OP, INT, TEXT) \
    OP(StopAnim)

// An animation event's way to stop its own animator.
class stopanim : public eng::Behaviour {
    FS_BEHAVIOUR(stopanim)
public:
    FS_DECLARE_OPS(FS_STOPANIM_OPS)
};
