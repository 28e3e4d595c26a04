/*
 * Turns clips of keyframes into property values on an object and the objects below it, and into
 * operation calls on that object's behaviours. play() selects a state, looks up a target for every
 * track and writes the values at time zero. From then on update() feeds the frame time to
 * advance(), which works out the new position, samples the tracks there and fires the events it
 * passed. Tracks and bindings are matched by index, so the bindings must belong to the current
 * clip whenever values are sampled.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace eng {
namespace {

// A frame longer than this many passes of a looping state skips the rest of them unplayed,
// so that a long hitch cannot stall the game firing thousands of events.
constexpr int kMaxPassesPerStep = 64;

// Needs at least one key and keys in time order, both of which addState() provides. Times outside
// the keys hold the first or last value. With linear keys 0 at 0 s and 10 at 2 s, time 0.5 gives u
// = 0.25 and a value of 2.5.
float evaluate(const Track& t, float time) {
    const auto& k = t.keys;
    if (time <= k.front().time) return k.front().value;
    if (time >= k.back().time) return k.back().value;
    // Stopping at i + 2 keeps k[i + 1] inside the vector. Where two keys share a time the later
    // one wins from that time on, which makes a hard step.
    std::size_t i = 0;
    while (i + 2 < k.size() && k[i + 1].time <= time) ++i;
    float span = k[i + 1].time - k[i].time;
    float u = span > 0 ? (time - k[i].time) / span : 1.0f;
    return lerp(k[i].value, k[i + 1].value, ease(k[i].ease, u));
}

void apply(Object& o, AnimProperty p, float v) {
    switch (p) {
        case AnimProperty::PositionX: o.localPosition.x = v; break;
        case AnimProperty::PositionY: o.localPosition.y = v; break;
        case AnimProperty::Scale: o.localScale.x = o.localScale.y = v; break;
        case AnimProperty::ScaleX: o.localScale.x = v; break;
        case AnimProperty::ScaleY: o.localScale.y = v; break;
        case AnimProperty::Rotation: o.localRotation = v; break;
        case AnimProperty::Alpha:
            // Clamping comes before scaling so that a value overshooting 0..1 cannot wrap the
            // byte; 0.5 becomes 128.
            if (auto* g = o.get<Graphic>()) g->color.a = std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            break;
        case AnimProperty::FillAmount:
            if (auto* img = o.get<Image>()) img->fillAmount = std::clamp(v, 0.0f, 1.0f);
            break;
        case AnimProperty::Active: {
            bool on = v >= 0.5f;
            // Sampling repeats every frame, so only a real change of the flag is passed on.
            if (o.activeSelf() != on) o.setActive(on);
            break;
        }
    }
}

}  // namespace

// Returns the clip itself so that calls can be chained.
Clip& Clip::track(std::string path, AnimProperty property, std::vector<Keyframe> keys) {
    tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

Clip& Clip::event(float time, std::string op, OpArg arg) {
    events.push_back({time, std::move(op), std::move(arg)});
    return *this;
}

// A copy carries on from the same position in the same shared clip. The bindings are left out, so
// boundTo_ starts null and the first sample() looks the targets up below the copy's own object.
Animator::Animator(const Animator& o)
    : Cloneable<Animator>(o),
      speed(o.speed),
      useRealTime(o.useRealTime),
      entryState(o.entryState),
      states_(o.states_),
      clip_(o.clip_),
      current_(o.current_),
      local_(o.local_),
      passes_(o.passes_),
      playing_(o.playing_),
      startFired_(o.startFired_),
      everPlayed_(o.everPlayed_) {}

void Animator::addState(std::string name, Clip clip) {
    // The stable sort keeps keys of equal time in the order given, which decides the value on each
    // side of a step.
    for (auto& t : clip.tracks)
        std::stable_sort(t.keys.begin(), t.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // evaluate() reads the first and last key without checking, so a track with no keys must not
    // get through.
    clip.tracks.erase(std::remove_if(clip.tracks.begin(), clip.tracks.end(), [](auto& t) { return t.keys.empty(); }),
                      clip.tracks.end());
    std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    auto shared = std::make_shared<const Clip>(std::move(clip));
    // Replacing the state that is playing restarts nothing; it takes effect on the next play().
    states_[std::move(name)] = std::move(shared);
}

bool Animator::hasState(const std::string& name) const { return states_.count(name) != 0; }

void Animator::play(const std::string& state) {
    auto it = states_.find(state);
    if (it == states_.end()) {
        if (unknownLogged_.insert(state).second) Log::line("no animation state " + state);
        return;
    }
    clip_ = it->second;
    current_ = state;
    local_ = 0;
    passes_ = 0;
    playing_ = true;
    // Events at time zero do not fire here; they wait for the first advance().
    startFired_ = false;
    everPlayed_ = true;
    ++serial_;
    // sample() rebinds only when the owning object has changed, so without this call the new
    // clip's tracks would be written to the old clip's targets.
    bind();
    sample(0);
}

void Animator::stop() {
    playing_ = false;
    ++serial_;
}

float Animator::normalizedTime() const {
    if (!clip_) return 0;
    // Avoids dividing by zero: a clip with no length is at 0 until its first step ends it, then at
    // 1.
    if (clip_->duration <= 0) return playing_ ? 0.0f : 1.0f;
    return float(passes_) + local_ / clip_->duration;
}

void Animator::onEnable() {
    if (!everPlayed_ && !entryState.empty()) play(entryState);
}

void Animator::update() {
    const Clock& c = Engine::get().clock;
    advance(useRealTime ? c.realDeltaTime : c.deltaTime);
}

void Animator::bind() {
    boundTo_ = gameObject();
    bindings_.clear();
    if (!clip_ || !boundTo_) return;
    bindings_.reserve(clip_->tracks.size());
    // A missing target still gets an entry, because sample() pairs binding i with track i.
    for (auto& t : clip_->tracks) {
        Object* target = boundTo_->findChild(t.path);
        bindings_.push_back({target, target ? target->life() : nullptr});
    }
}

void Animator::sample(float time) {
    if (!clip_ || !gameObject()) return;
    if (boundTo_ != gameObject()) bind();  // a copy still points at the original's objects
    for (std::size_t i = 0; i < bindings_.size() && i < clip_->tracks.size(); ++i) {
        auto& b = bindings_[i];
        if (!b.target) {  // built after play() was called, perhaps
            b.target = boundTo_->findChild(clip_->tracks[i].path);
            if (!b.target) continue;
            b.life = b.target->life();
        }
        // The shared token can outlast its object, so it is read before the target pointer is
        // used. A dead target is not looked up again until the next bind().
        if (!b.life->alive) continue;
        apply(*b.target, clip_->tracks[i].property, evaluate(clip_->tracks[i], time));
    }
}

void Animator::advance(float dt) {
    if (!playing_ || !clip_) return;
    auto clip = clip_;  // an event may replace the states; keep this one alive for the step
    const float d = std::max(clip->duration, 0.0f);
    const bool looping = clip->loop && d > 0;
    // A negative speed holds the clip still; it does not run backwards.
    float step = std::max(dt * speed, 0.0f);

    // Where this step ends: first the values, then the events in the order they were passed,
    // so that an event which plays another state has the last word.
    const float startFrom = local_;
    const bool includeStart = !startFired_;
    float from = startFrom, to = 0;
    int wraps = 0;
    bool ends = false;
    // With d = 1, a start at 0.5 and a step of 1.75, this wraps twice and ends at 0.25. The events
    // then cover 0.5 to 1, one whole pass, and 0 to 0.25.
    for (;;) {
        float end = from + step;
        if (end < d) {
            to = end;
            break;
        }
        if (!looping) {
            to = d;
            ends = true;
            break;
        }
        step = end - d;
        from = 0;
        if (++wraps >= kMaxPassesPerStep) step = std::fmod(step, d);
    }
    // The new position is stored before any event runs, so a play() made by an event is not
    // overwritten afterwards.
    local_ = to;
    passes_ += wraps;
    startFired_ = true;
    if (ends) playing_ = false;
    sample(to);

    // Events: the rest of the first pass, every whole pass in between, the start of the last.
    const std::uint64_t serial = serial_;
    if (!fireEvents(startFrom, wraps > 0 ? d : to, includeStart, serial) || wraps == 0) return;
    for (int i = 1; i < wraps; ++i)
        if (!fireEvents(0, d, true, serial)) return;
    fireEvents(0, to, true, serial);
}

// The end is included and the start normally is not, so an event lying exactly where two steps
// meet fires once.
bool Animator::fireEvents(float from, float to, bool includeFrom, std::uint64_t serial) {
    if (!clip_) return false;
    auto clip = clip_;
    for (auto& e : clip->events) {
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !includeFrom)) continue;
        fire(e);
        // The event played another state or stopped this one: the rest of the pass is gone.
        if (serial_ != serial) return false;
    }
    return true;
}

// Receivers are collected before the first call because an operation may change the component
// list, and each one's life is checked again just before its turn.
void Animator::fire(const AnimEvent& e) {
    Object* o = gameObject();
    if (!o) return;
    std::vector<Behaviour*> receivers;
    std::vector<std::weak_ptr<LifeToken>> lives;
    for (auto& c : o->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            receivers.push_back(b);
            lives.push_back(b->life());
        }
    bool heard = false;
    for (std::size_t i = 0; i < receivers.size(); ++i)
        if (auto l = lives[i].lock(); l && l->alive) heard |= OpRegistry::invoke(*receivers[i], e.op, e.arg);
    // The prefix keeps event names apart from state names in the shared set.
    if (!heard && unknownLogged_.insert("event:" + e.op).second) Log::line("animation event " + e.op + " has no receiver");
}

}  // namespace eng
