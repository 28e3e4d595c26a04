#pragma once
// The back key (Escape) on screens that have pop-ups: one press closes the top-most pop-up or
// panel that shows; only when none shows does the screen itself go back. One press, one effect.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

// On a pop-up or panel: what a back press does while it is the top-most one showing. It
// presses `button` (the panel's own close or cancel button, so the key does exactly what
// that button does); with no button it hides the panel; `holds` keeps the press from going
// further without closing anything (a panel the player must answer).
class BackAction : public eng::Cloneable<BackAction> {
public:
    eng::Button* button = nullptr;
    bool holds = false;
    void remapRefs(const eng::RefMap& m) override { m(button); }
};

namespace back {

// The back key went up this frame.
bool Pressed();
// The top-most showing panel with a BackAction, or nullptr.
BackAction* TopPanel();
// Runs the top-most panel's back action; false when no panel shows.
bool CloseTopPanel();

}  // namespace back
