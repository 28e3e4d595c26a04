#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace eng {

// On a panel that can appear under the player's finger (one panel replacing another): for
// `seconds` of real time after the panel shows, presses on it and below it are ignored, so a
// tap meant for what was there before cannot land on the new panel's buttons.
class PressGuard : public Cloneable<PressGuard> {
public:
    float seconds = 0.3f;
    bool guarding() const { return shownAt_ >= 0 && Engine::get().clock.realTime - shownAt_ < seconds; }

protected:
    void onEnable() override { shownAt_ = Engine::get().clock.realTime; }
    void onDisable() override { shownAt_ = -1; }

private:
    double shownAt_ = -1;
};

}  // namespace eng
