// Pop-ups that open by themselves take turns: one at a time, the lower rank first, never over a
// pop-up the player opened or under a passing banner; each keeps its own dimming and back key.
#include <gtest/gtest.h>

#include <array>

#include "content/kit/Pieces.h"
#include "engine/automation/TestDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressGuard.h"
#include "game/progression/AchievementUpdater.h"
#include "game/scenes/PopupQueue.h"
#include "game/state/GameManager.h"

namespace {

using eng::Object;
using eng::test::HeadlessGame;
using popups::Rank;

// Checks the turns of pop-ups in two ways. The first tests load real scenes, set the saved values
// that make several pop-ups due at once, and close them by their own buttons. The later ones use
// four bare pop-ups on the main menu and call the queue directly, so that rank and order of asking
// are the only things that differ. Time moves only as the tests run frames or wait, so the checks
// after each step show whose turn it is.
TEST(PopupTurns, ANewPlayersModeSelectionAsksPrivacyThenGivesTheGiftThenTheNews) {
    HeadlessGame game;
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(2);
    EXPECT_TRUE(game.expectActive("PPPanel", true));
    EXPECT_TRUE(game.expectActive("DailyRewardWindow", false));
    AchievementUpdater::Instance->Add("RunwayRegular", 2);  // a banner asked for meanwhile
    game.wait(0.5);
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", false));

    ASSERT_TRUE(game.tap("AcceptOurPrivacyPolicy"));
    EXPECT_TRUE(game.expectActive("PPPanel", false));
    EXPECT_TRUE(game.expectActive("DailyRewardWindow", true));
    game.wait(0.5);
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", false));

    ASSERT_TRUE(game.tap("CloseDaily"));
    game.wait(0.5);
    EXPECT_TRUE(game.expectActive("DailyRewardWindow", false));
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", true));
    // Busy is false although the banner is on screen: a banner going by does not count as a pop-up
    // having its turn.
    EXPECT_FALSE(popups::Busy());
}

TEST(PopupTurns, ABannerWaitsForAPanelThePlayerHasOpen) {
    HeadlessGame game;
    // With the policy already accepted, the gift is the first pop-up, and closing it leaves
    // Settings as the one panel the banner has to wait for.
    game.setInt("PrivacyPolicy", 1);
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(2);
    ASSERT_TRUE(game.tap("CloseDaily"));
    ASSERT_TRUE(game.tap("Settings"));
    AchievementUpdater::Instance->Add("RunwayRegular", 2);
    game.wait(1);
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", false));
    ASSERT_TRUE(game.tap("CloseSettings"));
    game.wait(0.5);
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", true));
}

TEST(PopupTurns, ABannerWaitsForTheResultCardButNotForTheDressingView) {
    HeadlessGame game;
    ASSERT_TRUE(game.load("HighSchoolDressEvent"));
    game.wait(3.5);  // the task card closed by itself
    AchievementUpdater::Instance->Add("RunwayRegular", 1);
    game.wait(0.3);
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", true)) << "nothing covers the dressing view";
    // Over the character, clear of the top bar and of every button of the dressing view.
    Object* notice = HeadlessGame::anyObject("AchivementUpdateNotification");
    auto box = [](const Object& o) {
        eng::Vec3 p = o.worldPosition(), sc = o.localScale;
        for (const Object* up = o.parent(); up; up = up->parent()) sc = {sc.x * up->localScale.x, sc.y * up->localScale.y, 1};
        return std::array<float, 4>{p.x - o.size.x * sc.x / 2, p.y - o.size.y * sc.y / 2, p.x + o.size.x * sc.x / 2,
                                    p.y + o.size.y * sc.y / 2};
    };
    const auto me = box(*notice);
    EXPECT_LT(me[3], 400.f) << "under the top bar";
    eng::walkObjects(
        [&](Object& o) {
            if (!o.get<eng::Button>()) return true;
            auto b = box(o);
            EXPECT_TRUE(b[2] <= me[0] || me[2] <= b[0] || b[3] <= me[1] || me[3] <= b[1]) << "covers " << o.path();
            return true;
        },
        false);
    game.wait(3);
    HeadlessGame::anyObject("Congo")->setActive(true);
    game.frames(1);
    AchievementUpdater::Instance->Add("RunwayRegular", 1);
    game.wait(1);
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", false));
    ASSERT_TRUE(game.load("SelectionFreeMode"));
    game.wait(0.5);
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", true)) << "shown on the next screen";
    // A menu's top bar has room above its title.
    EXPECT_EQ(notice->localPosition.y, 420.f);
    EXPECT_EQ(notice->localScale.x, 1.f);
}

TEST(PopupTurns, ABannerStepsAsideForAPopUpThatOpensOverItAndWaits) {
    HeadlessGame game;
    ASSERT_TRUE(game.load("HighSchoolDressEvent"));
    game.wait(3.5);
    AchievementUpdater::Instance->Add("RunwayRegular", 1);
    game.wait(0.5);
    Object* notice = HeadlessGame::anyObject("AchivementUpdateNotification");
    ASSERT_TRUE(notice->activeInHierarchy());
    const float size = notice->localScale.x;
    ASSERT_GT(size, 0.f);
    ASSERT_TRUE(game.key("back"));  // "Leave this event?" opens over it
    game.wait(3);
    EXPECT_TRUE(game.expectActive("HomeExitPanel", true));
    EXPECT_TRUE(notice->activeInHierarchy()) << "its time stood still";
    EXPECT_EQ(notice->localScale.x, 0.f) << "not drawn over the pop-up";
    ASSERT_TRUE(game.key("back"));
    game.wait(1);
    EXPECT_TRUE(game.expectActive("HomeExitPanel", false));
    EXPECT_EQ(notice->localScale.x, size);
    game.wait(1.2);
    EXPECT_FALSE(notice->activeInHierarchy()) << "the rest of its two seconds";
}

TEST(PopupTurns, ANoticeStillPassingWhenTheSceneChangesMovesToTheNewScenesPlace) {
    HeadlessGame game;
    ASSERT_TRUE(game.load("HighSchoolDressEvent"));
    game.wait(3.5);
    AchievementUpdater::Instance->Add("RunwayRegular", 1);
    game.wait(0.5);
    Object* notice = HeadlessGame::anyObject("AchivementUpdateNotification");
    ASSERT_LT(notice->localPosition.y, 0.f);  // over the floor of the dress-up scene
    ASSERT_TRUE(game.load("SelectionFreeMode"));
    game.frames(2);
    ASSERT_TRUE(notice->activeInHierarchy());
    EXPECT_EQ(notice->localPosition.y, 420.f);
    EXPECT_EQ(notice->localScale.x, 1.f);
}

TEST(PopupTurns, TheFreeModeListShowsTheUnlockNewsBeforeTheRateRequest) {
    HeadlessGame game;
    game.setInt("PopUpTrue", 1);
    game.setInt("ratePopupCount", 3);
    GameManager::Instance().PopOnHandler = true;  // back from an event
    ASSERT_TRUE(game.load("SelectionFreeMode"));
    game.frames(2);
    EXPECT_TRUE(game.expectActive("congoUnlockPanel", true));
    EXPECT_TRUE(game.expectActive("RatePopup", false));
    ASSERT_TRUE(game.tap("CloseCongrats"));
    EXPECT_TRUE(game.expectActive("congoUnlockPanel", false));
    // The rate request was due since the load and takes its turn as soon as the news closes.
    EXPECT_TRUE(game.expectActive("RatePopup", true));
}

// Bare pop-ups on a scene with none of its own, asked in the order of `asked`.
class Turns : public ::testing::Test {
protected:
    HeadlessGame game;
    Object* pops[4] = {};

