// What the match panels show when their steps come in an unusual order.
#include <gtest/gtest.h>

#include "engine/automation/TestDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/dressup/DressUp.h"
#include "game/multiplayer/MultiDescriptionPanel.h"
#include "game/state/GameManager.h"

namespace {

using eng::test::HeadlessGame;

class MatchDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        GameManager::Instance().EventNo = 4;
        ASSERT_TRUE(game.load("Multi-CollegeEvent"));
        game.frames(1);
        game.wait(3);
    }
    static bool shown(const char* name) {
        eng::Object* o = HeadlessGame::anyObject(name);
        return o && o->activeInHierarchy();
    }
    HeadlessGame game;
};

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
    game.wait(6.5);
    DressUp* d = DressUp::live();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(shown("SubmittingPanel"));
    EXPECT_FALSE(shown("LoadingAnim"));
    ASSERT_NE(d->matchClock().SceneOtherIcon, nullptr);
    EXPECT_TRUE(d->matchClock().SceneOtherIcon->child(2)->activeSelf()) << "the done mark";
}

TEST_F(MatchDisplay, ReopeningTheTaskPanelShowsTheLevelBarAsItWas) {
    game.wait(2);  // the bar has filled
    MultiDescriptionPanel* panel = MultiDescriptionPanel::instance;
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->MyBar, nullptr);
    eng::Object* bar = &panel->MyBar->obj();
    float filled = bar->get<eng::Image>()->fillAmount;
    EXPECT_GT(filled, 0.0f);
    ASSERT_TRUE(game.tap("Startbtn"));
    game.wait(1);
    ASSERT_TRUE(game.call("DressUp.DescriptionOpen"));
    game.wait(2.5);
    EXPECT_FLOAT_EQ(bar->get<eng::Image>()->fillAmount, filled);
}

TEST_F(MatchDisplay, AStoredPictureNumberOutsideThePicturesShowsTheFirst) {
    eng::Prefs::setInt("PicTrue", 1);
    eng::Prefs::setInt("PicNo", 42);
    ASSERT_TRUE(game.load("Multi-CollegeEvent"));
    game.frames(1);
    game.wait(1);
    DressUp* d = DressUp::live();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->matchRoom().MyPhoto, nullptr);
    ASSERT_FALSE(d->matchRoom().MyProfilePhotos.empty());
    EXPECT_EQ(d->matchRoom().MyPhoto->sprite, d->matchRoom().MyProfilePhotos[0]);
}

}  // namespace
