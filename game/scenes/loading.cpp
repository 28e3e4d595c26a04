/*
 * start() keeps the screen awake; update() adds a fifth of the bar per second, capped at full, and
 * loads the next scene once, guarded by loaded_.
 */
#include "game/scenes/loading.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ops.h"
#include "platform/ScreenSleep.h"

void loading::start() { platform::ScreenSleep::keepAwake(); }
void loading::update() {
    if (!UiImage || loaded_) return;
    if (UiImage->fillAmount < 1.0f) {
        UiImage->setFill(std::min(1.0f, UiImage->fillAmount + 0.2f * eng::Engine::get().clock.deltaTime));
        if (UiImage->fillAmount >= 1.0f) {
            loaded_ = true;
            eng::Engine::get().scenes.load("Main_Page");
        }
    }
}

FS_OPS(loading, )
