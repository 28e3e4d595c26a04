/*
 * Makes an image flicker by switching its alpha between 0 and 255 in a coroutine that waits a
 * random time after each switch.
 */
#include "game/effects/BlinkEffects.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace {

// The colour is overwritten with white, so a tint is lost.
void SetAlpha(eng::Object& o, unsigned char a) {
    if (auto* img = o.get<eng::Image>()) img->color = eng::Color{255, 255, 255, a};
}

}  // namespace

void RandomBlink::start() { startRoutine(Blink()); }

eng::Routine RandomBlink::Blink() {
    SetAlpha(obj(), 0);
    time = eng::Random::range(0.0f, 1.0f);
    co_await eng::WaitSeconds{time};
    SetAlpha(obj(), 255);
    time = eng::Random::range(0.0f, 1.0f);
    co_await eng::WaitSeconds{time};
    startRoutine(Blink());
}

void Blink2::onEnable() { startRoutine(Blink()); }

FS_OPS(Blink2, )
FS_OPS(BlinkEffect, )
