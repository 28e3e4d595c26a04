/*
 * Runs a component's lifecycle as guarded transitions and forwards a behaviour's routines and
 * delayed calls to the engine's scheduler. doAwake(), doEnable() and doDisable() set their flag
 * before calling the hook, so a hook that leads back into the same step does not repeat it.
 * Enabling and disabling also keep the engine's active list up to date.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Ops.h"

namespace eng {

Component::~Component() { life_->alive = false; }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Here only the flag is recorded; Engine::activateTree() reads it when the tree goes live.
    if (!object_ || destroyed_ || Engine::get().building()) return;
    Object* root = object_;
    while (root->parent()) root = root->parent();
    bool live = root->scene() || root->persistent();
    if (!live || !object_->activeInHierarchy()) return;
    if (on) {
        // Does nothing if the component has been awake before.
        doAwake();
        doEnable();
    } else {
        doDisable();
    }
}

void Component::destroy() {
    if (destroyPending_) return;
    destroyPending_ = true;
    Engine::get().queueDestroy(this);
}

void Component::doAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    awake();
}

void Component::doEnable() {
    if (enabledState_ || destroyed_) return;
    enabledState_ = true;
    Engine::get().registerActive(this);
    onEnable();
}

void Component::doDisable() {
    if (!enabledState_) return;
    enabledState_ = false;
    Engine::get().unregisterActive(this);
    onDisable();
}

// Disabling comes first so that onDisable() precedes onDestroy(). `destroyed_` is set before the
// later hooks, which therefore cannot wake or enable the component again. One that was never awake
// gets no onDestroy().
void Component::doDestroy() {
    if (destroyed_) return;
    doDisable();
    destroyed_ = true;
    releaseOwnedWork();
    if (awoken_) onDestroy();
    life_->alive = false;
}

RoutineId Behaviour::startRoutine(Routine r) { return Engine::get().scheduler.start(this, std::move(r)); }
void Behaviour::stopRoutine(RoutineId id) { Engine::get().scheduler.stop(id); }
void Behaviour::stopAllRoutines() { Engine::get().scheduler.stopAll(this); }
void Behaviour::invoke(std::string op, float delay, ClockKind clock) {
    Engine::get().scheduler.invoke(this, std::move(op), delay, clock);
}
void Behaviour::invokeRepeating(std::string op, float delay, float every, ClockKind clock) {
    Engine::get().scheduler.invoke(this, std::move(op), delay, clock, every);
}
void Behaviour::cancelInvoke(std::string_view op) { Engine::get().scheduler.cancelInvoke(this, op); }
bool Behaviour::isInvoking(std::string_view op) const { return Engine::get().scheduler.isInvoking(this, op); }
bool Behaviour::call(std::string_view op) { return OpRegistry::invoke(*this, op); }
// Leaves delayed calls pending; releaseOwnedWork() cancels those too.
void Behaviour::onDeactivated() { stopAllRoutines(); }
void Behaviour::releaseOwnedWork() {
    stopAllRoutines();
    cancelInvoke();
}

}  // namespace eng
