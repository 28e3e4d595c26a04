/*
 * On each opening, restarts the success panel's delayed button growth and closes the failure
 * panel's exit question.
 */
#include "game/judging/ResultPanels.h"

#include "engine/core/Tween.h"

FS_OPS(Congo, )
FS_OPS(FailedPanel, )

void Congo::onEnable() {
    if (!Continue) return;
    eng::Tweens::cancel(Continue);
    eng::Tweens::scale(Continue, eng::Vec3{1, 1, 1}, kContinueGrow).delay(kContinueDelay);
}

void FailedPanel::onEnable() {
    if (WantToExitPanel) WantToExitPanel->setActive(false);
}
