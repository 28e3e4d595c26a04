#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A hover bob: 0.01 units up and right and back, in-back, for ever.
class moveobj : public eng::Behaviour {
    FS_BEHAVIOUR(moveobj)
protected:
    void start() override;
};
