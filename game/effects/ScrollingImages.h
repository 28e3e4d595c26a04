#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// ScrollingImages's operations by name: declared in the class, registered in its .cpp.
#define FS_SCROLLINGIMAGES_OPS(OP, INT, TEXT) \
    OP(OtherImageOn)

// A hint picture that goes away once the player has done what it shows.
class ScrollingImages : public eng::Behaviour {
    FS_BEHAVIOUR(ScrollingImages)
public:
    FS_DECLARE_OPS(FS_SCROLLINGIMAGES_OPS)
};
