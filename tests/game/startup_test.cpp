/*
 * Plays the splash, the loading scene and a few small hand-built scenes frame by frame, and checks
 * on which frame the bars, captions, buttons and scene changes happen. A test opens a scene,
 * advances a counted number of frames or runs until a condition holds, then reads the objects by
 * name. The engine and the GameManager are shared singletons, so the order of steps matters:
 * stored targets and hand-made components are set before the frames that use them run. Frame
 * counts turn into seconds at 60 frames a second unless a test passes its own step.
 */
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/LoadingHandeler_CB.h"
#include "game/scenes/CAmRes.h"
#include "game/scenes/Dont_Destroy.h"
#include "game/scenes/loading.h"
#include "game/scenes/LoadNewPanle.h"
#include "game/scenes/NewScnen.h"
#include "game/scenes/Splashoading.h"
#include "tests/game/GameFixture.h"

namespace {

using eng::Engine;
using eng::Object;

class Startup : public GameTest {
protected:
    // Null when no object has this name or it carries no Image. The tests use the result
    // unchecked, so ask only for pictures the open scene has.
    eng::Image* image(const char* name) {
        Object* o = Object::findAny(name);
        return o ? o->get<eng::Image>() : nullptr;
    }
    std::string text(const char* name) {
        Object* o = Object::findAny(name);
        auto* t = o ? o->get<eng::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
};

TEST_F(Startup, TheSplashBarFillsIn125FramesAndTheNextFrameOpensTheMainMenu) {
    open("Splash");
    frames(125);
    // The comparison is exact: the bar must stand at 1 after frame 125, an average of 0.008 a
    // frame, while the scene change waits for frame 126.
    EXPECT_EQ(image("Bar")->fillAmount, 1.0f);
    EXPECT_EQ(scene(), "Splash");
    frames(1);
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_FALSE(Engine::get().input.multiTouch);
}

TEST_F(Startup, TheSplashStepIsPerFrameSoThirtyFramesASecondTakeTwiceAsLong) {
    open("Splash");
    int at60 = framesUntil([&] { return scene() == "MainMenu"; }, 1000, 1.0f / 60);
    // The second run needs a fresh engine, or the scene would already be MainMenu. The 126 frames
    // last 2.1 seconds at 60 frames a second and 4.2 at 30.
    Engine::reset();
    open("Splash");
    int at30 = framesUntil([&] { return scene() == "MainMenu"; }, 1000, 1.0f / 30);
    EXPECT_EQ(at60, 126);
    EXPECT_EQ(at30, at60) << "same frames, so twice the seconds at 30 fps";
}

TEST_F(Startup, TheSplashHidesTheAchievementsButtonWhenThereIsOne) {
    open("Splash");
    Object* button = Object::create("Achievements Button");  // there before the splash starts
    frames(1);
    // Hidden here means scaled to zero, so the check reads the scale and not the active state.
    EXPECT_EQ(button->localScale, (eng::Vec3{0, 0, 0}));
}

TEST_F(Startup, TheLogoPlaysInTurnAndShowsItsCaptionLast) {
    open("Splash");
    Object* caption = Object::findAny("LogoCaption");
    // At 30 frames a second the splash lasts long enough for the whole logo (2.3 s).
    const float dt = 1.0f / 30;
    // These 42 frames are 1.4 seconds; the 28 below bring the total to 70, or 2.33 seconds, just
    // past the logo's end. At 60 frames a second the splash would be gone after 2.1 seconds,
    // before the caption shows.
    frames(30 + 12, dt);  // background slide and girl
    EXPECT_FALSE(caption->activeSelf());
    EXPECT_NEAR(Object::findAny("BlueBackGround")->localPosition.y, 0.0f, 0.5f);
    EXPECT_NEAR(Object::findAny("Girl")->localScale.x, 1.0f, 1e-3);
    EXPECT_EQ(Object::findAny("ThirdLetter")->localScale.x, 0.0f);
    frames(3 * 9 + 1, dt);
    EXPECT_NEAR(Object::findAny("ThirdLetter")->localScale.x, 1.0f, 1e-3);
    EXPECT_TRUE(caption->activeSelf());
}

TEST_F(Startup, InTheLoadingSceneTheSplashBarStaysIdle) {
    open("Loading");
    auto* bar = Object::create("Bar")->add<eng::Image>();
    auto* idle = bar->obj().add<Splashoading>();
    idle->Bar = bar;
    bar->setFill(0.2f);
    // Well past the 126 frames in which a working splash bar fills and changes scene, so an
    // unchanged 0.2 shows that it never moved.
    frames(200);
    EXPECT_FALSE(idle->isOK);
    EXPECT_EQ(bar->fillAmount, 0.2f);
}

// Every test here starts with the Loading scene just opened. The cached pointers belong to that
// scene's LoadNextScene object, so a test that opens another scene goes by scene() instead.
class Loading : public Startup {
protected:
    void SetUp() override {
        Startup::SetUp();
        open("Loading");
        handler = Object::findAny("LoadNextScene")->get<LoadingHandeler_CB>();
        button = Object::findAny("LoadNextScene")->get<eng::Button>();
    }
    // Looks the slider up anew on each call, so it is for use only while the Loading scene is
    // open.
    float fill() { return image("slider")->fillAmount; }
    LoadingHandeler_CB* handler;
    eng::Button* button;
};

TEST_F(Loading, WithNothingStoredItOpensTheMainMenuThirteenSecondsAfterTheBarIsFull) {
    int fullAt = framesUntil([&] { return fill() >= 1.0f; });
    ASSERT_GT(fullAt, 0);
    EXPECT_EQ(text("sliderText"), "100%");
    EXPECT_GE(fullAt, 100) << "at most 1% a step";
    EXPECT_FALSE(button->interactable);
    int tapAt = framesUntil([&] { return button->interactable; });
    // framesUntil counts from its own call, so each figure is one leg of the wait: about 180
    // frames from the full bar to the button, then about 600 more to the menu, 13 seconds
    // together. The tolerance of 0.05 is three frames.
    EXPECT_NEAR(tapAt / 60.0, 3.0, 0.05);
    EXPECT_FALSE(Object::findAny("loadingCaption")->activeSelf());
    EXPECT_TRUE(Object::findAny("TapToContinueCaption")->activeSelf());
    int openAt = framesUntil([&] { return scene() == "MainMenu"; });
    EXPECT_NEAR(openAt / 60.0, 10.0, 0.05);
}

TEST_F(Loading, ThePercentageIsTheWholeFillAndNeverPasses100) {
    int last = -1;
    while (fill() < 1.0f) {
        frames(1);
        std::string t = text("sliderText");
        int shown = std::stoi(t);
        ASSERT_EQ(t.back(), '%');
        ASSERT_LE(shown, 100);
        ASSERT_GE(shown, last);
        // The label cuts the fraction off and does not round: a fill of 0.579 reads "57%". So 100
        // can appear only once the bar is really full, which ends the loop.
        ASSERT_EQ(shown, int(fill() * 100.0f));
        last = shown;
    }
    EXPECT_EQ(last, 100);
}

TEST_F(Loading, ATapBeforeTheButtonIsReadyDoesNothingAndTwoTapsChangeSceneOnce) {
    frames(30);
    button->click();
    // By now 230 frames have run. The bar needs at least 100 and the button some 180 more, so it
    // cannot be ready yet and the early tap must have had no effect.
    frames(200);
    EXPECT_EQ(scene(), "Loading");
    framesUntil([&] { return button->interactable; });
    auto loadsBefore = Engine::get().scenes.loadsDone();
    // No frame runs between the two taps, so both arrive before the scene can change; the load
    // counter shows whether the second one started another load.
    button->click();
    button->click();
    frames(3);
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_EQ(Engine::get().scenes.loadsDone(), loadsBefore + 1);
}

TEST_F(Loading, APausedGameClockDoesNotStopIt) {
    Engine::get().clock.timeScale = 0;
    // With the game clock at zero, the scene can only go on if its waits run on real time. The
    // limit is 30 seconds of frames, and a result above zero means the menu was reached.
    EXPECT_GT(framesUntil([&] { return scene() == "MainMenu"; }, 60 * 30), 0);
}

TEST_F(Loading, ItOpensTheStoredTargetAndFallsBackToTheMenuForAnUnknownOne) {
    // SetUp has already opened Loading with nothing stored, so the target is set first and the
    // scene opened again to take it up.
    GameManager::Instance().ScenetoLoad = "Splash";
    open("Loading");
    framesUntil([&] { return scene() != "Loading"; }, 60 * 30);
    EXPECT_EQ(scene(), "Splash");
    GameManager::Instance().ScenetoLoad = "NoSuchScene";
    open("Loading");
    framesUntil([&] { return scene() != "Loading"; }, 60 * 30);
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_TRUE(eng::Log::contains("no scene named NoSuchScene"));
}

TEST_F(Startup, ForCrossPromotionTheLoadingSceneNeitherLoadsNorEnablesItsButton) {
    eng::SceneDef def{"CrossLoadingTest", 900, [](eng::Scene& s) {
                          auto* o = s.createRoot("LoadNextScene");
                          o->add<eng::Button>()->interactable = false;
                          auto* h = o->add<LoadingHandeler_CB>();
                          // Set while the scene is being built, before its first frame, so the
                          // handler never runs a step without the flag.
                          h->IsForCrossPromotion = true;
                          h->sceneUnloking = SceneUnlocking::FromSceneString;
                      }};
    Engine::get().scenes.open(def);
    // Twenty seconds, longer than the 13 an ordinary load waits after its bar is full, so a load
    // or an enabled button would have shown by now.
    frames(60 * 20);
    EXPECT_EQ(scene(), "CrossLoadingTest");
    EXPECT_FALSE(Object::find("LoadNextScene")->get<eng::Button>()->interactable);
}

TEST_F(Startup, SmallSceneBehavioursKeepTheirTimings) {
    eng::SceneDef def{"SmallTest", 901, [](eng::Scene& s) {
                          auto* cam = s.createRoot("Main Camera");
                          cam->tag = "MainCamera";
                          cam->add<eng::Camera>()->aspect = 1.0f;
                          cam->add<CAmRes>();
                          auto* canvasObj = s.createRoot("Overlay");
                          auto* canvas = canvasObj->add<eng::Canvas>();
                          canvasObj->add<Dont_Destroy>()->canvas = canvas;
                          auto* swap = s.createRoot("Swap")->add<LoadNewPanle>();
                          swap->OldCanvse = s.createRoot("Old");
                          swap->OldCanvse->setActive(false);
                          swap->NewCanvse = s.createRoot("New");
                          auto* bar = s.createRoot("Timed")->add<eng::Image>();
                          bar->filled = true;
                          bar->fillAmount = 0;
                          bar->obj().add<loading>()->UiImage = bar;
                      }};
    Engine::get().scenes.open(def);
    frames(1);
    auto* camera = Object::find("Main Camera")->get<eng::Camera>();
    // 16 to 9, replacing the 1.0 the camera was built with.
    EXPECT_FLOAT_EQ(camera->aspect, 1.7777778f);
    auto* overlay = Object::find("Overlay");
    EXPECT_EQ(overlay->get<eng::Canvas>()->worldCamera, camera);
    overlay->get<Dont_Destroy>()->SetOrder();
    EXPECT_EQ(overlay->get<eng::Canvas>()->sortingOrder, 200);
    overlay->get<Dont_Destroy>()->SetOrderAfter();
    EXPECT_EQ(overlay->get<eng::Canvas>()->sortingOrder, 5);

    Object::find("Swap")->get<LoadNewPanle>()->ShowOldCanvse();
    // The 200 frozen frames must not count towards the wait. It then ends within 91 running
    // frames, about a second and a half.
    Engine::get().clock.timeScale = 0;  // game-time waits stand still
    frames(200);
    EXPECT_FALSE(Object::findAny("Old")->activeSelf());
    Engine::get().clock.timeScale = 1;
    frames(91);
    EXPECT_TRUE(Object::findAny("Old")->activeSelf());
    EXPECT_FALSE(Object::findAny("New")->activeSelf());

    // The timed bar has seen 92 running frames so far, 1 and 91, as the frozen 200 do not count.
    // This brings it to 298, two short of five seconds, and the next three carry it past 300.
    frames(300 - 92 - 2);
    EXPECT_EQ(Engine::get().scenes.lastRequest(), "");
    frames(3);
    EXPECT_EQ(Engine::get().scenes.lastRequest(), "Main_Page") << "the timed bar after five seconds of frames";

    eng::SceneDef next{"NextTest", 902, [](eng::Scene& s) { s.createRoot("Next")->add<NewScnen>(); }};
    Engine::get().scenes.open(next);
    frames(119);
    // Still the request left by the timed bar: at 119 frames NewScnen is one short of its two
    // seconds and has asked for nothing.
    EXPECT_EQ(Engine::get().scenes.lastRequest(), "Main_Page");
    frames(2);
    EXPECT_EQ(scene(), "MainSelection") << "NewScnen after two seconds of game time";
}

}  // namespace
