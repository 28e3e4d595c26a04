#include "game/effects/PlayGif.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

FS_OPS_LIST(PlayGif, FS_PLAYGIF_OPS)

void PlayGif::start() {
    if (image) image->color = {0, 0, 0, 0};
    startRoutine(SpriteSequence());
}

// One second for a speed of 1, the next frame for 2 or more. A speed of 0 (or below) would
// divide by zero; it gets the next frame as well.
float PlayGif::stepWait() const { return scalingSpeed > 0 ? float(1 / scalingSpeed) : 0.0f; }

void PlayGif::showFrame() {
    if (image && i >= 0 && i < int(sprites.size())) image->sprite = sprites[std::size_t(i)];
}

eng::Routine PlayGif::SpriteSequence() {
    showFrame();
    eng::Object& o = obj();
    while (o.localScale.x < maxTargetScale) {
        co_await eng::WaitSeconds{stepWait()};
        o.localScale = {o.localScale.x + 0.1f, o.localScale.y + 0.1f, 1};
    }
    canDelete = false;
    if (image) image->color = {255, 255, 255, 255};
    // A non-positive rate would never move on; such a face plays one frame per frame.
    float frameWait = animationSpeed > 0 ? 1.0f / animationSpeed : 0.0f;
    while (isPlaying) {
        co_await eng::WaitSeconds{frameWait};
        ++i;
        if (i < int(sprites.size()))
            showFrame();
        else
            isPlaying = false;
    }
    while (o.localScale.x > minTargetScale) {
        co_await eng::WaitSeconds{stepWait()};
        o.localScale = {o.localScale.x - 0.1f, o.localScale.y - 0.1f, 1};
    }
    o.destroy();
}

void PlayGif::OnTriggerEnter2D() {
    eng::Log::line("override");
    if (canDelete) obj().destroy();
}
