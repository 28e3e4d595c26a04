/*
 * Turns pointer events into button clicks, scroll drags and PointerHandler calls, keeping one
 * gesture per pointer id in gestures_. A press looks up the renderer's hit list, must pass aimed()
 * and guarded(), and stores what route() found; later drags and the release act on that stored
 * gesture. The release routes again, so a click needs the same button or handler under the pointer
 * at both ends. Life tokens are checked before stored components are used, since a callback or
 * scene change may destroy them in between.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/ScrollView.h"

namespace eng {

EventSystem::Route EventSystem::route(Vec2 pos) const { return route(renderer_->raycast(pos)); }

// Walks up from the hit object. The first Button, PointerHandler or ScrollView met takes the
// press, and component order decides if one object has several; after that the walk goes on only
// to find the nearest ScrollView. A button in a scrolled list thus gives both button and scroll.
EventSystem::Route EventSystem::route(const HitTarget* hit) const {
    Route r;
    if (!hit) return r;
    bool found = false;
    for (Object* o = hit->object; o; o = o->parent()) {
        for (auto& c : o->components()) {
            if (!c->enabled()) continue;
            Component* comp = c.get();
            if (auto* s = dynamic_cast<ScrollView*>(comp)) {
                if (!r.scroll) r.scroll = s;
                if (!found) r.target = s, found = true;
            } else if (found) {
                continue;
            } else if (auto* b = dynamic_cast<Button*>(comp)) {
                r.button = b, found = true;
            } else if (auto* h = dynamic_cast<PointerHandler*>(comp)) {
                r.handler = h, r.handlerComp = comp, found = true;
            }
        }
        if (found && r.scroll) break;
    }
    return r;
}

bool EventSystem::aimed(const HitTarget& hit) const {
    // The input of this frame came in while the last frame was being made and shown: what that
    // frame drew for the first time may have reached the screen after the press.
    const Clock& clock = Engine::get().clock;
    // With the first draw in frame 10, a press handled in frame 11 fails (12 > 11) and one in
    // frame 12 passes, if aimTime has gone by as well.
    return hit.shownFrame + 2 <= clock.frameCount && clock.realTime - hit.shownAt >= aimTime;
}

bool EventSystem::guarded(const HitTarget& hit) const {
    for (Object* o = hit.object; o; o = o->parent())
        if (auto* g = o->get<PressGuard>(); g && g->enabled() && g->guarding()) return true;
    return false;
}

EventSystem::Gesture* EventSystem::find(int id) {
    for (auto& g : gestures_)
        if (g.id == id) return &g;
    return nullptr;
}

void EventSystem::process() {
    auto& engine = Engine::get();
    if (std::uint64_t loads = engine.scenes.loadsDone(); loads != seenLoads_) {
        // A gesture begun in the old scene ends there without a click, and this frame's input
        // came in while the old scene was on the screen. The new scene's buttons take presses
        // once they have been seen (aimed()).
        bool first = seenLoads_ == 0;
        seenLoads_ = loads;
        cancelAll();
        if (!first) return;
    }
    for (const PointerEvent& e : engine.input.pointerEvents()) handle(e);
}

void EventSystem::handle(const PointerEvent& e) {
    switch (e.type) {
    case PointerEvent::Type::Press: press(e); break;
    case PointerEvent::Type::Drag:
        if (Gesture* g = find(e.id)) drag(*g, e.position);
        break;
    case PointerEvent::Type::Release:
        if (Gesture* g = find(e.id)) {
            Gesture done = *g;
            // Taken out of the list before the callbacks run: click() or pointerUp() may lead to
            // cancelAll(), which would clear the list under a reference.
            gestures_.erase(gestures_.begin() + (g - gestures_.data()));
            release(done, e.position);
        }
        break;
    }
}

void EventSystem::press(const PointerEvent& e) {
    if (Gesture* old = find(e.id)) {  // a press without its release: end that one quietly
        // The handler still gets its pointerUp() and a scroll its endDrag(), but no click follows.
        old->cancelled = true;
        Gesture done = *old;
        gestures_.erase(gestures_.begin() + (old - gestures_.data()));
        release(done, done.lastPos);
    }
    const HitTarget* hit = renderer_->raycast(e.position);
    if (!hit || !aimed(*hit) || guarded(*hit)) return;
    Route r = route(hit);
    Gesture g;
    g.id = e.id;
    g.pressPos = g.lastPos = e.position;
    if (r.button) g.button.set(r.button, r.button->life());
    if (r.handler) {
        g.handlerComp.set(r.handlerComp, r.handlerComp->life());
        g.handler = r.handler;
    }
    if (r.target) g.target.set(r.target, r.target->life());
    if (r.scroll) g.scroll.set(r.scroll, r.scroll->life());
    if (!r.button && !r.handler && !r.target) return;  // nothing takes it (a panel, or nothing at all)
    gestures_.push_back(g);
    Gesture& live = gestures_.back();
    if (Button* b = live.button.get(); b && b->interactable) b->setPressed(true);
    if (live.handler && live.handlerComp.get()) live.handler->pointerDown(e.position);
}

void EventSystem::drag(Gesture& g, Vec2 pos) {
    Vec2 delta = pos - g.lastPos;
    g.lastPos = pos;
    if (g.scrolling) {
        if (ScrollView* s = g.scroll.get()) s->dragBy(delta);
        return;
    }
    if (g.handler) {
        if (g.handlerComp.get()) g.handler->pointerDrag(pos, delta);
        return;
    }
    ScrollView* s = g.scroll.get();
    Vec2 moved = pos - g.pressPos;
    // Measured from the press, not summed. With a threshold of 12 and a press at (0, 0), a drag to
    // (0, 13) starts the scroll without moving it, and the next to (0, 20) calls dragBy with (0,
    // 7).
    if (s && std::hypot(moved.x, moved.y) > dragThreshold) {
        // The gesture becomes a scroll: the tap is off.
        unpress(g);
        g.cancelled = true;
        g.scrolling = true;
        s->beginDrag();
    }
}

void EventSystem::release(Gesture& g, Vec2 pos) {
    unpress(g);
    if (g.scrolling) {
        if (ScrollView* s = g.scroll.get()) s->endDrag();
        return;
    }
    if (g.handler) {
        if (!g.handlerComp.get()) return;
        g.handler->pointerUp(pos);
        // pointerUp() may have destroyed the component, so its life is checked again before the
        // click.
        if (!g.cancelled && g.handlerComp.get() && route(pos).handler == g.handler) g.handler->pointerClick(pos);
        return;
    }
    if (g.cancelled) return;
    if (Button* b = g.button.get(); b && route(pos).button == b) b->click();
}

void EventSystem::unpress(Gesture& g) {
    if (Button* b = g.button.get()) b->setPressed(false);
}

// A PointerHandler is not told: it gets neither pointerUp() nor pointerClick() from here.
void EventSystem::cancelAll() {
    for (auto& g : gestures_) {
        unpress(g);
        if (g.scrolling)
            if (ScrollView* s = g.scroll.get()) s->endDrag();
    }
    gestures_.clear();
}

}  // namespace eng
