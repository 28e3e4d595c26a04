#pragma once
// Where later subsystems add their own objects, buttons and behaviours to every dress-up scene
// (a "Multi-" twin gets its match objects afterwards), without touching the scene builder or
// growing DressUp: a behaviour added on `stage` is found by DressUp::collaborator<T>().
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

class DressUp;

namespace dressup {

struct SceneParts {
    eng::Scene& scene;
    const std::string& sceneName;
    eng::Object* canvas;      // the scene's main canvas
    eng::Object* stage;       // the controller's object ("DressUpStage")
    DressUp* controller;
    eng::Object* resultCard;  // the success panel's card ("Congo/Card")
    eng::Object* failedCard;  // the failure panel's card ("FailedPanel/Card")
};

// Runs every subsystem's additions, in the order listed in content/ScenePartsList.cpp, as the
// last step of the scene's build.
void addSceneParts(const SceneParts& parts);

// The boutique, opened from the coin counter (free mode only).
void addBoutiqueParts(const SceneParts& parts);
// The back key of the scene (closes the top-most pop-up, else asks whether to leave).
void addBackKey(const SceneParts& parts);
// Moves the scene's pop-ups onto a canvas above every effect and dims behind them; run again
// after a match's panels are added.
void raisePopups(eng::Scene& scene);

}  // namespace dressup
