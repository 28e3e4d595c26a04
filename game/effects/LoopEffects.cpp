/*
 * Runs one looping tween per object and can return the object to its resting pose. start records
 * that pose before calling Begin, because Begin may already move the object. Resume goes through
 * Pause, so the old loop is cancelled and the new one starts from rest.
 */
#include "game/effects/LoopEffects.h"

void LoopEffect::start() {
    restPosition_ = obj().localPosition;
    restScale_ = obj().localScale;
    restRotation_ = obj().localRotation;
    rested_ = true;
    tween_ = Begin();
}

void LoopEffect::onDestroy() {
    if (tween_) eng::Tweens::cancel(tween_);
}

void LoopEffect::Pause() {
    if (tween_) eng::Tweens::cancel(tween_);
    tween_ = 0;
    // Back to the resting pose, so an idle button never stays tilted or swollen.
    if (rested_) {
        obj().localPosition = restPosition_;
        obj().localScale = restScale_;
        obj().localRotation = restRotation_;
    }
}

void LoopEffect::Resume() {
    Pause();
    if (!rested_) return;  // not started yet: start() begins it
    tween_ = Begin();
}

eng::TweenId ButtonEffect::Begin() {
    // From a rest of 0° the swing is 5 to -5, 10° at 45° a second, so about 0.22 s each way.
    obj().localRotation = restRotation_ + 5;
    return eng::Tweens::rotateZ(gameObject(), -5, 0).speed(45).ease(eng::Ease::Linear).pingPong().id();
}

eng::TweenId DownArrowEffect::Begin() {
    eng::Vec3 p = obj().worldPosition();
    // 0.2 units is 20 design pixels.
    return eng::Tweens::move(gameObject(), {p.x, p.y - 0.2f * effects::kWorldUnit, 0}, 0.5f)
        .ease(eng::Ease::OutSine)
        .pingPong()
        .id();
}

eng::TweenId LeftArrowEffect::Begin() {
    eng::Vec3 p = obj().worldPosition();
    return eng::Tweens::move(gameObject(), {p.x + 0.2f * effects::kWorldUnit, p.y, 0}, 0.5f)
        .ease(eng::Ease::OutSine)
        .pingPong()
        .id();
}

eng::TweenId ScaleBtnEffect::Begin() {
    // The target is a fixed 1.1, whatever the resting size; ScaleObject adds 0.1 to its own
    // instead.
    return eng::Tweens::scale(gameObject(), eng::Vec3{1.1f, 1.1f, restScale_.z}, 0.5f)
        .ease(eng::Ease::OutElastic)
        .pingPong()
        .id();
}

eng::TweenId ScaleObject::Begin() {
    return eng::Tweens::scale(gameObject(), eng::Vec3{restScale_.x + 0.1f, restScale_.y + 0.1f, restScale_.z}, 0.5f)
        .ease(eng::Ease::InBack)
        .pingPong()
        .id();
}

FS_OPS_LIST(ButtonEffect, FS_LOOPEFFECT_OPS)
FS_OPS(DownArrowEffect, )
FS_OPS(LeftArrowEffect, )
FS_OPS(ScaleBtnEffect, )
FS_OPS_LIST(ScaleObject, FS_LOOPEFFECT_OPS)
