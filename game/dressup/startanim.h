#pragma once
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

// startanim's operations by name: declared in the class, registered in its .cpp.
#define FS_STARTANIM_OPS(OP, INT, TEXT) \
    OP(CallDescriptionPanelCross)

// An animation event's way to close the task panel.
class startanim : public eng::Behaviour {
    FS_BEHAVIOUR(startanim)
public:
    FS_DECLARE_OPS(FS_STARTANIM_OPS)
};
