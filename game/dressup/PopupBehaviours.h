#pragma once
// Small behaviours of the dress-up scenes' pop-ups and animated objects.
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

// A pop-up that stops the game clock for as long as it is open.
class popupopen : public eng::Behaviour {
    FS_BEHAVIOUR(popupopen)
public:
    void DisablePop();

protected:
    void onEnable() override;
    void onDisable() override;
};

// An animation event's way to close the task panel.
class startanim : public eng::Behaviour {
    FS_BEHAVIOUR(startanim)
public:
    void CallDescriptionPanelCross();
};

// An animation event's way to stop its own animator.
class stopanim : public eng::Behaviour {
    FS_BEHAVIOUR(stopanim)
public:
    void StopAnim();
};

// Opens and closes a panel from a button (the confirmation pop-ups).
class PanelSwitch : public eng::Behaviour {
    FS_BEHAVIOUR(PanelSwitch)
public:
    eng::Object* panel = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(panel); }
    void ShowPanel();
    void HidePanel();
};
