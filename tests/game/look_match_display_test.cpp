// What the match panels show when their steps come in an unusual order.
#include <gtest/gtest.h>

#include "engine/automation/TestDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/dressup/DressUp.h"
#include "game/multiplayer/MultiDescriptionPanel.h"
#include "game/state/GameManager.h"

namespace {

using eng::test::HeadlessGame;

// Every test starts from a freshly loaded match scene, three seconds in, and the tests that need
// the dressing screen tap Startbtn themselves.
class MatchDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the load, so the number is already in place when the scene's objects start.
        GameManager::Instance().EventNo = 4;
        ASSERT_TRUE(game.load("Multi-CollegeEvent"));
        game.frames(1);
        game.wait(3);
    }
    // An object under a hidden parent counts as not shown, and so does a name that finds nothing,
    // so a false result does not prove that the object exists.
    static bool shown(const char* name) {
        eng::Object* o = HeadlessGame::anyObject(name);
        return o && o->activeInHierarchy();
    }
    HeadlessGame game;
};

// The match clock and the rival's icon were once built under the scene's background, and the
// icon once sat under a button of the top bar: both drawn after the background, clear of
// every button of the dressing screen.
TEST_F(MatchDisplay, TheClockAndTheRivalsIconShowOverTheSceneClearOfEveryButton) {
    ASSERT_TRUE(game.tap("Startbtn"));
    game.wait(1);
    struct Box {
        eng::Object* o;
        float x0, y0, x1, y1;
    };
    // Takes the position as the centre and ignores scale: an object at 100,50 sized 40x20 spans 80
    // to 120 across and 40 to 60 up.
    auto box = [](eng::Object& o) {
        eng::Vec3 p = o.worldPosition();
        eng::Vec2 h = o.size * 0.5f;
        return Box{&o, p.x - h.x, p.y - h.y, p.x + h.x, p.y + h.y};
    };
    std::vector<std::string> order;
    std::vector<Box> buttons;
    eng::walkObjects(
        [&](eng::Object& o) {
            // The walk follows the tree, which is also the draw order, so a later index is painted
            // over an earlier one.
            order.push_back(o.name);
            if (o.get<eng::Button>()) buttons.push_back(box(o));
            return true;
        },
        false);
    // Gives the first object of that name; an absent name gives order.size(), which is why Bg is
    // checked against the size before anything is compared with it.
    auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    ASSERT_LT(at("Bg"), std::ptrdiff_t(order.size()));
    for (const char* name : {"TimerObj", "SceneOtherIcon"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(shown(name));
        EXPECT_GT(at(name), at("Bg")) << "drawn under the background";
        Box me = box(*HeadlessGame::anyObject(name));
        for (const Box& b : buttons) {
            // A gap on one axis is enough, and touching edges count as apart: a button ending at x
            // 100 is clear of an icon starting at 100.
            bool apart = b.x1 <= me.x0 || me.x1 <= b.x0 || b.y1 <= me.y0 || me.y1 <= b.y0;
            EXPECT_TRUE(apart) << "covers " << b.o->path();
        }
    }
}

TEST_F(MatchDisplay, KeepStylingEndsTheFullLooksConfetti) {
    ASSERT_TRUE(game.tap("Startbtn"));
    game.wait(1);
    for (const char* t : {"DressChange 1", "OkBtnClickCameraOn"}) ASSERT_TRUE(game.tap(t));
    game.wait(0.5);
    ASSERT_TRUE(game.tap("Submitbtnclick"));
    game.wait(0.5);
    auto* confetti = HeadlessGame::anyObject("confettiParticle")->get<eng::ParticleSystem>();
    // Particles must be in the air here, or the zero at the end would pass without any confetti
    // having been shown.
    ASSERT_GT(confetti->particleCount(), 0);
    ASSERT_TRUE(game.key("back"));  // "Keep styling"
    game.frames(1);
    EXPECT_TRUE(shown("MainGrid"));
    game.wait(0.5);
    EXPECT_EQ(confetti->particleCount(), 0);
}

TEST_F(MatchDisplay, AVerdictBeforeTheRivalsClockRanOutShowsHerDoneMark) {
    ASSERT_TRUE(game.tap("Startbtn"));
    game.wait(1);
    for (const char* t : {"DressChange 1", "MainSelectionButton 1", "SkirtChange 1"}) ASSERT_TRUE(game.tap(t));
    // Handed in early: the rival hurries, and the verdict comes the frame her clock reaches 0,
    // before the clock's next tick would show her done mark.
    for (const char* t : {"OkBtnClickCameraOn", "Submitbtnclick"}) {
        ASSERT_TRUE(game.tap(t));
        game.wait(0.5);
    }
    ASSERT_TRUE(game.tap("WantToSubmitPanelBeforeTime/Panel/SubmitPanelActive"));
    // Long enough for the rival's shortened clock to run out and the verdict to arrive.
    game.wait(6.5);
    DressUp* d = DressUp::live();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(shown("SubmittingPanel"));
    EXPECT_FALSE(shown("LoadingAnim"));
    ASSERT_NE(d->matchClock().SceneOtherIcon, nullptr);
    // The mark is found by its place as the icon's third child, so reordering the icon's children
    // breaks this check.
    EXPECT_TRUE(d->matchClock().SceneOtherIcon->child(2)->activeSelf()) << "the done mark";
}

TEST_F(MatchDisplay, ReopeningTheTaskPanelShowsTheLevelBarAsItWas) {
    game.wait(2);  // the bar has filled
    MultiDescriptionPanel* panel = MultiDescriptionPanel::instance;
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->MyBar, nullptr);
    eng::Object* bar = &panel->MyBar->obj();
    float filled = bar->get<eng::Image>()->fillAmount;
    // An empty bar would make the comparison after reopening pass without showing anything.
    EXPECT_GT(filled, 0.0f);
    ASSERT_TRUE(game.tap("Startbtn"));
    game.wait(1);
    ASSERT_TRUE(game.call("DressUp.DescriptionOpen"));
    game.wait(2.5);
    // The wait before this gives a bar that refills on reopening time to finish, so the settled
    // value is compared, not a passing one.
    EXPECT_FLOAT_EQ(bar->get<eng::Image>()->fillAmount, filled);
}

TEST_F(MatchDisplay, AStoredPictureNumberOutsideThePicturesShowsTheFirst) {
    // SetUp has already loaded the scene once, so the stored values are written first and the
    // scene is loaded again to pick them up.
    eng::Prefs::setInt("PicTrue", 1);
    eng::Prefs::setInt("PicNo", 42);
    ASSERT_TRUE(game.load("Multi-CollegeEvent"));
    game.frames(1);
    game.wait(1);
    DressUp* d = DressUp::live();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->matchRoom().MyPhoto, nullptr);
    // The first picture is the expected fallback, so the list must hold at least one before index
    // 0 is read.
    ASSERT_FALSE(d->matchRoom().MyProfilePhotos.empty());
    EXPECT_EQ(d->matchRoom().MyPhoto->sprite, d->matchRoom().MyProfilePhotos[0]);
}

}  // namespace
