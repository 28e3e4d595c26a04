#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace effects {
// Scenes place these in design pixels; the tween distances are given in world units of 100.
inline constexpr float kWorldUnit = 100.0f;
}  // namespace effects

// The operations of the effects that can be stopped (ButtonEffect, ScaleObject), by name:
// declared here, registered for each of them in LoopEffects.cpp.
#define FS_LOOPEFFECT_OPS(OP, INT, TEXT) OP(Pause) OP(Resume)

// The looping attention effects: each starts when its scene starts and loops ping-pong for
// ever. Pause stops the loop where it is; Resume starts it again from the object's resting pose.
class LoopEffect : public eng::Behaviour {
public:
    FS_DECLARE_OPS(FS_LOOPEFFECT_OPS)
    bool playing() const { return tween_ != 0 && eng::Tweens::running(tween_); }

protected:
    void start() override;
    void onDestroy() override;
    // Starts the loop from the resting pose.
    virtual eng::TweenId Begin() = 0;
    eng::Vec3 restPosition_{}, restScale_{1, 1, 1};
    float restRotation_ = 0;
    bool rested_ = false;
    eng::TweenId tween_ = 0;
};

// A wiggle: 5° at once, then to -5° at 45° a second and back.
class ButtonEffect : public eng::Cloneable<ButtonEffect, LoopEffect> {
public:
    static constexpr const char* kTypeName = "ButtonEffect";
    const char* typeName() const override { return kTypeName; }

protected:
    eng::TweenId Begin() override;
};

// Bobs down 0.2 units and back in 0.5 s, out-sine.
class DownArrowEffect : public eng::Cloneable<DownArrowEffect, LoopEffect> {
public:
    static constexpr const char* kTypeName = "DownArrowEffect";
    const char* typeName() const override { return kTypeName; }

protected:
    eng::TweenId Begin() override;
};

// Bobs 0.2 units to the right and back in 0.5 s, out-sine.
class LeftArrowEffect : public eng::Cloneable<LeftArrowEffect, LoopEffect> {
public:
    static constexpr const char* kTypeName = "LeftArrowEffect";
    const char* typeName() const override { return kTypeName; }

protected:
    eng::TweenId Begin() override;
};

// Grows to 1.1 and back in 0.5 s, out-elastic.
class ScaleBtnEffect : public eng::Cloneable<ScaleBtnEffect, LoopEffect> {
public:
    static constexpr const char* kTypeName = "ScaleBtnEffect";
    const char* typeName() const override { return kTypeName; }

protected:
    eng::TweenId Begin() override;
};

// A pulse: 0.1 bigger than it rests and back in 0.5 s, in-back.
class ScaleObject : public eng::Cloneable<ScaleObject, LoopEffect> {
public:
    static constexpr const char* kTypeName = "ScaleObject";
    const char* typeName() const override { return kTypeName; }

protected:
    eng::TweenId Begin() override;
};
