// Both clocks of a match: the versus panel and the search, the player's 122 seconds, extra
// time bought or earned, the time-up panel that fails the play once, the opponent's clock.
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/multiplayer/TimesUpPanel.h"
#include "tests/game/multi_fixture.h"

namespace {

// Uses the match helpers as they are: openMatch stops at the versus panel, startMatch returns once
// the clocks run.
class Clocks : public MultiTest {};

// Counts the log lines containing the text anywhere, for tests where once and twice must be told
// apart.
int logged(const std::string& text) {
    int n = 0;
    for (auto& l : eng::Log::lines()) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
}

TEST_F(Clocks, TheSearchShowsEightCandidatesAndSettlesOnOneOfFourteen) {
    DressUp& d = openMatch("Multi-PromNightEvent");
    std::vector<std::string> shown;
    int firstFrame = -1, settledFrame = -1;
    // Samples frame by frame for at most 240 frames, 4 s, and ends when the start button shows,
    // which marks the search as settled.
    for (int f = 1; f <= 240 && settledFrame < 0; ++f) {
        game.frames(1);
        std::string id = d.matchClock().Id->text;
        // Records an id only when it differs from the last one, so a candidate that stays for
        // several frames is listed once.
        if (!id.empty() && (shown.empty() || shown.back() != id)) shown.push_back(id);
        if (firstFrame < 0 && !id.empty()) firstFrame = f;
        if (visible(d.matchClock().Startbtn)) settledFrame = f;
    }
    // The list can be longer than eight: the settled rival adds a ninth entry when its id differs
    // from the eighth candidate.
    ASSERT_GE(shown.size(), 8u);
    // The candidates run through the id list in order from its start; only the final pick is free
    // to be any of the fourteen.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shown[std::size_t(i)], d.matchClock().Id_Array[std::size_t(i)]);
    EXPECT_EQ(shown.back(), d.matchClock().Id_Array[std::size_t(d.matchClock().valurofrr)]);
    EXPECT_GE(d.matchClock().valurofrr, 0);
    EXPECT_LT(d.matchClock().valurofrr, 14);
    // One candidate every 0.1 s: the settling comes 0.8 s after the first candidate.
    EXPECT_NEAR((settledFrame - firstFrame) / 60.0, 0.8, 1.5 / 60);
    EXPECT_TRUE(visible(d.matchClock().Connecting->child(2)));
    EXPECT_FALSE(visible(d.matchClock().Connecting->child(1)));
    EXPECT_FALSE(visible(d.matchClock().Connecting->child(0)));
    // One index, valurofrr, selects the id, icon, flag and round icon, so these arrays must keep
    // the same order.
    EXPECT_EQ(sprite(&d.matchClock().Icon->obj()), d.matchClock().Icons_Array[std::size_t(d.matchClock().valurofrr)]);
    EXPECT_EQ(sprite(&d.matchClock().countryIcon->obj()),
              d.matchClock().CountryIcon_Array[std::size_t(d.matchClock().valurofrr)]);
    EXPECT_TRUE(visible(d.matchClock().SceneOtherIcon));
    EXPECT_EQ(sprite(d.matchClock().SceneOtherIcon),
              d.matchClock().Icon_ArrayRound[std::size_t(d.matchClock().valurofrr)]);
    EXPECT_EQ(sprite(d.matchClock().SceneFlagIcon),
              d.matchClock().CountryIcon_Array[std::size_t(d.matchClock().valurofrr)]);
    EXPECT_TRUE(d.matchClock().LoadingAnim->get<eng::Animator>()->enabled());
    EXPECT_TRUE(d.matchClock().OtherBackbgImage->enabled());
    EXPECT_NE(sprite(&d.matchClock().OtherBackbgImage->obj()), d.matchClock().OtherBackbg[0])
        << "the card is drawn from 1 to 13";
}

TEST_F(Clocks, TheVersusPanelSlidesInShowingThePlayersPicture) {
    game.setInt("PicTrue", 1);
    game.setInt("PicNo", 4);
    DressUp& d = openMatch("Multi-HighSchoolCasualEvent");
    auto* panel = MultiDescriptionPanel::live();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(game.expectLog("MultiPanle checked"));
    // Picture numbers start at 1, so the stored 4 shows the entry at index 3.
    EXPECT_EQ(sprite(&d.matchRoom().MyPhoto->obj()), d.matchRoom().MyProfilePhotos[3]);
    EXPECT_TRUE(visible(&d.matchRoom().MyPhoto->obj()));
    EXPECT_FALSE(d.matchRoom().MyDefaultPhoto->obj().activeSelf());
    EXPECT_EQ(panel->MyBar->fillAmount, 0);
    EXPECT_FALSE(visible(d.matchClock().Startbtn)) << "no rival yet";
    // Long enough for the entrance to end and the search to begin, but short of kSearchDone, when
    // the rival is settled.
    game.wait(2.05);
    // The positions are compared exactly, so the slide has to finish on its target values and not
    // merely close to them.
    auto at = [](eng::Object* o) { return std::pair{o->localPosition.x, o->localPosition.y}; };
    EXPECT_EQ(at(panel->MyPanel), (std::pair{-270.0f, -116.0f}));
    EXPECT_EQ(at(panel->MyPanel->child(1)), (std::pair{-2.0f, -173.0f}));
    EXPECT_EQ(at(panel->MyPanel->child(2)), (std::pair{8.0f, -258.0f}));
    EXPECT_EQ(at(panel->OtherPanel), (std::pair{272.0f, -118.0f}));
    EXPECT_EQ(at(panel->OtherPanel->child(1)), (std::pair{-1.0f, -171.0f}));
    EXPECT_EQ(at(panel->OtherPanel->child(2)), (std::pair{-10.0f, -252.0f}));
    EXPECT_EQ(at(panel->Vrs), (std::pair{0.0f, -149.0f}));
    EXPECT_FALSE(GameManager::Instance().DescriptionBool) << "the search has been started";

    // Without a chosen picture the first one shows.
    game.setInt("PicTrue", 0);
    // The scene is opened again because the new setting has to be picked up by a fresh match.
    DressUp& e = openMatch("Multi-HighSchoolCasualEvent");
    EXPECT_EQ(sprite(&e.matchRoom().MyPhoto->obj()), e.matchRoom().MyProfilePhotos[0]);
}

// One row gives the number of decided matches, the expected fill of the player's bar and the range
// for the rival's.
struct BarCase {
    int decided;
    float mine, otherLow, otherHigh;
};

TEST_F(Clocks, LevelBarsFollowTheDecidedMatches) {
    // The player's bar is the decided matches out of 7, with 0.05 for none. After 3 it is about
    // 0.429 and the rival's lies 0.1 to 0.2 above it; at 7 it is full, and the rival's may be
    // anywhere from 0.1 to 0.9.
    const BarCase cases[] = {{0, 0.05f, 0.1f, 0.2f}, {3, 3 / 7.0f, 3 / 7.0f + 0.1f, 3 / 7.0f + 0.2f}, {7, 1, 0.1f, 0.9f}};
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.decided);
        eng::Prefs::setInt(keys::MultiLevelPlayed, c.decided);
        openMatch("Multi-CollegeEvent");
        game.wait(kSearchDone + 1.1);
        auto* panel = MultiDescriptionPanel::live();
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(panel->MyBar->fillAmount, c.mine, 1e-4);
        EXPECT_NEAR(panel->OtherBar->fillAmount, panel->OtherVlue, 1e-4);
        // The rival's value is random, so it is checked against its range, with a little slack for
        // float rounding.
        EXPECT_GE(panel->OtherVlue, c.otherLow - 1e-5);
        EXPECT_LE(panel->OtherVlue, c.otherHigh + 1e-5);
        EXPECT_TRUE(game.expectLog("OTHER VALUE"));
    }
}