    void SetUp() override {
        ASSERT_TRUE(game.load("MainMenu"));
        game.frames(1);
        Object* root = HeadlessGame::anyObject("Canvas");
        for (int i = 0; i < 4; ++i) pops[i] = ui::popup(root, "Turn" + std::to_string(i), "Turn");
    }
    // Gives the index of the one pop-up that is on, or -1 for none. With 0 and 2 both on, the
    // count is 2 and the result -2, which matches no expected index. Null entries are skipped, as
    // a test clears the pointer of a pop-up it destroys.
    int showing() const {
        int n = -1, count = 0;
        for (int i = 0; i < 4; ++i)
            if (pops[i] && pops[i]->activeSelf()) n = i, ++count;
        return count > 1 ? -2 : n;  // -2: two at once
    }
};

TEST_F(Turns, OneAtATimeLowestRankFirstAndTheSameRankInTheOrderAsked) {
    // Asked in one frame out of order (as a scene's behaviours wake in any order).
    popups::Open(pops[3], Rank::Rate);
    popups::Open(pops[1], Rank::DailyGift);
    popups::Open(pops[0], Rank::Privacy);
    popups::Open(pops[2], Rank::DailyGift);
    popups::Open(pops[1], Rank::DailyGift);  // asked twice: still one turn
    // Rank gives 0 first and 3 last, though 3 was asked first; 1 and 2 share a rank and keep the
    // order asked. If the second request for 1 took a turn of its own, 1 would show again before
    // 3.
    for (int expected : {0, 1, 2, 3}) {
        game.frames(1);
        EXPECT_EQ(showing(), expected);
        pops[expected]->setActive(false);
    }
    game.frames(1);
    EXPECT_EQ(showing(), -1);
    EXPECT_FALSE(popups::Busy());
}

TEST_F(Turns, APopUpThePlayerOpenedOrABannerHoldsTheTurnAndAGoneOneIsSkipped) {
    Object* settings = ui::popup(HeadlessGame::anyObject("Canvas"), "PlayerOpened", "Settings");
    // Switched on directly and never passed to Open, which is how a pop-up opened by the player
    // looks to the queue.
    settings->setActive(true);
    popups::Open(pops[0], Rank::Privacy);
    popups::Open(pops[1], Rank::Rate);
    game.frames(2);
    EXPECT_EQ(showing(), -1);
    // Nothing from the queue shows, yet it is busy, because two requests are waiting.
    EXPECT_TRUE(popups::Busy());
    settings->setActive(false);
    game.frames(1);
    EXPECT_EQ(showing(), 0);

    Object* banner = Object::create("Banner", HeadlessGame::anyObject("Canvas"));
    // This component is what makes the object count as a passing banner. It is in place before
    // pops[0] closes, so the free turn finds it already there.
    banner->add<PassingNotice>();
    pops[0]->setActive(false);
    game.frames(2);
    EXPECT_EQ(showing(), -1) << "waits for the banner going by";
    // Destroyed while still waiting for its turn. The queue has to drop it, or it would stay busy
    // once the banner has gone.
    pops[1]->destroy();
    pops[1] = nullptr;
    game.frames(1);
    banner->setActive(false);
    game.frames(2);
    EXPECT_FALSE(popups::Busy());

    pops[2]->setActive(true);  // opened by the player: asking for it again does not queue it
    popups::Open(pops[2], Rank::Rate);
    pops[2]->setActive(false);
    game.frames(2);
    EXPECT_EQ(showing(), -1);
}

}  // namespace

namespace {

// Every pop-up of a dress-up scene dims what lies behind it, one opened from inside another
// too (the failure card's "Leave this event?" once sat over the card undimmed).
TEST(PopupDimming, EveryPopUpOfTheDressUpScenesDimsWhatLiesBehindIt) {
    for (const char* scene : {"HighSchoolDressEvent", "Multi-CollegeEvent"}) {
        SCOPED_TRACE(scene);
        HeadlessGame game;
        ASSERT_TRUE(game.load(scene));
        game.frames(2);
        int seen = 0;
        eng::walkObjects(
            [&](Object& o) {
                auto* img = o.get<eng::Image>();
                if (!o.get<eng::PressGuard>() || !img || !img->sprite.empty() || o.size.x < 1920) return true;
                ++seen;
                EXPECT_GT(int(img->color.a), 0) << o.path() << " shows the scene behind it undimmed";
                return true;
            },
            true);
        EXPECT_GT(seen, 3);
    }
}

}  // namespace
