#include "game/dressup/DressUpBackKey.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Ops.h"
#include "engine/ui/Button.h"
#include "game/scenes/BackKey.h"

FS_OPS(DressUpBackKey, )

// Top-most first is decided by what shows; the order here only reads well.
const DressUpBackKey::PanelBack DressUpBackKey::kPanels[] = {
    {"DescriptionPanel", "DescriptionCross"},         // the task card: its close button
    {"SimpleDescription", "SimpleDescriptionCross"},  // the judges' tips
    {"SemiFinalGrid", "BackBtnClicked"},              // the full look: back to dressing
    {"FailedPanel", "OkaybtnOfFailed"},               // "Try again"
    {"WantToExitPanel", "HidePanel"},                 // "Leave this event?": no
    {"HomeExitPanel", "HidePanel"},
    {"WantToSubmitPanelBeforeTime", "RestyleClicked"},  // "Keep styling"
    {"UndressedPanel", "BackBtnClicked"},               // "Dress up"
    {"FailedPanelOfMulti", "GoToMultiEventsSelection"},  // the match is over: back to the event list
    {"SubmittingPanel", "NextbtnMultiEvent"},            // the verdict: on to the payout once it may
    {"TimesUpPanel", nullptr},                           // more time or hand in: the player must answer
    {"PanelForWait", nullptr},                           // the rival is finishing: nothing to close
};

namespace {
eng::Object* FindBelow(eng::Object* root, const std::string& name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        eng::Object* c = root->child(i);
        if (c->name == name) return c;
        if (eng::Object* deeper = FindBelow(c, name)) return deeper;
    }
    return nullptr;
}
eng::Object* FindInScene(const std::string& name) {
    eng::Object* found = nullptr;
    eng::walkObjects(
        [&](eng::Object& o) {
            if (o.name != name) return true;
            found = &o;
            return false;
        },
        true);
    return found;
}
}  // namespace

void DressUpBackKey::start() {
    for (const PanelBack& p : kPanels) {
        eng::Object* panel = FindInScene(p.panel);
        if (!panel) continue;
        auto* a = panel->get<BackAction>();
        if (!a) a = panel->add<BackAction>();
        a->holds = p.button == nullptr;
        a->button = nullptr;
        // A match's task card closes through its own close button, next to the start button.
        const char* name = p.button;
        if (name && std::string(p.panel) == "DescriptionPanel" && FindBelow(panel, "VersusClose")) name = "VersusClose";
        if (eng::Object* b = name ? FindBelow(panel, name) : nullptr) a->button = b->get<eng::Button>();
        // The button is not there (yet): the key waits rather than hiding what the player must see.
        if (name && !a->button) a->holds = true;
    }
}

void DressUpBackKey::update() {
    if (!back::Pressed() || back::CloseTopPanel() || !LeavePanel) return;
    if (Controller) eng::OpRegistry::invoke(*Controller, "SoundsPlay");
    LeavePanel->setActive(true);
}
