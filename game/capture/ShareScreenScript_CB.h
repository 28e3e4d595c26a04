#pragma once
#include "engine/core/Component.h"

// A share button of its own: takes a picture and shares it at once, without a click sound.
class ShareScreenScript_CB : public eng::Behaviour {
    FS_BEHAVIOUR(ShareScreenScript_CB)
public:
    void ShareScreenShot();
};
