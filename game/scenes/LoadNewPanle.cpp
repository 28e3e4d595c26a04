/*
 * ShowOldCanvse returns at once; its routine waits 1.5 seconds, then shows OldCanvse before hiding
 * NewCanvse.
 */
#include "game/scenes/LoadNewPanle.h"

#include "engine/core/Ops.h"

void LoadNewPanle::ShowOldCanvse() { startRoutine(Swap()); }
eng::Routine LoadNewPanle::Swap() {
    co_await eng::WaitSeconds{1.5f};
    if (OldCanvse) OldCanvse->setActive(true);
    if (NewCanvse) NewCanvse->setActive(false);
}

FS_OPS_LIST(LoadNewPanle, FS_LOADNEWPANLE_OPS)
