/*
 * Enabling does nothing without a child; otherwise the first child glides linearly to Pos in local
 * coordinates.
 */
#include "game/effects/ScrollerMove.h"

#include "engine/core/Tween.h"
#include "game/effects/LoopEffects.h"

void ScrollerMove::onEnable() {
    if (obj().childCount() == 0) return;
    eng::Tweens::moveLocal(obj().child(0), Pos, 0.6f).ease(eng::Ease::Linear);
}

FS_OPS(ScrollerMove, )
