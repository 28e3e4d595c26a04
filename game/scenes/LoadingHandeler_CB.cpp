#include "game/scenes/LoadingHandeler_CB.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ops.h"
#include "game/state/GameManager.h"

void LoadingHandeler_CB::start() {
    sceneName = GameManager::Instance().ScenetoLoad;
    if (!IsForCrossPromotion) {
        if (slider) slider->setFill(0);
        progress = 0;
        loadingButton = obj().get<eng::Button>();
        if (loadingButton) loadingButton->interactable = false;
    }
    startRoutine(LoadAsyncScene());
}

eng::Routine LoadingHandeler_CB::LoadAsyncScene() {
    if (IsForCrossPromotion) co_return;
    auto& scenes = eng::Engine::get().scenes;
    sceneToLoad = sceneUnloking == SceneUnlocking::FromSceneIndex ? scenes.loadAsync(sceneIndex)
                                                                   : scenes.loadAsync(sceneName);
    if (!sceneToLoad) {
        // An unknown target would leave the player on this screen for good; the main menu is
        // always there.
        eng::Log::line("loading: falling back to MainMenu");
        sceneToLoad = scenes.loadAsync("MainMenu");
        if (!sceneToLoad) co_return;
    }
    sceneToLoad->allowActivation = false;
    while (slider && slider->fillAmount < 1.0f) {
        float p = sceneToLoad->progress();
        progress = p / 90.0f;
        slider->setFill(std::min(1.0f, slider->fillAmount + progress));
        if (sliderText) sliderText->text = std::to_string(int(slider->fillAmount * 100.0f)) + "%";
        co_await eng::WaitRealSeconds{kStepWait};
    }
    co_await eng::WaitRealSeconds{kPauseWhenFull};
    if (loadingButton) loadingButton->interactable = true;
    if (loadingCaption) loadingCaption->setActive(false);
    if (TapToContinueCaption) TapToContinueCaption->setActive(true);
    co_await eng::WaitRealSeconds{kTapTimeout};
    CallToNextScene();
}

void LoadingHandeler_CB::LoadNextScene() { startRoutine(HandOver()); }
void LoadingHandeler_CB::CallToNextScene() { startRoutine(HandOver()); }

eng::Routine LoadingHandeler_CB::HandOver() {
    if (!sceneToLoad) co_return;
    if (eng::SceneManager::releaseUnused) eng::SceneManager::releaseUnused();
    sceneToLoad->allowActivation = true;
    // The target replaces this scene at the end of the frame, which ends this routine; the
    // scene manager releases what the old scene alone used once the new one is up.
    auto load = sceneToLoad;
    eng::WaitUntil switched{[load] { return load->isDone(); }};
    co_await switched;
}

FS_OPS_LIST(LoadingHandeler_CB, FS_LOADINGHANDELER_CB_OPS)
