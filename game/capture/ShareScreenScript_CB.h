#pragma once
#include "engine/core/Component.h"

// ShareScreenScript_CB's operations by name: declared in the class, registered in its .cpp.
#define FS_SHARESCREENSCRIPT_CB_OPS(OP, INT, TEXT) \
    OP(ShareScreenShot)

// A share button of its own: takes a picture and shares it at once, without a click sound.
class ShareScreenScript_CB : public eng::Behaviour {
    FS_BEHAVIOUR(ShareScreenScript_CB)
public:
    FS_DECLARE_OPS(FS_SHARESCREENSCRIPT_CB_OPS)
};
