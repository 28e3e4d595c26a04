#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

using TweenId = std::uint64_t;

// One running tween. Values are vectors; plain-number tweens use x only.
struct TweenData {
    TweenId id = 0;
    Object* owner = nullptr;
    std::weak_ptr<LifeToken> ownerLife;
    std::function<Vec3()> getFrom;      // read when the tween (after its delay) begins
    std::function<void(Vec3)> apply;
    Vec3 from{}, to{};
    float duration = 0;
    float speed = 0;  // when set, duration = distance / speed at the beginning
    float delay = 0;
    Ease curve = Ease::Linear;
    ClockKind clock = ClockKind::Game;
    int pingPongLoops = 0;  // 0: once; n > 0: n round trips; -1: forever
    std::function<void()> onComplete;
    // state
    float elapsed = 0;
    bool begun = false;
    bool forward = true;
    int tripsDone = 0;
    bool dead = false;
};

// Chains settings onto a tween just created.
class TweenRef {
public:
    TweenRef(TweenId id = 0) : id_(id) {}
    TweenId id() const { return id_; }
    TweenRef& ease(Ease e);
    TweenRef& delay(float seconds);
    TweenRef& speed(float unitsPerSecond);
    TweenRef& pingPong(int loops = -1);
    TweenRef& onComplete(std::function<void()> f);
    TweenRef& realTime();
    TweenRef& from(Vec3 v);
    TweenRef& from(float v) { return from(Vec3{v, 0, 0}); }

private:
    TweenData* data() const;
    TweenId id_;
};

class Tweens {
public:
    // Object tweens: world position, local position, local scale, z rotation (degrees).
    static TweenRef move(Object* o, Vec3 to, float duration);
    static TweenRef moveLocal(Object* o, Vec3 to, float duration);
    static TweenRef scale(Object* o, Vec3 to, float duration);
    static TweenRef scale(Object* o, float to, float duration) { return scale(o, Vec3{to, to, to}, duration); }
    static TweenRef rotateZ(Object* o, float toDegrees, float duration);
    // A value from `from` to `to` handed to `apply` each step; owned by `owner` for cancelling.
    static TweenRef value(Object* owner, float from, float to, float duration, std::function<void(float)> apply);
    static TweenRef vector(Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                           float duration);

    static void cancel(Object* owner);  // every tween of that object
    static void cancel(TweenId id);
    static bool running(TweenId id);
    static bool anyRunning(const Object* owner);

    // Frame phase: advance every tween by its clock's step.
    void step(const Clock& clock);
    std::size_t count() const { return tweens_.size(); }
    void clear() { tweens_.clear(); }
    TweenData* find(TweenId id);

private:
    static TweenRef add(std::unique_ptr<TweenData> t);
    std::vector<std::unique_ptr<TweenData>> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace eng
