#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Does nothing; kept for scenes that name it.
class Effect2 : public eng::Behaviour {
    FS_BEHAVIOUR(Effect2)
};
