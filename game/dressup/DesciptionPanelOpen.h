#pragma once
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

// DesciptionPanelOpen's operations by name: declared in the class, registered in its .cpp.
#define FS_DESCIPTIONPANELOPEN_OPS(OP, INT, TEXT) \
    OP(DisablePop)

// A pop-up whose card grows in and then stops the game clock until the pop-up closes.
class DesciptionPanelOpen : public eng::Behaviour {
    FS_BEHAVIOUR(DesciptionPanelOpen)
public:
    FS_DECLARE_OPS(FS_DESCIPTIONPANELOPEN_OPS)

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::TweenId grow_ = 0;
};
