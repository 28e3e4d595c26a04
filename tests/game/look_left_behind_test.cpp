// Nothing stays behind where a panel or a notice was: the unlock notice's trophy follows the
// notice to every scene's place for it, and the goals' "+N" goes with the claim that showed it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/automation/TestDriver.h"
#include "engine/core/FrameGrab.h"
#include "engine/core/Object.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/AchievementUpdater.h"

namespace {

using eng::Object;
using eng::test::HeadlessGame;

// The trophy sits on its notice's left (its local place, scaled with the notice), give or take
// the little bob it makes.
void expectTrophyOnItsNotice(const char* where) {
    SCOPED_TRACE(where);
    Object* notice = HeadlessGame::anyObject("AchivementUnlockNotification");
    Object* icon = HeadlessGame::anyObject("AchivementUnlockNotification/Icon");
    ASSERT_TRUE(notice && icon);
    ASSERT_TRUE(icon->activeInHierarchy());
    const eng::Vec3 n = notice->worldPosition(), i = icon->worldPosition();
    const float scale = notice->localScale.x;
    EXPECT_NEAR(i.x, n.x - 320 * scale, 3) << "notice at " << n.x << "," << n.y;
    EXPECT_NEAR(i.y, n.y, 3) << "notice at " << n.x << "," << n.y;
}

TEST(LeftBehind, TwoUnlockNoticesInTwoScenesEachShowTheirTrophy) {
    HeadlessGame game;
    game.setInt("PrivacyPolicy", 1);
    ASSERT_TRUE(game.load("SelectionFreeMode"));
    game.wait(0.5);
    AchivementButton::ReportLevelUp();  // unlocks the first goal
    game.wait(1.0);
    expectTrophyOnItsNotice("the event list");
    game.wait(2.0);
    ASSERT_FALSE(HeadlessGame::anyObject("AchivementUnlockNotification")->activeSelf());

    ASSERT_TRUE(game.load("HighSchoolDressEvent"));
    game.wait(3.5);  // the task card has closed
    AchievementUpdater::Instance->Add("RunwayRegular", 10);  // unlocks another
    game.wait(1.0);
    expectTrophyOnItsNotice("the dress-up scene");
    game.wait(0.6);
    expectTrophyOnItsNotice("the dress-up scene, later in its bob");
}

TEST(LeftBehind, TheClaimNoticeDoesNotShowAgainWhenTheGoalsAreReopened) {
    HeadlessGame game;
    game.setInt("PrivacyPolicy", 1);
    game.setFloat("BronzeFree", 7);
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(1);
    if (game.expectActive("DailyRewardWindow", true)) ASSERT_TRUE(game.call("DailyRewardsInterface.CloseWindow"));
    ASSERT_TRUE(game.tap("Achievements"));
    game.wait(1.1);
    ASSERT_TRUE(game.tap("Row 1/claimBtn"));
    EXPECT_TRUE(game.expectActive("RewardNotice", true));
    EXPECT_TRUE(game.expectText("RewardNotice/Amount", "+50"));
    game.wait(0.3);
    ASSERT_TRUE(game.tap("CloseAchievements"));
    game.wait(0.3);
    ASSERT_TRUE(game.tap("Achievements"));
    game.frames(2);
    EXPECT_TRUE(game.expectActive("RewardNotice", false)) << "the claim was made before the panel closed";
    game.wait(1.1);
    EXPECT_TRUE(game.expectActive("RewardNotice", false));
}

// The days slide into the gift window from its right; only what is inside the window shows.
TEST(LeftBehind, TheGiftsDaysStayInsideTheWindowWhileTheySlideIn) {
    HeadlessGame game({.drawing = true});
    game.setInt("PrivacyPolicy", 1);
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(1);
    ASSERT_TRUE(game.expectActive("DailyRewardWindow", true));  // a new player's gift opens by itself
    auto strip = [&] {
        auto shot = eng::FrameGrab::request();
        game.frames(1);
        std::vector<int> px;
        EXPECT_TRUE(shot->ok) << shot->error;
        if (!shot->ok) return px;
        // Right of the window (1400 wide about the centre), level with the days.
        for (int x = 960 + 720; x < 1920; x += 20) {
            const auto* p = shot->pixels.at(x, 540 - 40);
            px.insert(px.end(), {p[0], p[1], p[2]});
        }
        return px;
    };
    const std::vector<int> sliding = strip();
    game.wait(1.0);  // the days are in place
    EXPECT_EQ(sliding, strip()) << "a day is drawn outside the window";
}

}  // namespace
