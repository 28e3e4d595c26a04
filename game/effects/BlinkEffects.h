#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Random blinking: transparent, a random wait of up to a second, opaque, another wait, again.
class RandomBlink : public eng::Behaviour {
public:
    float time = 0;

protected:
    void start() override;
    eng::Routine Blink();
};

// Also starts again each time the object is shown (so the first showing runs two blinks side by side).
class Blink2 : public eng::Cloneable<Blink2, RandomBlink> {
public:
    static constexpr const char* kTypeName = "Blink2";
    const char* typeName() const override { return kTypeName; }

protected:
    void onEnable() override;
};

// Blinks from its start only.
class BlinkEffect : public eng::Cloneable<BlinkEffect, RandomBlink> {
public:
    static constexpr const char* kTypeName = "BlinkEffect";
    const char* typeName() const override { return kTypeName; }
};
