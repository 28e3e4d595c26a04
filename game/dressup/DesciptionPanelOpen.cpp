/*
 * Grows the pop-up's card when it is enabled, stops the game clock once the growth completes, and
 * sets the clock running again on disabling or through DisablePop.
 */
#include "game/dressup/DesciptionPanelOpen.h"

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/anim/Animator.h"
#include "game/dressup/DressUp.h"

namespace {
void setTimeScale(float s) { eng::Engine::get().clock.timeScale = s; }
}  // namespace

void DesciptionPanelOpen::onEnable() {
    eng::Object* card = obj().child(0);
    // With no card there is no growth to wait for, so time stops at once.
    if (!card) {
        setTimeScale(0);
        return;
    }
    eng::Tweens::cancel(card);
    // The completion runs later, when this component may be gone, so it tests a handle instead of
    // using a bare `this`.
    eng::Handle<DesciptionPanelOpen> self(this);
    grow_ = eng::Tweens::scale(card, FlowRoom::kCardScale, FlowRoom::kCardTime)
                .ease(eng::Ease::OutBack)
                .onComplete([self] {
                    // Closed while it was still growing: the clock must keep running.
                    if (self && self->obj().activeInHierarchy()) setTimeScale(0);
                })
                .id();
}
void DesciptionPanelOpen::onDisable() {
    if (grow_) eng::Tweens::cancel(grow_);
    grow_ = 0;
    setTimeScale(1);
}
void DesciptionPanelOpen::DisablePop() { setTimeScale(1); }

FS_OPS_LIST(DesciptionPanelOpen, FS_DESCIPTIONPANELOPEN_OPS)
