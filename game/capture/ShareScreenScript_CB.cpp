/*
 * A press goes to whichever GeneralScript is alive and does nothing without one.
 */
#include "game/capture/ShareScreenScript_CB.h"

#include "game/capture/GeneralScript.h"

FS_OPS(ShareScreenScript_CB, FS_OP(ShareScreenScript_CB, ShareScreenShot))

void ShareScreenScript_CB::ShareScreenShot() {
    if (GeneralScript* g = GeneralScript::live()) g->TakeScreenShot();
}
