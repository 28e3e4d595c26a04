/*
 * Resets the position before tweening, so every showing replays the full drop.
 */
#include "game/effects/GridMove.h"

#include "engine/core/Tween.h"
#include "game/effects/LoopEffects.h"

void GridMove::onEnable() {
    obj().localPosition = kFrom;
    eng::Tweens::moveLocal(gameObject(), kTo, 0.4f).ease(eng::Ease::Linear);
}

FS_OPS(GridMove, )
