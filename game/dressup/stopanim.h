#pragma once
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

// An animation event's way to stop its own animator.
class stopanim : public eng::Behaviour {
    FS_BEHAVIOUR(stopanim)
public:
    void StopAnim();
};
