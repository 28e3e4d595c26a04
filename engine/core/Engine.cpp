/*
 * Owns the single engine instance, runs the fixed steps of a frame and keeps the list of enabled
 * components. A component joins `active_` when enabled and leaves a null in its slot when
 * disabled, so loops can go on by index while hooks switch others on or off. Destroy requests wait
 * in queues until the frame has been rendered, and compact() then closes the gaps. Queued pointers
 * travel with life tokens, which tell whether the target still exists.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/FrameGrab.h"
#include "engine/core/MainQueue.h"

namespace eng {
namespace {
std::unique_ptr<Engine>& slot() {
    static std::unique_ptr<Engine> e;
    return e;
}
}  // namespace

Engine& Engine::get() {
    auto& e = slot();
    if (!e) e = std::make_unique<Engine>();
    return *e;
}

Engine& Engine::reset() {
    auto& e = slot();
    // Emptied while the slot still holds it: component code such as doDisable() calls get(), which
    // would build a new engine once the slot is null.
    if (e) {
        e->scenes.closeAll();
        e->scheduler.clear();
        e->tweens.clear();
        e.reset();
    }
    e = std::make_unique<Engine>();
    return *e;
}

Engine::~Engine() = default;

void Engine::frame(float realDt) {
    clock.advance(realDt);
    MainQueue::drain();
    deliverAppEvents();
    input.beginFrame();
    if (processInput) processInput();
    runStarts();
    runUpdates(false);
    scheduler.runRoutines(clock);
    scheduler.runInvokes(clock);
    tweens.step(clock);
    runUpdates(true);
    if (render) render();
    scheduler.runEndOfFrame(clock);
    FrameGrab::serve();
    if (renderSystemOverlay) renderSystemOverlay();
    // Destruction follows rendering, so whatever was queued during the updates is still there for
    // the draw. compact() comes last because the steps before it can leave nulls.
    runDestroys();
    scenes.applyPending();
    compact();
}

void Engine::deliverAppEvents() {
    app.deliver([this](AppEvent e) {
        // A snapshot with lifetime tokens: a handler may destroy or deactivate others.
        std::vector<Component*> all;
        std::vector<std::weak_ptr<LifeToken>> tokens;
        for (Component* c : active_)
            if (c) {
                all.push_back(c);
                tokens.push_back(c->life());
            }
        for (std::size_t i = 0; i < all.size(); ++i)
            if (auto t = tokens[i].lock(); t && t->alive && all[i]->isActiveAndEnabled()) all[i]->onAppEvent(e);
    });
}

void Engine::registerActive(Component* c) {
    c->activeSlot_ = int(active_.size());
    active_.push_back(c);
}

// Only the slot is cleared, so the others keep their indices: with A, B, C, disabling B leaves A,
// null, C, and C stays at 2 until compact() moves it to 1.
void Engine::unregisterActive(Component* c) {
    if (c->activeSlot_ >= 0 && c->activeSlot_ < int(active_.size()) && active_[std::size_t(c->activeSlot_)] == c)
        active_[std::size_t(c->activeSlot_)] = nullptr;
    c->activeSlot_ = -1;
    needsCompact_ = true;
}

void Engine::compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    active_.erase(std::remove(active_.begin(), active_.end(), nullptr), active_.end());
    for (std::size_t i = 0; i < active_.size(); ++i) active_[i]->activeSlot_ = int(i);
}

void Engine::runStarts() {
    // The count is fixed up front, so components enabled by a start() wait for the next frame.
    // Indexing survives the list growing, which would invalidate iterators.
    std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = active_[i];
        if (c && !c->started_) {
            c->started_ = true;
            c->start();
        }
    }
}

void Engine::runUpdates(bool late) {
    std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = active_[i];
        // A component enabled after runStarts() gets no update until it has started in the next
        // frame.
        if (!c || !c->started_) continue;
        if (late)
            c->lateUpdate();
        else
            c->update();
    }
}

void Engine::queueDestroy(Object* o) {
    destroyObjs_.push_back(o);
    destroyObjTokens_.push_back(o->life());
}

void Engine::queueDestroy(Component* c) {
    destroyComps_.push_back(c);
    destroyCompTokens_.push_back(c->life());
}

// Ends lifecycles and tweens down the subtree, parents before children, but frees no memory; that
// is left to whoever holds the objects.
void Engine::destroyComponents(Object& o) {
    for (auto& c : o.mutableComponents()) c->doDestroy();
    Tweens::cancel(&o);
    for (auto& ch : o.children()) destroyComponents(*ch);
}

void Engine::destroyNow(Object* o) {
    if (!o || !o->life()->alive) return;
    // Holding the token keeps it readable even if a hook run by propagateActive() destroys `o`,
    // hence the second check before `o` is touched again.
    auto token = o->life();
    if (o->activeInHierarchy()) o->propagateActive(false);
    if (!token->alive) return;
    destroyComponents(*o);
    auto owned = o->detach();
    // `owned` (if found) deletes the subtree here.
}

void Engine::runDestroys() {
    // Moved out so that hooks can queue more without disturbing the loop; components queued
    // meanwhile wait for the next pass. Objects are taken after this loop, so those queued by
    // component hooks still go in this one.
    auto comps = std::move(destroyComps_);
    auto ctoks = std::move(destroyCompTokens_);
    destroyComps_.clear();
    destroyCompTokens_.clear();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        // Skips entries that died earlier, such as a component whose object is already gone.
        auto t = ctoks[i].lock();
        if (!t || !t->alive) continue;
        Component* c = comps[i];
        c->doDestroy();
        auto& list = c->gameObject()->mutableComponents();
        list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
    }
    auto objs = std::move(destroyObjs_);
    auto otoks = std::move(destroyObjTokens_);
    destroyObjs_.clear();
    destroyObjTokens_.clear();
    for (std::size_t i = 0; i < objs.size(); ++i) {
        auto t = otoks[i].lock();
        if (t && t->alive) destroyNow(objs[i]);
    }
}

void Engine::activateTree(Object* root) {
    if (!root || !root->activeInHierarchy()) return;
    // Wake everything first so that enable handlers find the whole subtree awake.
    std::vector<Component*> all;
    std::vector<Object*> stack{root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // An inactive object hides its whole subtree, since its children are not pushed.
        if (!o->activeSelf()) continue;
        for (auto& c : o->components()) all.push_back(c.get());
        // Pushed in reverse so that the stack returns them in order: for children A and B, A and
        // everything below it come before B.
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    std::vector<std::weak_ptr<LifeToken>> tokens;
    for (auto* c : all) tokens.push_back(c->life());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (auto t = tokens[i].lock(); t && t->alive) all[i]->doAwake();
    // `enabled()` is read only now, so an awake() can still switch a component off. Disabled
    // components stay awake but are not enabled.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (auto t = tokens[i].lock(); t && t->alive && all[i]->enabled()) all[i]->doEnable();
}

}  // namespace eng
