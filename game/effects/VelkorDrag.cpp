#include "game/effects/VelkorDrag.h"

#include "engine/core/Tween.h"

// The UI's world is the design space, so the pointer's design point is its world point at
// whatever depth.
void VelkorDrag::start() { LocalTransform = obj().worldPosition(); }
void VelkorDrag::onEnable() { LocalTransform = obj().worldPosition(); }

void VelkorDrag::pointerDown(eng::Vec2 p) {
    eng::Tweens::cancel(gameObject());
    eng::Vec3 w = obj().worldPosition();
    offset = {w.x - p.x, w.y - p.y, 0};
}

void VelkorDrag::pointerDrag(eng::Vec2 p, eng::Vec2) { obj().setWorldPosition({p.x + offset.x, p.y + offset.y, screenPoint.z}); }

void VelkorDrag::pointerUp(eng::Vec2) {
    if (IsTriger) return;
    eng::Tweens::move(gameObject(), {LocalTransform.x + kSpringShift, LocalTransform.y, LocalTransform.z}, 1.0f)
        .ease(eng::Ease::OutBounce);
}

FS_OPS(VelkorDrag, )
