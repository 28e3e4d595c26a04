#include "game/effects/SmallEffects.h"

#include "engine/core/Tween.h"
#include "game/effects/LoopEffects.h"

void moveobj::start() {
    // A bob about where it stands (the offset is taken from the world position, not the local one,
    // so an object deep in a panel stays in its panel).
    eng::Vec3 to = obj().worldPosition();
    to.x += 0.01f * effects::kWorldUnit;
    to.y += 0.01f * effects::kWorldUnit;
    eng::Tweens::move(gameObject(), to, 0.5f).ease(eng::Ease::InBack).pingPong();
}

void ScrollerMove::onEnable() {
    if (obj().childCount() == 0) return;
    eng::Tweens::moveLocal(obj().child(0), Pos, 0.6f).ease(eng::Ease::Linear);
}

void GridMove::onEnable() {
    obj().localPosition = kFrom;
    eng::Tweens::moveLocal(gameObject(), kTo, 0.4f).ease(eng::Ease::Linear);
}

void ScrollingImages::OtherImageOn() { obj().setActive(false); }

FS_OPS(moveobj, )
FS_OPS(ScrollerMove, )
FS_OPS(GridMove, )
FS_OPS(ScrollingImages, FS_OP(ScrollingImages, OtherImageOn))
FS_OPS(Effect2, )