TEST_F(Clocks, ReopeningTheVersusPanelReplaysItsEntranceButSearchesOnce) {
    DressUp& d = openMatch("Multi-BeachEvent");
    game.wait(kSearchDone);
    int chosen = d.matchClock().valurofrr;
    ASSERT_TRUE(tap("Startbtn"));
    game.wait(1);
    // Reopening plays the entrance again, hence two entrance lines in the log. The rival's value
    // is logged once and the chosen index stays the same, because the search is not repeated.
    ASSERT_TRUE(tap("DescriptionOpen"));
    game.wait(3);
    EXPECT_EQ(logged("MultiPanle checked"), 2);
    EXPECT_EQ(logged("OTHER VALUE"), 1);
    EXPECT_EQ(d.matchClock().valurofrr, chosen);
    EXPECT_TRUE(visible(d.matchClock().Startbtn));
    ASSERT_TRUE(tap("Startbtn"));
    game.wait(1);
    EXPECT_FALSE(visible(d.flowRoom().DescriptionPanel));
}

TEST_F(Clocks, ThePlayerHas122SecondsFrom0160) {
    DressUp& d = startMatch("Multi-HighSchoolDressEvent");
    // The waits add up: readings are taken at 0.5, 1.5, 60.5, 61.5 and 121.5 s. The half second
    // keeps them away from the moment the display changes. Each minute part runs from 60 down to
    // 00, which is 61 readings, and two of them make the 122 seconds.
    const std::pair<double, const char*> readings[] = {
        {0.5, "01:60"}, {1, "01:59"}, {59, "01:00"}, {1, "00:60"}, {60, "00:00"}};
    for (auto& [after, reads] : readings) {
        game.wait(after);
        EXPECT_EQ(clock(), reads);
    }
    EXPECT_FALSE(visible(d.matchClock().TimesUpPanel));
    // At 122.5 s the last second has passed; 00:00 was shown for a full second before the panel
    // opened.
    game.wait(1);
    EXPECT_TRUE(visible(d.matchClock().TimesUpPanel));
    EXPECT_EQ(clock(), "00:00");
    EXPECT_FALSE(d.matchClock().mb);
    EXPECT_TRUE(game.expectText("TimesUpPanel/sec", "10"));
}

