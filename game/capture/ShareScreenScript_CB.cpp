/*
 * Hands the share button's one operation to the live GeneralScript, or does nothing without one.
 */
#include "game/capture/ShareScreenScript_CB.h"

#include "game/capture/GeneralScript.h"

FS_OPS_LIST(ShareScreenScript_CB, FS_SHARESCREENSCRIPT_CB_OPS)

void ShareScreenScript_CB::ShareScreenShot() {
    if (GeneralScript* g = GeneralScript::live()) g->TakeScreenShot();
}
