#pragma once
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

// PanelSwitch's operations by name: declared in the class, registered in its .cpp.
#define FS_PANELSWITCH_OPS(OP, INT, TEXT) \
    OP(ShowPanel) OP(HidePanel)

// Opens and closes a panel from a button (the confirmation pop-ups).
class PanelSwitch : public eng::Behaviour {
    FS_BEHAVIOUR(PanelSwitch)
public:
    eng::Object* panel = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(panel); }
    FS_DECLARE_OPS(FS_PANELSWITCH_OPS)
};
