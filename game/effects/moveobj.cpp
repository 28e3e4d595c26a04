#include "game/effects/moveobj.h"

#include "engine/core/Tween.h"
#include "game/effects/LoopEffects.h"

void moveobj::start() {
    // A bob about where it stands, 0.01 world units up and right. It runs in its parent's
    // coordinates, so an object whose panel moves (the unlock notice, placed anew in each scene)
    // stays on its panel instead of going back to where the panel first stood.
    eng::Vec3 to = obj().localPosition;
    to.x += 0.01f * effects::kWorldUnit;
    to.y += 0.01f * effects::kWorldUnit;
    eng::Tweens::moveLocal(gameObject(), to, 0.5f).ease(eng::Ease::InBack).pingPong();
}

FS_OPS(moveobj, )
