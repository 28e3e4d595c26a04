#pragma once
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

// Opens and closes a panel from a button (the confirmation pop-ups).
class PanelSwitch : public eng::Behaviour {
    FS_BEHAVIOUR(PanelSwitch)
public:
    eng::Object* panel = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(panel); }
    void ShowPanel();
    void HidePanel();
};
