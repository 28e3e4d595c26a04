/*
 * Forwards the call to the live DressUp's DescriptionCross, or does nothing when none is live.
 */
#include "game/dressup/startanim.h"

#include "engine/core/Engine.h"
#include "engine/anim/Animator.h"
#include "game/dressup/DressUp.h"

void startanim::CallDescriptionPanelCross() {
    if (DressUp* d = DressUp::live()) d->DescriptionCross();
}

FS_OPS_LIST(startanim, FS_STARTANIM_OPS)
