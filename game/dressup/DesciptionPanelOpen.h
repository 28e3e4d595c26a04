#pragma once
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

// A pop-up whose card grows in and then stops the game clock until the pop-up closes.
class DesciptionPanelOpen : public eng::Behaviour {
    FS_BEHAVIOUR(DesciptionPanelOpen)
public:
    void DisablePop();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::TweenId grow_ = 0;
};
