#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

enum class SceneUnlocking { FromSceneString = 0, FromSceneIndex = 1 };

// LoadingHandeler_CB's operations by name: declared in the class, registered in its .cpp.
#define FS_LOADINGHANDELER_CB_OPS(OP, INT, TEXT) \
    OP(LoadNextScene) OP(CallToNextScene)

// The loading scene: pre-loads the scene named by GameManager::ScenetoLoad in the background,
// fills its bar, then waits for a tap (or ten seconds) before handing over. Every wait is in
// real time, so a paused game clock left by a pop-up cannot stall it.
class LoadingHandeler_CB : public eng::Behaviour {
    FS_BEHAVIOUR(LoadingHandeler_CB)
public:
    bool IsForCrossPromotion = false;
    SceneUnlocking sceneUnloking = SceneUnlocking::FromSceneIndex;
    int sceneIndex = 0;
    std::string sceneName;
    eng::Image* slider = nullptr;
    eng::Text* sliderText = nullptr;
    eng::Object* loadingCaption = nullptr;
    eng::Object* TapToContinueCaption = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(slider), m(sliderText), m(loadingCaption), m(TapToContinueCaption); }

    FS_DECLARE_OPS(FS_LOADINGHANDELER_CB_OPS)

    static constexpr float kStepWait = 0.022f;
    static constexpr float kPauseWhenFull = 3.0f;
    static constexpr float kTapTimeout = 10.0f;

protected:
    void start() override;

private:
    eng::Routine LoadAsyncScene();
    eng::Routine HandOver();

    eng::Button* loadingButton = nullptr;
    std::shared_ptr<eng::AsyncLoad> sceneToLoad;
    float progress = 0;
};
