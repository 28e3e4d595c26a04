/*
 * Counts the panel's seconds down in a routine, while update writes them to the label. Both end in
 * failOnce, where the mb flag and the hand-in flag in GameManager decide whether the play fails.
 */
#include "game/multiplayer/TimesUpPanel.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/multiplayer/MatchRoom.h"
#include "game/state/GameManager.h"

FS_OPS_LIST(TimesUpPanel, FS_TIMESUPPANEL_OPS)

void TimesUpPanel::onEnable() {
    second = kSeconds;
    // A countdown left from an earlier opening would run beside the new one and take off two
    // seconds per second.
    stopAllRoutines();
    startRoutine(Countdown());
    // A look that has not passed the dressed check cannot be handed in from here; it shows greyed.
    eng::Object* handIn = obj().child(kHandInChild);
    auto* b = handIn ? handIn->get<eng::Button>() : nullptr;
    MatchRoom* d = MatchRoom::live();
    if (b && d) {
        // Read only on enabling, so the button does not follow a change of the look while the
        // panel stays open.
        b->interactable = !d->Undressed;
        if (auto* img = handIn->get<eng::Image>())
            img->color = b->interactable ? eng::Color{255, 255, 255, 255} : eng::Color{150, 150, 150, 255};
    }
}

void TimesUpPanel::update() {
    if (sec) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", second);
        sec->text = buf;
    }
    // Also catches a second set to 0 from outside the routine.
    if (second <= 0) failOnce();
}

void TimesUpPanel::StopAll() { stopAllRoutines(); }

eng::Routine TimesUpPanel::Countdown() {
    while (true) {
        co_await eng::WaitSeconds{1};
        if (second > 0) --second;
        if (second <= 0) {
            failOnce();
            co_return;
        }
    }
}

// A handed-in look blocks the failure without using up mb. While the panel stays enabled at 0,
// update keeps asking, so the play would fail if SubmitIsTrue were dropped.
void TimesUpPanel::failOnce() {
    if (!mb || GameManager::Instance().SubmitIsTrue) return;
    mb = false;
    second = 0;
    StopAll();
    if (FailedPanel) FailedPanel->setActive(true);
    if (WantToModifyPanel) WantToModifyPanel->setActive(false);
    obj().setActive(false);
}
