// Every dress-up scene has its photo corner, and a photo taken from the finished look gives
// that view back when it is closed.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/capture/DressUpPhoto.h"
#include "game/capture/GeneralScript.h"
#include "game/state/Keys.h"
#include "platform/Toast.h"
#include "tests/game/dressup_fixture.h"

namespace {

// The dress-up fixture with the toasts recorded.
class CaptureScenes : public DressUpTest {
protected:
    // Toast owns the recorder and `toasts` only looks at it. The destructor below takes it away
    // again before the base fixture is torn down.
    CaptureScenes() {
        auto t = std::make_unique<platform::RecordingToast>();
        toasts = t.get();
        platform::Toast::set(std::move(t));
    }
    ~CaptureScenes() override { platform::Toast::set(nullptr); }
    // Has to find hidden objects as well: the first test looks up buttons inside PanelForCapture
    // while that panel is not visible.
    static eng::Object* inScene(const char* path) { return eng::test::Driver::anyObject(path); }
    platform::RecordingToast* toasts = nullptr;
};

TEST_F(CaptureScenes, EveryDressUpSceneHasThePhotoButtonsAndTheCapturePanel) {
    std::vector<std::string> scenes = {"DressUpChallengeMode"};
    for (auto& e : keys::kEvents) scenes.push_back(e.scene), scenes.push_back(e.multiScene);
    for (auto& s : scenes) {
        SCOPED_TRACE(s);
        DressUp& d = open(s);
        auto* photo = d.collaborator<DressUpPhoto>();
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(DressUpPhoto::live(), photo);
        EXPECT_NE(GeneralScript::live(), nullptr);
        EXPECT_NE(photo->Camerasound, nullptr);
        ASSERT_NE(photo->PanelForCapture, nullptr);
        EXPECT_EQ(d.flowRoom().PanelForImage, photo->PanelForCapture);
        EXPECT_FALSE(visible(photo->PanelForCapture));
        for (const char* b : {"SemiFinalGrid/GoForSS", "SemiFinalGrid/ShareScreen", "PanelForCapture/CaptureCard/CaptureScreenshot",
                              "PanelForCapture/CaptureCard/ShareAutoImage", "PanelForCapture/CaptureCard/TakeScreenShotAndShare",
                              "PanelForCapture/CaptureCard/CrossScreenShot"})
            EXPECT_NE(inScene(b), nullptr) << b;
    }
}

TEST_F(CaptureScenes, ClosingThePhotoBringsBackTheFinishedLookItWasTakenFrom) {
    DressUp& d = openDressing("CollegeEvent");
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    ASSERT_TRUE(visible(d.flowRoom().SemiFinalGrid));
    const bool coins = visible(d.flowRoom().CoinsPanel), grid = visible(d.flowRoom().MainGrid);
    ASSERT_TRUE(tap("GoForSS"));
    EXPECT_FALSE(visible(d.flowRoom().SemiFinalGrid));
    EXPECT_FALSE(visible(d.flowRoom().CoinsPanel));
    // Nothing draws in this run, so the picture will fail; the panel is opened by hand and
    // closed before the failure arrives, which then has nothing left to bring back.
    d.collaborator<DressUpPhoto>()->ShowCapturePanel();
    ASSERT_TRUE(tap("CrossScreenShot"));
    game.frames(3);
    EXPECT_TRUE(toasts->saw("The picture could not be taken."));
    EXPECT_FALSE(visible(d.flowRoom().PanelForImage));
    EXPECT_TRUE(visible(d.flowRoom().SemiFinalGrid));
    EXPECT_EQ(visible(d.flowRoom().CoinsPanel), coins);
    EXPECT_EQ(visible(d.flowRoom().MainGrid), grid);
    EXPECT_EQ(eng::Object::find("Achievements Button") ? eng::Object::find("Achievements Button")->localScale.z : 1.0f, 1.0f);
}

// A photo that comes to nothing (here the frame cannot be read: nothing draws in this run)
// must not leave the finished look without its buttons: the camera hid them for a preview
// that will not come.
TEST_F(CaptureScenes, APhotoThatFailsBringsBackTheFinishedLook) {
    DressUp& d = openDressing("CollegeEvent");
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    const bool coins = visible(d.flowRoom().CoinsPanel);
    ASSERT_TRUE(tap("GoForSS"));
    game.frames(3);
    EXPECT_TRUE(toasts->saw("The picture could not be taken."));
    EXPECT_TRUE(game.expectLog("capture failed: "));
    EXPECT_FALSE(visible(d.flowRoom().PanelForImage));
    EXPECT_TRUE(visible(d.flowRoom().SemiFinalGrid));
    EXPECT_EQ(visible(d.flowRoom().CoinsPanel), coins);
    EXPECT_FALSE(visible(d.flowRoom().MainGrid));
    ASSERT_TRUE(tap("GoForSS")) << "the camera button takes another photo";
}

TEST_F(CaptureScenes, APictureTakenDuringTheShowLeavesOutItsConfetti) {
    DressUp& d = openDressing("CollegeEvent");
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    eng::ParticleSystem* confetti = d.sceneCues().confettiParticle;
    ASSERT_NE(confetti, nullptr);
    eng::Object* effects = confetti->obj().parent();
    ASSERT_TRUE(visible(effects));
    for (const char* button : {"ShareScreen", "GoForSS"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(tap(button));
        EXPECT_FALSE(visible(effects)) << "the confetti is in the picture";
        game.frames(3);
        EXPECT_TRUE(visible(effects)) << "the show does not come back after the picture";
        // The share-at-once picture gives the finished look's buttons back; so does the photo,
        // which comes to nothing in this run (nothing draws) and brings its view back.
        EXPECT_TRUE(visible(d.flowRoom().SemiFinalGrid));
    }
}

TEST_F(CaptureScenes, TheShareButtonOfThePanelWaitsForASavedPicture) {
    open("CollegeEvent");
    game.frames(1);
    auto* share = inScene("PanelForCapture/CaptureCard/ShareAutoImage")->get<eng::Button>();
    EXPECT_FALSE(share->interactable);
    // Only the path is set and no file is made, which shows that the button goes by the path being
    // non-empty. The change is seen after the next frame, not at once.
    GeneralScript::live()->imageFinalPath = "/tmp/some.png";
    game.frames(1);
    EXPECT_TRUE(share->interactable);
}

}  // namespace
