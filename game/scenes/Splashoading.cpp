#include "game/scenes/Splashoading.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ops.h"

void Splashoading::start() {
    auto& engine = eng::Engine::get();
    engine.input.multiTouch = false;  // stays off for the rest of the run
    if (auto* achievements = eng::Object::find("Achievements Button")) achievements->localScale = {0, 0, 0};
    // The same bar sits in the loading scene, where it must stay idle.
    isOK = engine.scenes.activeName() != "Loading";
}

void Splashoading::update() {
    if (!isOK) return;
    // The main menu's files may still be on their way (the browser downloads them while the
    // splash plays): the bar goes no further than they have come.
    float arrived = eng::SceneManager::filesArrived("MainMenu");
    if (Bar && (Bar->fillAmount < 1.0f || arrived < 1.0f)) {
        Bar->setFill(std::min({1.0f, Bar->fillAmount + kStep, std::max(Bar->fillAmount, arrived)}));
        return;
    }
    isOK = false;
    eng::Engine::get().scenes.load("MainMenu");
}

FS_OPS(Splashoading, )
