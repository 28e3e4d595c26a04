/*
 * Runs tweens, which move a vector from a start to a target over time and hand each step's value
 * to a setter. The factories fill a TweenData and add it to the engine's single list; the TweenRef
 * they return holds an id and looks the data up again for each chained setting. Settings belong
 * before the first step that advances the tween, because its start and speed-based duration are
 * fixed there. Cancelling and finishing mark an entry dead, and step() erases dead entries after
 * its walk.
 */
#include "engine/core/Tween.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {
namespace {
// Slack in seconds, for the end of the delay and the end of a leg alike.
constexpr float kEpsilon = 1e-4f;
}

// Null once the tween has ended or been cancelled, which makes each chained setter a harmless
// no-op on an old handle.
TweenData* TweenRef::data() const { return Engine::get().tweens.find(id_); }
TweenRef& TweenRef::ease(Ease e) {
    if (auto* d = data()) d->curve = e;
    return *this;
}
TweenRef& TweenRef::delay(float s) {
    if (auto* d = data()) d->delay = s;
    return *this;
}
TweenRef& TweenRef::speed(float v) {
    if (auto* d = data()) d->speed = v;
    return *this;
}
TweenRef& TweenRef::pingPong(int loops) {
    if (auto* d = data()) d->pingPongLoops = loops;
    return *this;
}
TweenRef& TweenRef::onComplete(std::function<void()> f) {
    if (auto* d = data()) d->onComplete = std::move(f);
    return *this;
}
TweenRef& TweenRef::realTime() {
    if (auto* d = data()) d->clock = ClockKind::Real;
    return *this;
}
TweenRef& TweenRef::from(Vec3 v) {
    if (auto* d = data()) d->getFrom = [v] { return v; };
    return *this;
}

TweenData* Tweens::find(TweenId id) {
    for (auto& t : tweens_)
        if (t->id == id && !t->dead) return t.get();
    return nullptr;
}

// Ids count up from 1, so a default TweenRef, with id 0, matches no tween.
TweenRef Tweens::add(std::unique_ptr<TweenData> t) {
    auto& self = Engine::get().tweens;
    t->id = self.nextId_++;
    if (t->owner) t->ownerLife = t->owner->life();
    TweenId id = t->id;
    self.tweens_.push_back(std::move(t));
    return TweenRef(id);
}

TweenRef Tweens::vector(Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float dur) {
    auto t = std::make_unique<TweenData>();
    t->owner = owner;
    t->getFrom = std::move(get);
    t->apply = std::move(set);
    t->to = to;
    t->duration = dur;
    return add(std::move(t));
}

TweenRef Tweens::move(Object* o, Vec3 to, float dur) {
    return vector(o, [o] { return o->worldPosition(); }, [o](Vec3 v) { o->setWorldPosition(v); }, to, dur);
}
TweenRef Tweens::moveLocal(Object* o, Vec3 to, float dur) {
    return vector(o, [o] { return o->localPosition; }, [o](Vec3 v) { o->localPosition = v; }, to, dur);
}
TweenRef Tweens::scale(Object* o, Vec3 to, float dur) {
    return vector(o, [o] { return o->localScale; }, [o](Vec3 v) { o->localScale = v; }, to, dur);
}
// The angle travels in x and is blended as a plain number, not along the shorter arc: from 350 to
// 10 it turns back through 180.
TweenRef Tweens::rotateZ(Object* o, float toDeg, float dur) {
    return vector(o, [o] { return Vec3{o->localRotation, 0, 0}; }, [o](Vec3 v) { o->localRotation = v.x; },
                  Vec3{toDeg, 0, 0}, dur);
}
TweenRef Tweens::value(Object* owner, float from, float to, float dur, std::function<void(float)> apply) {
    return vector(owner, [from] { return Vec3{from, 0, 0}; }, [apply = std::move(apply)](Vec3 v) { apply(v.x); },
                  Vec3{to, 0, 0}, dur);
}

// Marks without erasing, since a callback inside step() may call this while the list is being
// walked. onComplete does not run for tweens cancelled before their end.
void Tweens::cancel(Object* owner) {
    for (auto& t : Engine::get().tweens.tweens_)
        if (t->owner == owner) t->dead = true;
}
void Tweens::cancel(TweenId id) {
    if (auto* t = Engine::get().tweens.find(id)) t->dead = true;
}
bool Tweens::running(TweenId id) { return Engine::get().tweens.find(id) != nullptr; }
bool Tweens::anyRunning(const Object* owner) {
    for (auto& t : Engine::get().tweens.tweens_)
        if (t->owner == owner && !t->dead) return true;
    return false;
}

void Tweens::step(const Clock& clock) {
    // Tweens added by callbacks land past this count and first advance in the next step. The list
    // may reallocate meanwhile, but each TweenData stays at its address.
    std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenData* t = tweens_[i].get();
        if (t->dead) continue;
        if (t->owner) {
            auto life = t->ownerLife.lock();
            if (!life || !life->alive) {
                t->dead = true;
                continue;
            }
        }
        float dt = t->clock == ClockKind::Game ? clock.deltaTime : clock.realDeltaTime;
        if (!t->begun) {
            if (t->delay > 0) {
                // With a delay of 0.05 and steps of 0.02, the third step leaves -0.01, so the
                // tween begins with 0.01 s already elapsed.
                t->delay -= dt;
                if (t->delay > kEpsilon) continue;
                dt = std::max(0.0f, -t->delay);  // what is left of this step after the delay
                t->delay = 0;
            }
            t->begun = true;
            t->from = t->getFrom ? t->getFrom() : Vec3{};
            // A distance of 10 at speed 5 takes 2 s. A zero distance gives duration 0, which the
            // end test below catches before dividing.
            if (t->speed > 0) t->duration = (t->to - t->from).length() / t->speed;
        }
        t->elapsed += dt;
        // Frame steps are floats: a sum of sixty 1/60 s steps must count as one second.
        float p = t->elapsed >= t->duration - kEpsilon ? 1.0f : t->elapsed / t->duration;
        float k = ease(t->curve, t->forward ? p : 1.0f - p);
        if (t->apply) t->apply(lerp(t->from, t->to, k));
        if (p < 1.0f) continue;
        // A leg has ended.
        if (t->pingPongLoops != 0) {
            // A round trip counts when the backward leg ends. With one loop, the forward leg
            // leaves tripsDone at 0 and turns round; the backward leg makes it 1 and the tween
            // finishes.
            if (!t->forward) ++t->tripsDone;
            if (t->pingPongLoops < 0 || t->tripsDone < t->pingPongLoops) {
                t->forward = !t->forward;
                t->elapsed = 0;
                continue;
            }
        }
        // Marked before the callback, so running() already reports false inside onComplete.
        t->dead = true;
        if (t->onComplete) {
            auto done = std::move(t->onComplete);
            done();  // may add tweens: `t` is not touched after this
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->dead; }), tweens_.end());
}

}  // namespace eng