TEST_F(Clocks, APausedGameClockHoldsBothClocks) {
    DressUp& d = startMatch("Multi-FairyDressEvent");
    game.wait(10.5);
    std::string at = clock();
    int opponent = d.matchClock().oppotime;
    ASSERT_TRUE(tap("Homebtn"));  // the exit question stops the game clock
    // A minute of frames with the time scale at 0 must leave both clocks untouched.
    game.wait(60);
    EXPECT_EQ(eng::Engine::get().clock.timeScale, 0);
    EXPECT_EQ(clock(), at);
    EXPECT_EQ(d.matchClock().oppotime, opponent);
    ASSERT_TRUE(tap("HomeExitPanel/Card/HidePanel"));
    game.wait(1);
    EXPECT_NE(clock(), at);
    // Exactly one second is taken off after resuming, so the minute spent paused is not caught up.
    EXPECT_EQ(d.matchClock().oppotime, opponent - 1);
}

TEST_F(Clocks, ExtraTimeCosts300CoinsAndRunsTwentyOneSeconds) {
    DressUp& d = startMatch("Multi-CollegeEvent");
    ASSERT_TRUE(waitForTimeUp(d));
    // One coin short: the purchase is refused, the coins stay and the panel remains open.
    game.setInt("TotalCoins", 299);
    ASSERT_TRUE(tap("TimesUpPanel/GetMoreTimes"));
    EXPECT_TRUE(game.expectInt("TotalCoins", 299));
    EXPECT_TRUE(visible(d.matchClock().TimesUpPanel));
    EXPECT_FALSE(d.matchClock().AlreadyGetTime);

    game.setInt("TotalCoins", 300);
    ASSERT_TRUE(tap("TimesUpPanel/GetMoreTimes"));
    EXPECT_TRUE(game.expectInt("TotalCoins", 0));
    EXPECT_FALSE(visible(d.matchClock().TimesUpPanel));
    EXPECT_TRUE(d.matchClock().AlreadyGetTime);
    game.frames(1);
    // The display counts 20 down to 00, which is 21 readings of one second, so the panel returns
    // between 20.5 and 21.5 s.
    EXPECT_EQ(clock(), "00:20");
    game.wait(20.5);
    EXPECT_EQ(clock(), "00:00");
    EXPECT_FALSE(visible(d.matchClock().TimesUpPanel));
    game.wait(1);
    EXPECT_TRUE(visible(d.matchClock().TimesUpPanel)) << "the extra time is over";
    // The panel starts its own countdown from 10 again whenever it opens.
    EXPECT_TRUE(game.expectText("TimesUpPanel/sec", "10"));

    // Shown anew, the panel sells time again; a reward earned by a video is the same time, free.
    d.GetTimeByVideo();
    EXPECT_FALSE(visible(d.matchClock().TimesUpPanel));
    EXPECT_TRUE(game.expectInt("TotalCoins", 0));
    game.frames(1);
    EXPECT_EQ(clock(), "00:20");
    // Not while the panel is closed: nothing is sold or given then.
    game.setInt("TotalCoins", 900);
    // The time-up panel was closed by the reward just given, so both calls must be refused and the
    // 900 coins kept.
    d.GetMoreTimes();
    d.GetTimeByVideo();
    EXPECT_TRUE(game.expectInt("TotalCoins", 900));
    EXPECT_TRUE(game.expectLog("GetTimeByVideo: the time-up panel is not open"));
}

