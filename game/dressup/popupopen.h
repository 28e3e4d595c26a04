#pragma once
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

// A pop-up that stops the game clock for as long as it is open.
class popupopen : public eng::Behaviour {
    FS_BEHAVIOUR(popupopen)
public:
    void DisablePop();

protected:
    void onEnable() override;
    void onDisable() override;
};
