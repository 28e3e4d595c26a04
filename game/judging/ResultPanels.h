#pragma once
// Behaviours on the two result panels of a judged look.
#include "engine/core/Component.h"

// The success panel: its continue button grows in a few seconds after the panel opens.
class Congo : public eng::Behaviour {
    FS_BEHAVIOUR(Congo)
public:
    eng::Object* Continue = nullptr;
    eng::Object* Emoji = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(Continue), m(Emoji); }

    static constexpr float kContinueDelay = 4.0f;
    static constexpr float kContinueGrow = 0.2f;

protected:
    void onEnable() override;
};

// The failure panel: opens with its exit question closed.
class FailedPanel : public eng::Behaviour {
    FS_BEHAVIOUR(FailedPanel)
public:
    eng::Object* WantToExitPanel = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(WantToExitPanel); }

protected:
    void onEnable() override;
};
