#pragma once
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

// An animation event's way to close the task panel.
class startanim : public eng::Behaviour {
    FS_BEHAVIOUR(startanim)
public:
    void CallDescriptionPanelCross();
};
