// Achievements: the reporter's queue and its timing, the badge from stored values, claiming
// once across panel rebuilds and restarts, and a catalogue or store that cannot be trusted.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/automation/TestDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/AchievementUpdater.h"
#include "game/effects/ScrollSnapRect.h"
#include "game/state/RGF_GlobalConstant.h"

namespace {

using eng::Prefs;

// Each test gets its own headless game, brought to the mode selection before the body runs. The
// tests put progress straight into the store or send it through the reporter, then compare the
// stored keys, the notices and badge on screen, and the log.
class Achievements : public ::testing::Test {
protected:
    eng::test::HeadlessGame game;

    void SetUp() override { open(); }
    // Dereferences the static pointer without a null check, so open() must have loaded a scene
    // first. Asking again on each call avoids holding a reference across restart().
    AchievementUpdater& updater() { return *AchievementUpdater::Instance; }
    // The mode selection with nothing open: the notices wait while a pop-up that opened by itself
    // (the privacy question, the daily gift) shows, so the player has answered both.
    void open() {
        game.setInt("PrivacyPolicy", 1);
        ASSERT_TRUE(game.load("MainSelection"));
        game.frames(1);
        // The gift is closed only if it is up, so open() works on a store with or without a gift
        // waiting.
        if (game.expectActive("DailyRewardWindow", true)) {
            ASSERT_TRUE(game.call("DailyRewardsInterface.CloseWindow"));
        }
    }
    // A new process on the same store: every object and static count starts again.
    void restart() {
        eng::Engine::reset();
        // A plain static outlives the engine's objects, so it is cleared by hand. This has to come
        // before open(), or the old process's count would mix with what the new one works out from
        // the store.
        RGF_GlobalConstant::notificationCount = 0;
        open();
    }
    void openPanel() {
        ASSERT_TRUE(game.tap("Achievements"));
        game.wait(1.1);
    }
    void closePanel() { ASSERT_TRUE(game.tap("CloseAchievements")); }
};

// Comparing addresses shows that both scene loads kept the same object. A rebuilt reporter would
// lose the notices still waiting in its queue.
TEST_F(Achievements, TheReporterLivesFromTheStartAndSurvivesSceneLoads) {
    ASSERT_NE(AchievementUpdater::Instance, nullptr);
    AchievementUpdater* first = AchievementUpdater::Instance;
    ASSERT_TRUE(game.load("HighSchoolDressEvent"));
    ASSERT_TRUE(game.load("MainMenu"));
    EXPECT_EQ(AchievementUpdater::Instance, first);
    EXPECT_FALSE(first->Achievements.empty());
}

// One level up adds 7, which is enough to unlock BronzeFree. The unlock is recorded under its own
// key, so the second report raises the total without unlocking or counting the goal again.
TEST_F(Achievements, LevelUpBeforeThePanelWasOpenedUnlocksBronzeOnce) {
    game.frames(1);
    AchivementButton::ReportLevelUp();
    EXPECT_TRUE(game.expectFloat("BronzeFree", 7));
    EXPECT_TRUE(game.expectInt("BronzeFreeunlock", 1));
    // Just past the 0.1 s delay before a first notice, and well inside its 2 s on screen.
    game.wait(0.15);
    EXPECT_TRUE(game.expectActive("AchivementUnlockNotification", true));
    EXPECT_TRUE(game.expectText("AchivementUnlockNotification/descriptionText", "BronzeFree  is Unlocked"));
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", false));
    EXPECT_TRUE(game.expectText("notificationCircleText", "1"));

    // Opening the panel (twice) and a later report never count it again.
    openPanel();
    closePanel();
    openPanel();
    closePanel();
    AchivementButton::ReportLevelUp();
    game.wait(2.5);
    // The stored total is not capped at the target: 7 + 7 = 14.
    EXPECT_TRUE(game.expectFloat("BronzeFree", 14));
    EXPECT_TRUE(game.expectActive("AchivementUnlockNotification", false));
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", false));
    EXPECT_TRUE(game.expectText("notificationCircleText", "1"));
    EXPECT_EQ(RGF_GlobalConstant::notificationCount, 1);
}

// Timeline from the first report: its notice appears at about 0.1 s and leaves at about 2.1 s,
// when the second takes over until about 4.1 s. The checks fall near 1.9 s, 2.3 s and 4.5 s, clear
// of the changes on both sides.
TEST_F(Achievements, TwoQuickReportsAreShownOneAfterTheOther) {
    game.frames(1);
    // 7 + 2 = 9 stays under the target of 10, so both reports give progress notices and neither
    // unlocks.
    updater().Add("RunwayRegular", 7);  // target 10
    updater().Add("RunwayRegular", 2);
    // Looked at before a frame runs, while both reports are still queued. The keys number the
    // reports from 1 and the container is ordered by key, so begin() is the oldest.
    ASSERT_EQ(updater().dictionaryToQue.size(), 2u);
    EXPECT_EQ(updater().dictionaryToQue.begin()->first, 1);
    EXPECT_EQ(updater().dictionaryToQue.rbegin()->first, 2);
    game.frames(5);
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", false));
    game.frames(2);  // 0.1 s after the first report
    EXPECT_TRUE(game.expectText("AchivementUpdateNotification/descriptionText", "RunwayRegular"));
    EXPECT_TRUE(game.expectText("alreadyPoints", "0"));
    EXPECT_TRUE(game.expectText("addingPoints", "+7"));
    game.wait(1.8);
    EXPECT_TRUE(game.expectText("addingPoints", "+7"));  // still the first, 2 s on screen
    game.wait(0.4);
    // A notice shows the total from before its own report: 0 and +7 for the first, then 7 and +2
    // for the second. Reading the store when the notice appears would give 9 here.
    EXPECT_TRUE(game.expectText("alreadyPoints", "7"));
    EXPECT_TRUE(game.expectText("addingPoints", "+2"));
    game.wait(2.2);
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", false));
}

TEST_F(Achievements, AnUnlockWaitsForTheProgressNoticeOnScreen) {
    game.frames(1);
    updater().Add("RunwayRegular", 2.5f);
    // 2.5 and 7.5 are exact as floats, so the sum is exactly 10 and the test covers a target that
    // is met and not passed.
    updater().Add("RunwayRegular", 7.5f);  // reaches 10: unlocked, queued behind the first
    game.wait(0.2);
    EXPECT_TRUE(game.expectText("addingPoints", "+2.5"));
    EXPECT_TRUE(game.expectActive("AchivementUnlockNotification", false));
    game.wait(2.0);
    EXPECT_TRUE(game.expectActive("AchivementUpdateNotification", false));
    EXPECT_TRUE(game.expectText("AchivementUnlockNotification/descriptionText", "RunwayRegular  is Unlocked"));
}

// The reward is 50 coins, so a balance of 10 becomes 60 and must stay there through a direct call,
// a reopened panel and a restart.
TEST_F(Achievements, ClaimingPaysOnceWhateverIsTappedAndAfterARestart) {
    game.setFloat("BronzeFree", 7);
    game.setInt("TotalCoins", 10);
    openPanel();
    EXPECT_TRUE(game.expectActive("Row 1/claimBtn", true));
    EXPECT_TRUE(game.expectText("Row 1/curentProgress", "7"));
    ASSERT_TRUE(game.tap("Row 1/claimBtn"));
    EXPECT_TRUE(game.expectInt("TotalCoins", 60));
    // The claimed mark has a key of its own, apart from the progress under "BronzeFree". It has to
    // be stored, because nothing held in memory survives restart().
    EXPECT_TRUE(game.expectInt("isBronze Stylist", 1));
    EXPECT_TRUE(game.expectActive("Row 1/claimedImage", true));
    // The icon moves to where the amount was: the amount goes, so the two never overlap.
    EXPECT_TRUE(game.expectActive("Row 1/rewardText", false));
    EXPECT_TRUE(game.expectActive("Row 2/rewardText", true));
    // The claim took the one waiting goal off the badge, and at zero the whole circle hides.
    EXPECT_TRUE(game.expectActive("notificationCircle", false));

    // The button cannot pay again, even when called straight.
    auto* item = game.anyObject("Row 1")->get<AchievementItem>();
    // Calling the handler skips the hidden button, so its own check for an earlier claim has to
    // refuse the payment.
    item->ClaimBtn();
    EXPECT_TRUE(game.expectInt("TotalCoins", 60));
    EXPECT_TRUE(game.expectLog("already claimed"));

    closePanel();
    openPanel();
    EXPECT_TRUE(game.expectActive("Row 1/claimBtn", false));
    EXPECT_TRUE(game.expectActive("Row 1/claimedImage", true));
    EXPECT_TRUE(game.expectActive("Row 1/rewardText", false));
    EXPECT_EQ(game.anyObject("Row 1/achevmenticon")->localPosition, AchievementItem::kClaimedIconAt);

    restart();
    EXPECT_TRUE(game.expectActive("notificationCircle", false));
    openPanel();
    EXPECT_TRUE(game.expectActive("Row 1/claimBtn", false));
    // The row is looked up again because the earlier item pointer belonged to the objects dropped
    // by the reset.
    game.anyObject("Row 1")->get<AchievementItem>()->ClaimBtn();
    EXPECT_TRUE(game.expectInt("TotalCoins", 60));
}

TEST_F(Achievements, TheMoreGoalsHintTurnsThePageLikeTheArrow) {
    openPanel();
    auto* snap = game.anyObject("List")->get<ScrollSnapRect>();
    ASSERT_NE(snap, nullptr);
    // With a single page the hint would have nowhere to turn, so the test stops here.
    ASSERT_GT(snap->pageCount(), 1);
    EXPECT_EQ(snap->currentPage(), 0);
    ASSERT_TRUE(game.tap("SwipeHint"));
    game.wait(1);
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_TRUE(game.expectActive("SwipeHint", false));
}

TEST_F(Achievements, TheArrowsLookDimmedAtTheEndsOfTheGoalsAndStillTap) {
    openPanel();
    auto* snap = game.anyObject("List")->get<ScrollSnapRect>();
    ASSERT_NE(snap, nullptr);
    ASSERT_GT(snap->pageCount(), 1);
    auto alpha = [&](const char* arrow) { return int(game.anyObject(arrow)->get<eng::Image>()->color.a); };
    auto expectArrows = [&](int prev, int next) {
        EXPECT_EQ(alpha("PreviousGoals"), prev);
        EXPECT_EQ(alpha("NextGoals"), next);
    };
    // One dot lit, the page's own.
    auto expectDots = [&](int page) {
        // Builds one character per page, so page 1 of 3 must read ".*.". Comparing whole strings
        // catches a second lit dot as well as a wrong one, and a failure prints the pattern.
        std::string lit, want;
        for (int d = 0; d < snap->pageCount(); ++d) {
            // Dots are named from 1 while pages count from 0.
            lit += game.anyObject("PageDots/Dot " + std::to_string(d + 1))->get<eng::Image>()->sprite == "ui/Star" ? '*' : '.';
            want += d == page ? '*' : '.';
        }
        EXPECT_EQ(lit, want) << "on page " << page;
    };
    const int live = ScrollSnapRect::kArrowLive.a, atEnd = ScrollSnapRect::kArrowAtEnd.a;
    expectArrows(atEnd, live);
    expectDots(0);
    // Page 0 was checked above, so pageCount() - 1 taps end on the last page.
    for (int pg = 1; pg < snap->pageCount(); ++pg) {
        ASSERT_TRUE(game.tap("NextGoals"));
        game.wait(1);
        expectDots(pg);
    }
    EXPECT_EQ(snap->currentPage(), snap->pageCount() - 1);
    expectArrows(live, atEnd);
    // A tap at the end is taken and goes nowhere.
    ASSERT_TRUE(game.tap("NextGoals"));
    game.wait(1);
    EXPECT_EQ(snap->currentPage(), snap->pageCount() - 1);
    expectArrows(live, atEnd);
    expectDots(snap->pageCount() - 1);
    ASSERT_TRUE(game.tap("PreviousGoals"));
    game.wait(1);
    expectDots(snap->pageCount() - 2);
    // With two pages, one step back lands on the first page, where the previous arrow is dimmed,
    // so both arrows are live only with three or more.
    if (snap->pageCount() > 2) expectArrows(live, live);
}

// Two goals have reached their targets and one claimed mark is stored, so the badge shows 2 - 1 =
// 1. Opening the panel twice must not add to it.
TEST_F(Achievements, TheBadgeComesFromTheStoreAfterARestart) {
    game.setFloat("BronzeFree", 7);
    game.setFloat("MatchWinner", 5);  // past its target of 3
    game.setInt("isCrowd Favourite", 1);
    restart();
    EXPECT_TRUE(game.expectText("notificationCircleText", "1"));
    openPanel();
    closePanel();
    openPanel();
    EXPECT_TRUE(game.expectText("notificationCircleText", "1"));
    // Above the target: the target shows and the bar is full.
    EXPECT_TRUE(game.expectText("Row 3/curentProgress", "3"));
    // 5 of 3 would fill the bar to about 1.67 without the clamp.
    EXPECT_FLOAT_EQ(game.anyObject("Row 3/fill")->get<eng::Image>()->fillAmount, 1.0f);
}

TEST_F(Achievements, ReportsAndStoredValuesThatCannotBeTrusted) {
    game.frames(1);
    game.setInt("TotalCoins", 40);
    updater().Add("TotalCoins", 5);  // no goal: must not turn the balance into a float
    EXPECT_TRUE(game.expectInt("TotalCoins", 40));
    EXPECT_TRUE(game.expectLog("\"TotalCoins\", which is no goal"));
    // NaN is turned away before the write, so not even the key appears. Once stored, it would make
    // each later sum NaN too.
    updater().Add("RunwayRegular", NAN);
    EXPECT_FALSE(Prefs::hasKey("RunwayRegular"));

    // Text where a number belongs counts as 0, so the report replaces it with 0 + 1 = 1.
    game.setString("MatchWinner", "lots");
    updater().Add("MatchWinner", 1);
    EXPECT_TRUE(game.expectFloat("MatchWinner", 1));
    EXPECT_TRUE(game.expectLog("stored progress of \"MatchWinner\" is not a number"));
    game.setFloat("CoinCollector", NAN);
    EXPECT_EQ(achievements::StoredProgress("CoinCollector"), 0.0f);
    // A total below zero (no count the game writes) is no progress, and the next report counts from 0.
    for (bool asFloat : {true, false}) {
        // The total may be stored as a float or as an int, and both forms must be caught. Near the
        // lowest float, adding 1 is lost in rounding, so without this rule the goal could not move
        // again.
        if (asFloat) {
            game.setFloat("RunwayRegular", -3.4e38f);
        } else {
            game.setInt("RunwayRegular", -5);
        }
        EXPECT_EQ(achievements::StoredProgress("RunwayRegular"), 0.0f);
        EXPECT_TRUE(game.expectLog("stored progress of \"RunwayRegular\" is below zero"));
    }
    // The int -5 from the last pass is in the store here: counting from 0 gives 1, where adding to
    // it would give -4.
    updater().Add("RunwayRegular", 1);
    EXPECT_TRUE(game.expectFloat("RunwayRegular", 1));
}

// Runs without a game, so it switches logging on and clears old lines itself. Of seven entries one
// survives; of two with the same key, the first is kept.
TEST(AchievementCatalogue, EntriesThatCannotWorkAreLeftOutWithTheirCause) {
    eng::Log::setEnabled(true);
    eng::Log::clear();
    auto j = nlohmann::json::parse(R"({"achievements": [
        {"Key": "Good", "Name": "Good", "RewardPoints": 5, "TargetProgress": 2, "IconComplete": "a/b"},
        {"Key": "Zero", "Name": "Zero", "RewardPoints": 5, "TargetProgress": 0},
        {"Key": "Negative", "Name": "Negative", "RewardPoints": 5, "TargetProgress": -3},
        {"Key": "LevelPlayed", "Name": "Clash", "RewardPoints": 5, "TargetProgress": 1},
        {"Key": "Good", "Name": "Twice", "RewardPoints": 5, "TargetProgress": 1},
        {"Key": "NoReward", "Name": "NoReward", "TargetProgress": 1},
        "not an object"
    ]})");
    auto list = achievements::ParseCatalogue(j);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Key, "Good");
    // An absent icon does not drop the entry: a default picture stands in and the log names it.
    EXPECT_EQ(list[0].IconIncomplete, "ui/Trophy");
    EXPECT_EQ(list[0].IconComplete, "a/b");
    std::string all;
    for (const auto& l : eng::Log::lines()) all += l + "\n";
    for (const char* cause : {"\"Good\" has a missing icon", "\"Zero\" has a target of 0 or less",
                              "\"Negative\" has a target of 0 or less", "\"LevelPlayed\" is a key the game stores",
                              "\"Good\" is in the catalogue twice", "\"NoReward\" has no usable reward",
                              "is not an object"})
        EXPECT_NE(all.find(cause), std::string::npos) << cause;
    // A document without the "achievements" list gives an empty catalogue.
    EXPECT_TRUE(achievements::ParseCatalogue(nlohmann::json::object()).empty());
}

TEST(AchievementFormat, UpToSevenDigitsWithoutTrailingZeros) {
    EXPECT_EQ(achievements::FormatAmount(7), "7");
    EXPECT_EQ(achievements::FormatAmount(2.5f), "2.5");
    EXPECT_EQ(achievements::FormatAmount(1000), "1000");
    // Seven digits go past the usual default of six, which would print 1.23457e+06.
    EXPECT_EQ(achievements::FormatAmount(1234567.0f), "1234567");
}

}  // namespace
