#pragma once
#include "engine/core/Component.h"

// Fixes the main camera to 16:9 whatever the screen's shape.
class CAmRes : public eng::Behaviour {
    FS_BEHAVIOUR(CAmRes)
protected:
    void start() override;
};
