#pragma once
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Easing.h"
#include "engine/core/Ops.h"

namespace eng {

// What an animation track drives on its target object.
enum class AnimProperty {
    PositionX,   // local position
    PositionY,
    Scale,       // uniform: x and y
    ScaleX,
    ScaleY,
    Rotation,    // local z rotation, degrees
    Alpha,       // colour alpha of the target's first graphic (Image, Text), 0..1
    FillAmount,  // Image fill amount, 0..1
    Active,      // the target's active flag: on while the value is ≥ 0.5 (no blending)
};

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // the curve from this key to the next
};

// One property of one object below the animator: `path` is relative to the animator's object
// ("" itself, "Face/Eyes" a grandchild).
struct Track {
    std::string path;
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;  // sorted by time when the clip is added to an animator
};

// Calls operation `op` (with an optional int or string argument) on every behaviour of the
// animator's object when the clip passes `time`.
struct AnimEvent {
    float time = 0;
    std::string op;
    OpArg arg;
};

// An animation built in code. Clips are immutable once added and shared between copies.
struct Clip {
    float duration = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimEvent> events;

    Clip() = default;
    Clip(float duration, bool loop) : duration(duration), loop(loop) {}
    Clip& track(std::string path, AnimProperty property, std::vector<Keyframe> keys);
    Clip& event(float time, std::string op, OpArg arg = {});
};

// Plays named states (clips) on an object and the objects below it, in game time by default:
// a stopped game clock freezes it unless `useRealTime`. Disabling the component freezes it too.
class Animator : public Cloneable<Animator> {
public:
    Animator() = default;
    Animator(const Animator& o);

    float speed = 1;
    bool useRealTime = false;
    // Played when the component is first enabled, unless a state was played before.
    std::string entryState;

    void addState(std::string name, Clip clip);
    bool hasState(const std::string& name) const;
    // Restarts `state` from its beginning and applies its first values at once. An unknown
    // state is logged (once per name) and changes nothing.
    void play(const std::string& state);
    // Stops where it is; the values stay.
    void stop();
    std::string currentState() const { return current_; }
    // Progress through the current state: 0..1 for one pass; a looping state keeps counting
    // (2.25: a quarter into its third pass). 0 with no state.
    float normalizedTime() const;
    bool isPlaying() const { return playing_; }

    // Moves the current state on by `dt` seconds of its clock (what update() does each frame).
    void advance(float dt);

protected:
    void onEnable() override;
    void update() override;

private:
    struct Binding {
        Object* target = nullptr;
        std::shared_ptr<LifeToken> life;
    };
    void bind();
    void sample(float localTime);
    // False when an event played or stopped a state, which ends this step.
    bool fireEvents(float from, float to, bool includeFrom, std::uint64_t serial);
    void fire(const AnimEvent& e);

    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> states_;
    std::shared_ptr<const Clip> clip_;
    std::string current_;
    float local_ = 0;    // time inside the current pass
    int passes_ = 0;     // completed passes of a looping state
    bool playing_ = false;
    bool startFired_ = false;  // events at the very start of the first pass went out
    bool everPlayed_ = false;
    std::uint64_t serial_ = 0;  // bumped by play() and stop() so an event that switches state ends the step
    std::set<std::string> unknownLogged_;  // states and event names already logged
    std::vector<Binding> bindings_;
    Object* boundTo_ = nullptr;
};

}  // namespace eng
