/*
 * Gathers small behaviours that share no state with each other: a loading bar and other scene
 * changes, a delayed canvas swap, camera and canvas settings, and the log switch. The delayed ones
 * start a routine that waits and then acts.
 */
#include "game/scenes/SmallSceneBehaviours.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ops.h"
#include "platform/ScreenSleep.h"

void loading::start() { platform::ScreenSleep::keepAwake(); }

void loading::update() {
    if (!UiImage || loaded_) return;
    if (UiImage->fillAmount < 1.0f) {
        // The bar gains 0.2 per second, so an empty one takes about five seconds. The cap keeps a
        // long frame from pushing the fill past 1.
        UiImage->setFill(std::min(1.0f, UiImage->fillAmount + 0.2f * eng::Engine::get().clock.deltaTime));
        if (UiImage->fillAmount >= 1.0f) {
            loaded_ = true;
            eng::Engine::get().scenes.load("Main_Page");
        }
    }
}

void NewScnen::start() { startRoutine(Go()); }
eng::Routine NewScnen::Go() {
    co_await eng::WaitSeconds{2.0f};
    eng::Engine::get().scenes.load("MainSelection");
}

void LoadScene::LoadMe() { eng::Engine::get().scenes.load(1); }

void LoadNewPanle::ShowOldCanvse() { startRoutine(Swap()); }
eng::Routine LoadNewPanle::Swap() {
    co_await eng::WaitSeconds{1.5f};
    // Both switches happen after the same wait, with the old canvas shown before the new one is
    // hidden.
    if (OldCanvse) OldCanvse->setActive(true);
    if (NewCanvse) NewCanvse->setActive(false);
}

void Dont_Destroy::update() {
    // Looked up on each update, so the canvas follows when another camera becomes the main one.
    eng::Object* main = eng::Object::findWithTag("MainCamera");
    if (!main) return;  // keep the old camera this frame
    auto* camera = main->get<eng::Camera>();
    auto* own = obj().get<eng::Canvas>();
    if (!camera || !own) return;
    own->worldCamera = camera;
    cam = camera;
}
void Dont_Destroy::SetOrder() {
    if (canvas) canvas->sortingOrder = 200;
}
void Dont_Destroy::SetOrderAfter() {
    if (canvas) canvas->sortingOrder = 5;
}

void CAmRes::start() {
    // The fixed aspect is 16:9, whatever the shape of the screen.
    if (auto* main = eng::Object::findWithTag("MainCamera"))
        if (auto* camera = main->get<eng::Camera>()) camera->aspect = 1.7777778f;
}

void DisableLogs::awake() { eng::Log::setEnabled(ShowLogs); }

FS_OPS(loading, )
FS_OPS(NewScnen, )
FS_OPS(LoadScene, FS_OP(LoadScene, LoadMe))
FS_OPS(LoadNewPanle, FS_OP(LoadNewPanle, ShowOldCanvse))
FS_OPS(Dont_Destroy, FS_OP(Dont_Destroy, SetOrder)FS_OP(Dont_Destroy, SetOrderAfter))
FS_OPS(CAmRes, )
FS_OPS(DisableLogs, )
