#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Random blinking: transparent, a random wait of up to a second, opaque, another wait, again.
// Blink2 works on the object's UI image and starts again each time the object is shown (so the
// first showing runs two blinks side by side); BlinkEffect blinks a world picture from its start.
class Blink2 : public eng::Behaviour {
    FS_BEHAVIOUR(Blink2)
public:
    float time = 0;

protected:
    void start() override;
    void onEnable() override;

private:
    eng::Routine Blink();
};

class BlinkEffect : public eng::Behaviour {
    FS_BEHAVIOUR(BlinkEffect)
public:
    float time = 0;

protected:
    void start() override;

private:
    eng::Routine Blink();
};
