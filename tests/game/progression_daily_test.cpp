// The daily gift: the schedule over the hours since the last claim, the prize texts and coins,
// a stored time that cannot be trusted, the clock re-read on focus, and the small reward panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/automation/TestDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/anim/ParticleSystem.h"
#include "game/effects/LoopEffects.h"
#include "game/progression/DailyRewardsInterface.h"
#include "game/progression/RewardPanels.h"
#include "game/state/Events.h"
#include "game/state/GameManager.h"

namespace {

using namespace std::chrono_literals;
using eng::Prefs;

class Daily : public ::testing::Test {
protected:
    eng::test::HeadlessGame game;
    daily::TimePoint clock = daily::Clock::from_time_t(1'780'000'000);  // mid 2026

    void SetUp() override {
        daily::TimeSource() = [this] { return clock; };
        game.setInt("PrivacyPolicy", 1);  // answered before: the gift is the first pop-up in turn
        ASSERT_TRUE(game.load("MainSelection"));
        game.frames(1);
    }
    void TearDown() override {
        daily::TimeSource() = [] { return daily::Clock::now(); };
    }
    DailyRewards& timer() { return *DailyRewards::_instance; }
    DailyRewardsInterface& window() {
        return *game.anyObject("DailyRewards Window")->get<DailyRewardsInterface>();
    }
    // Moves the device's clock; the game re-reads it when its window comes back to the front.
    void later(daily::Clock::duration d) {
        clock += d;
        eng::Engine::get().app.post(eng::AppEvent::FocusLost);
        game.frames(1);
        eng::Engine::get().app.post(eng::AppEvent::FocusGained);
        game.frames(1);
        ASSERT_TRUE(game.call("DailyRewardsInterface.UpdateUI"));
    }
    void claim() { ASSERT_TRUE(game.call("DailyRewardsInterface.Claim")); }
    // Claims days 1..n, a day apart; the clock then stands at the moment of the last claim.
    void claimDays(int n) {
        for (int d = 1; d <= n; ++d) {
            if (d > 1) later(24h);
            ASSERT_EQ(timer().availableReward, d);
            claim();
            // Hours count from the claim itself, which came a frame after the clock was read.
            clock = *daily::ParseRoundTrip(Prefs::getString("LastRewardTime"));
        }
    }
    // The stored claim moment, within the frames the game ran since the clock was read.
    bool storedNearClock() const {
        auto t = daily::ParseRoundTrip(Prefs::getString("LastRewardTime"));
        return t && *t >= clock && *t - clock < 1s;
    }
    // What the seven day cells show, day 1 first: "C" its claimed mark, "d" dimmed, "o" neither
    // (the prize to claim), "?" both.
    std::string cells() {
        std::string out;
        for (auto* c : window().dailyRewardsUI) {
            const bool claimed = c->ClaimedMark && c->ClaimedMark->activeSelf();
            const bool dim = c->DullImage && c->DullImage->activeSelf();
            out += claimed && dim ? '?' : claimed ? 'C' : dim ? 'd' : 'o';
        }
        return out;
    }
};

// The first claim must change the store, the prize text and the window together. The claim also
// counts as progress for the DailyVisitor goal.
TEST_F(Daily, AFirstVisitOffersDayOneAndClaimingStoresTheClaimWithItsCoins) {
    EXPECT_TRUE(game.expectActive("DailyRewardWindow", true));
    EXPECT_TRUE(game.expectActive("GiftBox/ReadyMarker", true));
    EXPECT_TRUE(game.expectText("textTimeDue", "You can claim your reward!"));
    EXPECT_EQ(window().dailyRewardsUI.size(), 7u);
    claim();
    EXPECT_TRUE(game.expectInt("TotalCoins", 50));
    EXPECT_TRUE(game.expectInt("LastReward", 1));
    EXPECT_TRUE(game.expectInt("daycount", 1));
    EXPECT_TRUE(storedNearClock());
    EXPECT_TRUE(game.expectText("panelReward/Card/textReward", "You Have Received 50 Coins "));
    EXPECT_TRUE(game.expectActive("GiftBox/ReadyMarker", false));
    EXPECT_TRUE(game.expectActive("buttonClose", true));
    EXPECT_TRUE(game.expectFloat("DailyVisitor", 1));
    // The coins burst once; they do not keep streaming over the selection.
    game.wait(2.5);
    EXPECT_FALSE(game.anyObject("ProgressionFx/CoinsParticle")->get<eng::ParticleSystem>()->isAlive());

    // Twice in a row: the second logs the error and pays nothing.
    claim();
    EXPECT_TRUE(game.expectInt("TotalCoins", 50));
    EXPECT_TRUE(game.expectLog("Error! The player is trying to claim the same reward twice."));
}

struct Hours {
    int claimedDays;    // days claimed a day apart before the wait
    int hoursAfter;     // since the last claim
    int available;
    const char* cells;  // what the day cells show (see Daily::cells)
    int dueHours;       // the countdown when nothing is available, -1 when a prize is
};

class DailySchedule : public Daily, public ::testing::WithParamInterface<Hours> {};

TEST_P(DailySchedule, WhatIsDueAfterSoManyHours) {
    const Hours& c = GetParam();
    claimDays(c.claimedDays);
    later(std::chrono::hours(c.hoursAfter));
    EXPECT_EQ(timer().availableReward, c.available) << c.claimedDays << " days, " << c.hoursAfter << " h";
    EXPECT_EQ(cells(), c.cells) << c.claimedDays << " days, " << c.hoursAfter << " h";
    std::string text = game.text("textTimeDue");
    if (c.dueHours < 0) {
        EXPECT_EQ(text, "You can claim your reward!");
    } else {
        // The claim was stored a frame or two after the clock was read.
        auto due = [](auto d) { return "Come back in " + daily::FormatSpan(d) + " for your next reward"; };
        auto h = std::chrono::hours(c.dueHours);
        EXPECT_TRUE(text == due(h) || text == due(h - 1s)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DailySchedule,
                         ::testing::Values(Hours{1, 0, 0, "Cdddddd", 24}, Hours{1, 23, 0, "Cdddddd", 1},
                                           Hours{1, 24, 2, "Coddddd", -1}, Hours{3, 47, 4, "CCCoddd", -1},
                                           Hours{3, 48, 1, "odddddd", -1}, Hours{6, 24, 7, "CCCCCCo", -1},
                                           Hours{7, 0, 0, "CCCCCCC", 24}, Hours{7, 23, 0, "CCCCCCC", 1},
                                           Hours{7, 24, 1, "odddddd", -1}, Hours{7, 30, 1, "odddddd", -1}));

TEST_F(Daily, TheTestingOffsetMovesTheClockAndIsStoredInWholeHours) {
    claim();
    // The offset adds up: 1 hour is too little for day 2, and 1 + 24 = 25 hours is enough. The two
    // claims then pay 50 + 75 = 125.
    ASSERT_TRUE(game.call("DailyRewardsInterface.AdvanceHour"));
    EXPECT_TRUE(game.expectInt("DebugTime", 1));
    EXPECT_EQ(timer().availableReward, 0);
    ASSERT_TRUE(game.call("DailyRewardsInterface.AdvanceDay"));
    EXPECT_TRUE(game.expectInt("DebugTime", 25));
    EXPECT_EQ(timer().availableReward, 2);
    claim();
    EXPECT_TRUE(game.expectInt("TotalCoins", 125));
    // The aids are for testers only.
    EXPECT_TRUE(game.expectActive("panelDebug", false));
    // The reset removes the offset together with the claim, so day 1 is offered again.
    ASSERT_TRUE(game.call("DailyRewardsInterface.ResetRewards"));
    EXPECT_FALSE(Prefs::hasKey("LastReward"));
    EXPECT_FALSE(Prefs::hasKey("DebugTime"));
    EXPECT_EQ(timer().availableReward, 1);
}

TEST_F(Daily, AStoredTimeFarAheadOfTheClockOrUnreadableCountsAsAClaimMadeNow) {
    for (std::string stored : {daily::FormatRoundTrip(clock + 49h), std::string("soon")}) {
        game.setString("LastRewardTime", stored);
        game.setInt("LastReward", 2);
        ASSERT_TRUE(game.call("DailyRewardsInterface.UpdateUI"));
        EXPECT_EQ(timer().availableReward, 0) << stored;
        EXPECT_TRUE(game.expectLog("counting it as a claim made now")) << stored;
        EXPECT_TRUE(storedNearClock()) << stored;
        later(24h);
        EXPECT_EQ(timer().availableReward, 3) << stored;
    }
}

// A clock set back after a claim and forward again must not open the next day early: a claim
// up to 48 hours ahead stands as stored, and the countdown runs to a day after it.
TEST_F(Daily, AClockSetBackAfterAClaimWaitsForTheStoredClaim) {
    claimDays(1);
    const std::string claimed = Prefs::getString("LastRewardTime");
    const daily::TimePoint claimedAt = clock;
    for (auto back : {24h, 47h}) {
        later(-back);
        EXPECT_EQ(timer().availableReward, 0);
        EXPECT_EQ(Prefs::getString("LastRewardTime"), claimed) << "the claim was rewritten";
        // The countdown runs to a day after the stored claim (give or take the frames run).
        auto off = timer().GetTimeDifference() - (claimedAt + 24h - clock);
        EXPECT_LT(std::chrono::abs(off), 1s);
        later(back + 5min);  // the clock put right again
        EXPECT_EQ(timer().availableReward, 0) << "the next day opened 5 minutes after a clock set back " << back.count() << " h";
    }
    later(24h);
    EXPECT_EQ(timer().availableReward, 2);
}

TEST_F(Daily, AClaimStoredInAnotherZoneStillGivesTheRightHours) {
    // 10:00 at +05:00 is 05:00 UTC; the clock reads 06:00 UTC the next day: 25 hours on.
    clock = *daily::ParseRoundTrip("2026-06-02T06:00:00Z");
    // The clock was set directly, so a step of zero hours is used just to make the game read it
    // again.
    later(0h);
    game.setString("LastRewardTime", "2026-06-01T10:00:00.0000000+05:00");
    game.setInt("LastReward", 4);
    ASSERT_TRUE(game.call("DailyRewardsInterface.UpdateUI"));
    EXPECT_EQ(timer().availableReward, 5);
    EXPECT_TRUE(game.expectLog(" Last claim was 25 hours ago."));
    // Two texts for the same moment in different zones must compare equal, and a time written out
    // and read back must keep its full precision.
    EXPECT_EQ(daily::ParseRoundTrip("2026-06-02T01:00:00-05:00"), daily::ParseRoundTrip("2026-06-02T06:00:00Z"));
    EXPECT_EQ(daily::ParseRoundTrip(daily::FormatRoundTrip(clock)), std::optional(clock));
    // Among the refused texts are a thirteenth month, a zone offset that is cut short and a
    // decimal point with no digits after it.
    for (const char* bad : {"", "2026-13-01T00:00:00Z", "2026-06-01T10:00:00+5", "yesterday", "2026-06-01T10:00:00.Z"})
        EXPECT_FALSE(daily::ParseRoundTrip(bad).has_value()) << bad;
}

TEST_F(Daily, AStoredDayOutsideTheSeriesStartsItAgain) {
    // 25 hours would normally open the next day, so it is the stored day 9 alone, outside 1 to 7,
    // that sends the series back to day 1.
    game.setString("LastRewardTime", daily::FormatRoundTrip(clock - 25h));
    game.setInt("LastReward", 9);
    ASSERT_TRUE(game.call("DailyRewardsInterface.UpdateUI"));
    EXPECT_EQ(timer().availableReward, 1);
    EXPECT_TRUE(game.expectLog("Last reward day 9 is not a day of the series"));
}

TEST_F(Daily, AWeekOfClaimsPaysEachDaysPrizeOfTheDataAndTheSeventhOpensThreeMatches) {
    std::ifstream in(std::string(FS_SOURCE_DIR) + "/assets/data/daily_rewards.json");
    const auto prizes = nlohmann::json::parse(in).at("rewards");
    ASSERT_EQ(prizes.size(), 7u);
    int coins = 0;
    for (int d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        if (d > 1) later(24h);
        const auto& prize = prizes[std::size_t(d - 1)];
        claim();
        clock = *daily::ParseRoundTrip(Prefs::getString("LastRewardTime"));
        coins += prize.at("reward").get<int>();
        EXPECT_TRUE(game.expectInt("TotalCoins", coins));
        EXPECT_TRUE(game.expectInt("LastReward", d));
        EXPECT_EQ(game.anyObject("panelReward/Card/imageReward")->get<eng::Image>()->sprite, prize.at("sprite").get<std::string>());
        EXPECT_TRUE(game.expectText("panelReward/Card/textReward",
                                    d < 7 ? "You Have Received " + std::to_string(prize.at("reward").get<int>()) + " " +
                                                prize.at("unit").get<std::string>() + " "
                                          : std::string("Congratulation! You Have Received Your Day 7 Reward ")));
        // The matches the week's last prize opens, by event number, and no others.
        const auto opens = prizes.back().value("opens_matches", nlohmann::json::array());
        ASSERT_FALSE(opens.empty());
        for (const events::Event& e : events::kEvents) {
            const bool opened = std::find(opens.begin(), opens.end(), e.number) != opens.end();
            EXPECT_EQ(Prefs::getInt(e.multiScene), d == 7 && opened ? 1 : 0) << e.multiScene << " on day " << d;
        }
    }
    EXPECT_EQ(cells(), "CCCCCCC") << "the whole week shows claimed until the next day";
}

TEST_F(Daily, ThePrizeHandlerTextsForPrizesTheDataDoesNotHold) {
    timer().rewards[0] = {"Stickers", 0, "ui/Star", {}};
    window().OnClaimPrize(1);
    EXPECT_TRUE(game.expectText("panelReward/Card/textReward", "You Have Received Stickers"));
    EXPECT_TRUE(game.expectLog("Condition Else :You Have Received Stickers"));
    EXPECT_TRUE(game.expectInt("TotalCoins", 0));

    window().OnClaimPrize(8);
    EXPECT_TRUE(game.expectInt("TotalCoins", 0));
    EXPECT_TRUE(game.expectLog("No prize for day 8"));
}

TEST_F(Daily, TheGiftBoxWigglesAndTheClaimPulsesOnlyWhileAPrizeIsReady) {
    game.frames(2);
    auto* wiggle = game.anyObject("GiftBox")->get<ButtonEffect>();
    auto* pulse = game.anyObject("Claim")->get<ScaleObject>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(wiggle->enabled());
    EXPECT_TRUE(wiggle->playing());
    EXPECT_TRUE(pulse->playing());
    claim();
    game.frames(1);
    EXPECT_FALSE(wiggle->enabled());
    EXPECT_FALSE(wiggle->playing());
    // The box must return to its upright angle; stopping in the middle of a swing would leave it
    // tilted.
    EXPECT_FLOAT_EQ(game.anyObject("GiftBox")->localRotation, 0.0f);
}

// The timer outlives the scene that made it, while the window is new on each visit. The claim must
// reach the window now on screen, and a balance of 50 shows that it was paid only once.
TEST_F(Daily, EachModeSelectionBindsItsOwnWindowToTheOneTimer) {
    DailyRewards* first = &timer();
    ASSERT_TRUE(game.load("MainMenu"));
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(1);
    EXPECT_EQ(&timer(), first);
    claim();
    EXPECT_TRUE(game.expectInt("TotalCoins", 50));
    EXPECT_TRUE(game.expectText("panelReward/Card/textReward", "You Have Received 50 Coins "));
}

class RewardPanels : public ::testing::Test {
protected:
    eng::test::HeadlessGame game;
};

TEST_F(RewardPanels, FixedAndDoubleRewardsAndTheSelfHidingPanel) {
    ASSERT_TRUE(game.load("MainMenu"));
    auto* holder = eng::Object::create("Rewards");
    auto* need = eng::Object::create("Needmorecoins", holder);
    // The panel is put together by hand, so its references are set before the first call uses
    // them.
    auto* rewards = holder->add<AddCoinsAsReward_CGF>();
    rewards->Needmorecoins = need;
    rewards->txt = eng::Object::create("txt", holder)->add<eng::Text>();
    rewards->AddCoinsReward();
    rewards->AddCoinsReward();
    // Each call pays a fixed 100. The double reward takes the score of 45 twice, so 200 becomes
    // 290 and the text shows 90.
    EXPECT_TRUE(game.expectInt("TotalCoins", 200));
    EXPECT_FALSE(need->activeSelf());
    GameManager::Instance().Scoring = 45;
    rewards->DoubleREward();
    EXPECT_TRUE(game.expectInt("TotalCoins", 290));
    EXPECT_EQ(rewards->txt->text, "90");

    auto* panel = eng::Object::create("PanelReward");
    // The component is added while the object is inactive, so showing the object is what starts
    // its time. It hides between 1.4 s and 1.6 s later.
    panel->setActive(false);
    panel->add<PanelReward>();
    panel->setActive(true);
    game.wait(1.4);
    EXPECT_TRUE(panel->activeSelf());
    game.wait(0.2);
    EXPECT_FALSE(panel->activeSelf());
}

// Hours are not wrapped at a day, so 30 h does not become 06:00:00. 3723 s is 1 h, 2 min and 3 s,
// and a negative span shows as zero.
TEST(DailyFormat, SpansOfADayOrMoreShowTheirWholeHours) {
    EXPECT_EQ(daily::FormatSpan(1h), "01:00:00");
    EXPECT_EQ(daily::FormatSpan(30h), "30:00:00");
    EXPECT_EQ(daily::FormatSpan(std::chrono::seconds(3723)), "01:02:03");
    EXPECT_EQ(daily::FormatSpan(-5s), "00:00:00");
}

}  // namespace
