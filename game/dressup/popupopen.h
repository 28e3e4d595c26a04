#pragma once
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

// popupopen's operations by name: declared in the class, registered in its .cpp.
#define FS_POPUPOPEN_OPS(OP, INT, TEXT) \
    OP(DisablePop)

// A pop-up that stops the game clock for as long as it is open.
class popupopen : public eng::Behaviour {
    FS_BEHAVIOUR(popupopen)
public:
    FS_DECLARE_OPS(FS_POPUPOPEN_OPS)

protected:
    void onEnable() override;
    void onDisable() override;
};
