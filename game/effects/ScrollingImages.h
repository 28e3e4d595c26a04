#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A hint picture that goes away once the player has done what it shows.
class ScrollingImages : public eng::Behaviour {
    FS_BEHAVIOUR(ScrollingImages)
public:
    void OtherImageOn();
};
