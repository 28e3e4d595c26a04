#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Slides its first child to Pos in 0.6 s each time it is shown.
class ScrollerMove : public eng::Behaviour {
    FS_BEHAVIOUR(ScrollerMove)
public:
    eng::Vec3 Pos{};

protected:
    void onEnable() override;
};
