/*
 * Disables the animator on its own object; without one, nothing happens.
 */
#include "game/dressup/stopanim.h"

#include "engine/core/Engine.h"
#include "engine/anim/Animator.h"
#include "game/dressup/DressUp.h"

void stopanim::StopAnim() {
    if (auto* a = obj().get<eng::Animator>()) a->setEnabled(false);
}

FS_OPS_LIST(stopanim, FS_STOPANIM_OPS)