TEST_F(Clocks, TheTimeUpPanelFailsThePlayOnce) {
    DressUp& d = startMatch("Multi-ShoppingDressUpEvent");
    ASSERT_TRUE(waitForTimeUp(d));
    // An undressed look cannot be handed in from the panel.
    auto* handIn = d.matchClock().TimesUpPanel->child(TimesUpPanel::kHandInChild)->get<eng::Button>();
    ASSERT_NE(handIn, nullptr);
    EXPECT_FALSE(handIn->interactable);
    // The half second again avoids the change itself: 9.5 s in, the panel shows 01, and one second
    // later it has closed and the failed panel is open.
    game.wait(9.5);
    EXPECT_TRUE(visible(d.matchClock().TimesUpPanel));
    EXPECT_TRUE(game.expectText("TimesUpPanel/sec", "01"));
    game.wait(1);
    EXPECT_FALSE(visible(d.matchClock().TimesUpPanel));
    EXPECT_TRUE(visible(d.matchRoom().FailedPanelOfMulti));
    EXPECT_FALSE(visible(d.flowRoom().WantToSubmitPanelBeforeTime));

    // Shown again, it counts down to 00 and does nothing more.
    d.matchRoom().FailedPanelOfMulti->setActive(false);
    // Opened by hand in the same match. The play has already failed once, so the countdown may run
    // out but must not open the failed panel again.
    d.matchClock().TimesUpPanel->setActive(true);
    game.wait(11);
    EXPECT_TRUE(visible(d.matchClock().TimesUpPanel));
    EXPECT_TRUE(game.expectText("TimesUpPanel/sec", "00"));
    EXPECT_FALSE(visible(d.matchRoom().FailedPanelOfMulti));
    // Its buttons lead out of the scene.
    d.matchClock().TimesUpPanel->setActive(false);
    d.matchRoom().FailedPanelOfMulti->setActive(true);
    ASSERT_TRUE(tap("FailedPanelOfMulti/Panel/GoToMultiEventsSelection"));
    game.frames(1);
    // The button leads through the loading scene, with the real destination kept in ScenetoLoad.
    EXPECT_TRUE(game.expectScene("Loading"));
    EXPECT_EQ(GameManager::Instance().ScenetoLoad, "SelectionMultiEvents");
}

TEST_F(Clocks, TheOpponentIsDoneAfter40To59Seconds) {
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        // Seeded before the match opens, so the opponent's time is drawn the same way on each run.
        eng::Random::seed(std::uint64_t(seed));
        DressUp& d = startMatch("Multi-UnicornDressUpEvent");
        EXPECT_GE(d.matchClock().oppotime, 40);
        EXPECT_LE(d.matchClock().oppotime, 59);
        int zeroAt = -1, doneAt = -1;
        // The longest case is 59 s plus the final second, 60 s in total; 62 s leaves room without
        // letting a clock that hangs run forever.
        for (int f = 1; f <= 62 * 60 && doneAt < 0; ++f) {
            game.frames(1);
            if (zeroAt < 0 && d.matchClock().oppotime == 0) zeroAt = f;
            if (d.matchClock().Othercheck) doneAt = f;
        }
        // doneAt is still -1 if the opponent did not finish within the limit.
        ASSERT_GT(doneAt, 0);
        EXPECT_GE(zeroAt, 40 * 60 - 2);
        EXPECT_LE(zeroAt, 59 * 60 + 2);
        // The opponent is done one second after the counter reaches 0, just as the player's clock
        // shows 00:00 for a second. For a draw of 40 that is zero near frame 2400 and done near
        // 2460.
        EXPECT_NEAR(doneAt - zeroAt, 60, 2);
        EXPECT_FALSE(visible(d.matchClock().LoadingAnim));
        EXPECT_TRUE(visible(d.matchClock().SceneOtherIcon->child(2)));
        EXPECT_TRUE(d.matchClock().WaitTick->activeSelf());
        EXPECT_FALSE(d.matchClock().WaitLoading->activeSelf());
    }
}

}  // namespace
