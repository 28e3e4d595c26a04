// Whole matches: the hand-in paths, the one verdict per scene, the kept score, the winner
// picture and the payout, and one match per event from the versus panel to the coins.
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/multiplayer/TimesUpPanel.h"
#include "tests/game/multi_fixture.h"

namespace {

// One choice for each of the five make-up flags the rules ask for: skin, blush, lips, eyes and
// hair. EveryEvent appends the whole list to an event's clothes, because a look without full
// make-up is left to chance and could lose.
const std::vector<std::string> kMakeUp = {"SkinToneChange 4", "BlushChange 2", "LipsStickChange 3", "EyeChange 1",
                                          "HairChange 5"};

// Adds the two steps the whole-match tests share: handing in, and running frames until a verdict
// shows. Tests of the drawn result skip both and call SubmittedPanelFunction directly.
class Match : public MultiTest {
protected:
    // Stops right after the submit button, because what follows depends on the match: the early
    // question, the undressed panel or the verdict itself. Each test checks or taps what it
    // expects next. A failed tap ends only this helper; the failure is recorded and the test body
    // goes on.
    void handIn() {
        ASSERT_TRUE(tap("OkBtnClickCameraOn"));
        game.wait(0.5);
        ASSERT_TRUE(tap("Submitbtnclick"));
    }
    // Runs until the verdict screen's next button shows; the seconds it took, or -1.
    double waitForVerdict(DressUp& d, double limit = 10) {
        // Looks before it advances, so a button that is already visible gives 0. With the limit of
        // 10 it looks 601 times, the last one after 600 frames, which returns 10.0. Callers can
        // compare the -1 with a lower bound of 0, or let it fall outside a tolerance.
        for (int f = 0; f <= int(limit * 60); ++f) {
            if (visible(d.matchRoom().NextbtnMultiEvent)) return f / 60.0;
            game.frames(1);
        }
        return -1;
    }
};

// Goes through both answers to the early question. Restyle must return to the grid with nothing
// judged; submit must start a short wait that ends in one verdict.
TEST_F(Match, HandingInEarlyAsksFirstAndTheOpponentHurries) {
    DressUp& d = startMatch("Multi-CollegeEvent");
    dress(d, {"DressChange 2"});
    game.wait(10);
    // With more than 20 seconds left, a count of 3 to 5 after the confirmation can only come from
    // the opponent's time being cut, not from the clock running down during the taps.
    ASSERT_GT(d.matchClock().oppotime, 20);
    handIn();
    EXPECT_TRUE(visible(d.flowRoom().WantToSubmitPanelBeforeTime));
    EXPECT_FALSE(visible(d.matchRoom().SubmittingPanel));
    // The dress passes the dressed check, so the open question is about the remaining time only.
    EXPECT_FALSE(d.matchRoom().Undressed);

    // Keep styling, then hand in for real.
    ASSERT_TRUE(tap("WantToSubmitPanelBeforeTime/Panel/RestyleClicked"));
    EXPECT_FALSE(visible(d.flowRoom().WantToSubmitPanelBeforeTime));
    EXPECT_TRUE(visible(d.flowRoom().MainGrid));
    handIn();
    ASSERT_TRUE(tap("WantToSubmitPanelBeforeTime/Panel/SubmitPanelActive"));
    EXPECT_FALSE(visible(d.flowRoom().WantToSubmitPanelBeforeTime));
    EXPECT_TRUE(visible(d.matchClock().PanelForWait));
    EXPECT_FALSE(visible(d.matchClock().TimerObj));
    EXPECT_TRUE(game.expectLog("time is remaining so wait "));
    EXPECT_GE(d.matchClock().oppotime, 3);
    EXPECT_LE(d.matchClock().oppotime, 5);
    // valurofrr is the index of the chosen opponent. The round icon and the flag must both be read
    // at that one index, or the waiting panel would show a mix of two opponents.
    EXPECT_EQ(sprite(d.matchRoom().WaitOtherIcon),
              d.matchClock().Icon_ArrayRound[std::size_t(d.matchClock().valurofrr)]);
    EXPECT_EQ(sprite(d.matchRoom().WaitOtherFlag),
              d.matchClock().CountryIcon_Array[std::size_t(d.matchClock().valurofrr)]);
    EXPECT_TRUE(d.matchClock().WaitLoading->get<eng::Animator>()->enabled());

    // Read before the wait, because the count falls while frames run. The count is in whole
    // seconds, so the measured time may differ by a partial second: for 4, anything from 2.9 to
    // 5.1 passes. A timeout gives -1, which is out of range even for 3.
    int waitFor = d.matchClock().oppotime;
    double took = waitForVerdict(d);
    EXPECT_NEAR(took, waitFor, 1.1);
    EXPECT_FALSE(visible(d.matchClock().PanelForWait));
    EXPECT_EQ(d.matchRoom().verdicts(), 1);
}

// The lower edge of the cut: a count already as low as 5 must come through the confirmation
// unchanged, and the wait must then last about that long.
TEST_F(Match, AnOpponentWithFiveSecondsLeftKeepsThem) {
    DressUp& d = startMatch("Multi-HighSchoolCasualEvent");
    dress(d, {"TopChange 1", "JeansChange 1"});
    // Goes frame by frame so that it stops on the first frame showing 5; a longer step could spend
    // part of that last stretch. The loop gives up after 70 seconds of frames, and the assertion
    // below catches that case.
    for (int f = 0; f < 70 * 60 && d.matchClock().oppotime != 5; ++f) game.frames(1);
    ASSERT_EQ(d.matchClock().oppotime, 5);
    handIn();
    ASSERT_TRUE(tap("WantToSubmitPanelBeforeTime/Panel/SubmitPanelActive"));
    EXPECT_EQ(d.matchClock().oppotime, 5);
    double took = waitForVerdict(d);
    EXPECT_NEAR(took, 5, 1.1);
}

// The mended fault: with the opponent done before the hand-in, the hand-in gives the verdict
// and the next frame's check must not give it again.
TEST_F(Match, AHandInWithTheOpponentDoneGivesExactlyOneVerdict) {
    DressUp& d = startMatch("Multi-BeachEvent");
    dress(d, {"TopChange 3", "ShoesChange 1"});
    // Sixty-one seconds take the opponent's count to zero without a hand-in. The two assertions
    // make sure the test really starts from a finished opponent.
    game.wait(61);
    ASSERT_TRUE(d.matchClock().Othercheck);
    ASSERT_EQ(d.matchClock().oppotime, 0);
    handIn();
    EXPECT_FALSE(visible(d.flowRoom().WantToSubmitPanelBeforeTime)) << "the opponent is done: no question";
    EXPECT_TRUE(visible(d.matchRoom().NextbtnMultiEvent));
    // A second verdict would draw scores and an outfit again, so the texts and pictures are kept
    // for comparison. They back up the verdict counter: a redraw that did not raise the counter
    // could still show here.
    const std::string mine = d.matchRoom().MyScore->text, other = d.matchRoom().OtherScore->text,
                      dressOfOther = sprite(d.matchRoom().OtherDress), shoesOfOther = sprite(d.matchRoom().OtherShoes);
    // Three seconds give the check that runs on each frame about 180 chances to judge the match a
    // second time.
    game.wait(3);
    EXPECT_EQ(d.matchRoom().verdicts(), 1);
    EXPECT_TRUE(game.expectInt("Multi-BeachPlayed", 1));
    EXPECT_TRUE(game.expectInt("MultiLevelPlayed", 1));
    EXPECT_EQ(d.matchRoom().MyScore->text, mine);
    EXPECT_EQ(d.matchRoom().OtherScore->text, other);
    EXPECT_EQ(sprite(d.matchRoom().OtherDress), dressOfOther);
    EXPECT_EQ(sprite(d.matchRoom().OtherShoes), shoesOfOther);
    EXPECT_FALSE(d.matchClock().mb);
    // Every other road to the verdict is closed as well.
    d.SubmittedPanelFunction();
    // Both calls go straight to the functions, past the buttons, so a hidden panel cannot be what
    // stops them. Neither the verdict count nor the stored play count may move.
    d.SubmitPanelActive();
    EXPECT_EQ(d.matchRoom().verdicts(), 1);
    EXPECT_TRUE(game.expectInt("Multi-BeachPlayed", 1));
}

// Extra time starts the clock again after the time-up panel, which opens one more way to be judged
// twice: by the hand-in and by the clock running out.
TEST_F(Match, AHandInDuringExtraTimeIsJudgedOnce) {
    DressUp& d = startMatch("Multi-PromNightEvent");
    dress(d, {"DressChange 1"});
    ASSERT_TRUE(waitForTimeUp(d));
    d.GetTimeByVideo();
    game.wait(5);
    handIn();
    // The verdict is there straight after the hand-in, with no question to confirm in between.
    EXPECT_TRUE(visible(d.matchRoom().NextbtnMultiEvent));
    // Twenty more seconds let any clock left over from the extra time run on. It may neither judge
    // again nor bring back the time-up panel.
    game.wait(20);
    EXPECT_EQ(d.matchRoom().verdicts(), 1);
    EXPECT_TRUE(game.expectInt("Multi-PromNightPlayed", 1));
    EXPECT_FALSE(visible(d.matchClock().TimesUpPanel));
}

// A refusal must leave the match open: no verdict panel, no submit flag, and a way back to the
// grid. The second hand-in then has to clear the Undressed flag that the first one set.
TEST_F(Match, AnUndressedLookIsRefusedAndMayBeHandedInOnceDressed) {
    DressUp& d = startMatch("Multi-BeachEvent");
    dress(d, {"DressChange 1"});  // a dress alone does not make a beach look
    handIn();
    EXPECT_TRUE(visible(d.matchRoom().UndressedPanel));
    EXPECT_FALSE(visible(d.matchRoom().SubmittingPanel));
    EXPECT_FALSE(d.judgingRoom().SubmitTrue);
    EXPECT_TRUE(d.matchRoom().Undressed);
    ASSERT_TRUE(tap("UndressedPanel/Panel/BackBtnClicked"));
    EXPECT_FALSE(visible(d.matchRoom().UndressedPanel));
    EXPECT_TRUE(visible(d.flowRoom().MainGrid));
    dress(d, {"TopChange 2"});
    // The beach check accepts a top by itself, so adding one is enough to get past the refusal.
    // The early question now appears, as for other dressed looks.
    handIn();
    EXPECT_FALSE(visible(d.matchRoom().UndressedPanel));
    EXPECT_TRUE(visible(d.flowRoom().WantToSubmitPanelBeforeTime));
    EXPECT_FALSE(d.matchRoom().Undressed);
    // Neither a refusal nor a question left open counts as a played match; only the verdict raises
    // this counter.
    EXPECT_TRUE(game.expectInt("Multi-BeachPlayed", 0));
}

// The first hand-in passes the dressed check and is then taken back with restyle. That pass has to
// last until time runs out, since it is what makes the panel's hand-in button usable.
TEST_F(Match, ALookThatPassedTheCheckMayBeHandedInFromTheTimeUpPanel) {
    DressUp& d = startMatch("Multi-FairyDressEvent");
    dress(d, {"TopChange 1", "SkirtChange 2"});
    handIn();
    ASSERT_TRUE(tap("WantToSubmitPanelBeforeTime/Panel/RestyleClicked"));
    ASSERT_TRUE(waitForTimeUp(d));
    auto* handInButton = d.matchClock().TimesUpPanel->child(TimesUpPanel::kHandInChild)->get<eng::Button>();
    EXPECT_TRUE(handInButton->interactable);
    ASSERT_TRUE(tap("TimesUpPanel/SubmitPanelActive"));
    EXPECT_FALSE(visible(d.matchClock().TimesUpPanel));
    EXPECT_TRUE(visible(d.matchRoom().NextbtnMultiEvent));
    // Twelve seconds leave room for a failure panel or a second verdict that would arrive late.
    game.wait(12);
    EXPECT_FALSE(visible(d.matchRoom().FailedPanelOfMulti)) << "a judged look does not fail";
    EXPECT_EQ(d.matchRoom().verdicts(), 1);
    EXPECT_TRUE(game.expectInt("Multi-FairyPlayed", 1));
}

// The kept score: a first counted match stores its score whatever was kept before.
TEST_F(Match, TheKeptScoreIsReplacedWhenThePlayCountIsOne) {
    // Each pair is the play count before the match and the score expected after it. A new 5 meets
    // a kept 9: at counts 0 and 2 the higher 9 stays, at count 1 the lower 5 replaces it. The
    // count that decides is therefore the one stored before this match adds its own.
    const std::pair<int, int> cases[] = {{0, 9}, {1, 5}, {2, 9}};
    for (auto [count, kept] : cases) {
        SCOPED_TRACE(count);
        bool seen = false;
        // The score is drawn, so seeds are tried one after another until a match gives 5, a score
        // only a loss can have. Each try opens the scene again and writes both stored values
        // again, because the try before it has already changed the play count.
        for (std::uint64_t seed = 1; seed < 300 && !seen; ++seed) {
            eng::Random::seed(seed);
            DressUp& d = openMatch("Multi-CollegeEvent");
            eng::Prefs::setInt("Multi-CollegeEventScore", 9);
            eng::Prefs::setInt("Multi-CollegePlayed", count);
            // No hand-in ran the dressed check here, so its result is set by hand before the
            // verdict is called.
            d.matchRoom().Undressed = false;
            d.SubmittedPanelFunction();
            if (d.matchRoom().MyStyleScoreValue != 5) continue;
            seen = true;
            EXPECT_FALSE(d.matchRoom().winingtrue);
            EXPECT_TRUE(game.expectInt("Multi-CollegeEventScore", kept));
            EXPECT_TRUE(game.expectInt("Multi-CollegePlayed", count + 1));
            // A lost match pays as much, but counts no win.
            game.setInt("TotalCoins", 0);
            d.NextbtnClicked();
            EXPECT_GE(d.judgingRoom().Score1, 45);
            EXPECT_TRUE(game.expectInt("TotalCoins", d.judgingRoom().Score1));
            EXPECT_TRUE(game.expectInt("TotalWins", 0));
            EXPECT_TRUE(game.expectInt("Multi-CollegeEventWon", 0));
            // Ratings grow by the score of a won match only, so this loss adds nothing although
            // its 5 was shown.
            EXPECT_TRUE(game.expectInt("TotalRatings", 0));
        }
        // Without this, a case would pass unchecked if no seed gave a 5.
        EXPECT_TRUE(seen);
    }
}

// Over many matches, a dressed look short of the full list wins about 7 in 9, and the
// screen always shows the winner with the higher score.
TEST_F(Match, ALookShortOfTheListWinsByChance) {
    // At 450 matches the allowed band around 7/9 is 297 to 403 wins. Changing the count changes
    // the standard error, so the tolerance below has to be worked out again with it.
    constexpr int kMatches = 450;
    int wins = 0;
    for (int i = 0; i < kMatches; ++i) {
        DressUp& d = openMatch("Multi-CollegeEvent");
        // Dress and skirt count as dressed, but the college list also asks for a jacket, shoes,
        // jewels, a bag, glasses and make-up. The verdict is therefore left to chance.
        dress(d, {"DressChange 1", "SkirtChange 1"});
        d.matchRoom().Undressed = false;
        d.SubmittedPanelFunction();
        int mine = std::stoi(d.matchRoom().MyScore->text), other = std::stoi(d.matchRoom().OtherScore->text);
        // Compares both ways round: a win needs the higher score and a loss must not have it. A
        // tie would count as a loss here, but the drawn score ranges never meet.
        EXPECT_EQ(d.matchRoom().winingtrue, mine > other);
        wins += d.matchRoom().winingtrue ? 1 : 0;
    }
    // Six standard errors (0.118) around 7/9 at this count.
    EXPECT_NEAR(double(wins) / kMatches, 7.0 / 9.0, 0.118);
    // Stored values outlive the reopening of the scene, so the counter reaches 450 only if each
    // match counted exactly once.
    EXPECT_TRUE(game.expectInt("MultiLevelPlayed", kMatches));
}

// The played key is written out because it cannot be built from the scene name:
// Multi-UnicornDressUpEvent counts under MultiUnicornDressUpPlayed. The score and win keys are the
// scene name plus a suffix, and the test builds them.
struct EventMatch {
    const char* scene;
    const char* played;
    std::vector<std::string> look;  // everything the event asks for (make-up added)
};
// GoogleTest finds this function by the argument's type and uses it to name the event in a failure
// message; otherwise it would print the struct's raw bytes.
void PrintTo(const EventMatch& m, std::ostream* os) { *os << m.scene; }

class EveryEvent : public Match, public ::testing::WithParamInterface<EventMatch> {};

TEST_P(EveryEvent, FromTheVersusPanelToThePayout) {
    const EventMatch& m = GetParam();
    DressUp& d = openMatch(m.scene);
    EXPECT_TRUE(visible(d.flowRoom().DescriptionPanel));
    EXPECT_TRUE(game.expectLog("MultiPanle"));
    // The start button stays hidden while the search for an opponent runs, and must be there once
    // kSearchDone seconds have passed.
    EXPECT_FALSE(visible(d.matchClock().Startbtn));
    EXPECT_FALSE(d.matchClock().MyId->text.empty());
    game.wait(kSearchDone);
    EXPECT_TRUE(visible(d.matchClock().Startbtn));
    // The search has settled on an index by now. The same index picks the opponent's icon on the
    // verdict screen further down, so a new choice in between would show there.
    EXPECT_EQ(d.matchClock().Id->text, d.matchClock().Id_Array[std::size_t(d.matchClock().valurofrr)]);
    ASSERT_TRUE(tap("Startbtn"));
    game.wait(1);
    EXPECT_TRUE(visible(d.flowRoom().MainGrid));
    EXPECT_TRUE(visible(d.matchClock().TimerObj));

    std::vector<std::string> look = m.look;
    look.insert(look.end(), kMakeUp.begin(), kMakeUp.end());
    dress(d, look);
    handIn();
    ASSERT_TRUE(tap("WantToSubmitPanelBeforeTime/Panel/SubmitPanelActive"));
    EXPECT_TRUE(visible(d.matchClock().PanelForWait));
    // The opponent's cut time is at most 5 seconds, so a limit of 7 is enough; a timeout gives -1
    // and fails the assertion.
    ASSERT_GE(waitForVerdict(d, 7), 0);

    // Everything asked for: a sure win, 8 or 9 against 6.
    EXPECT_TRUE(game.expectLog("Congraulations"));
    EXPECT_TRUE(d.matchRoom().winingtrue);
    EXPECT_TRUE(d.matchRoom().MyStyleScoreValue == 8 || d.matchRoom().MyStyleScoreValue == 9)
        << d.matchRoom().MyStyleScoreValue;
    EXPECT_EQ(d.matchRoom().OtherStyleScoreValue, 6);
    EXPECT_EQ(d.matchRoom().MyScore->text, std::to_string(d.matchRoom().MyStyleScoreValue));
    EXPECT_TRUE(game.expectText("SubmittingPanel/OtherScore", "6"));
    EXPECT_TRUE(game.expectInt(m.played, 1));
    EXPECT_TRUE(game.expectInt("MultiLevelPlayed", 1));
    EXPECT_TRUE(game.expectInt(std::string(m.scene) + "Score", d.matchRoom().MyStyleScoreValue));
    EXPECT_TRUE(visible(d.matchRoom().OtherCharacter));
    ASSERT_NE(d.judgingRoom().TempChar, nullptr);
    // The player's own figure is moved under the first child of the verdict panel and scaled down
    // there, so both the new parent and the scale are checked.
    EXPECT_EQ(d.judgingRoom().TempChar->parent(), d.matchRoom().SubmittingPanel->child(0));
    EXPECT_FLOAT_EQ(d.judgingRoom().TempChar->localScale.x, 0.8478057f);
    EXPECT_EQ(sprite(&d.matchRoom().OtherIcon->obj()),
              d.matchClock().Icon_ArrayRound[std::size_t(d.matchClock().valurofrr)]);
    EXPECT_EQ(sprite(&d.matchRoom().MyIcon->obj()), d.matchRoom().MyIcon_ArrayRound[0]);

    // The winner picture comes with a delay: it is hidden when the verdict appears and shown 1.25
    // seconds later. By then the bars have filled to a tenth of the score, so 8 gives 0.8 and the
    // opponent's 6 gives 0.6.
    EXPECT_FALSE(visible(d.matchRoom().YouWinningImg));
    game.wait(1.25);
    EXPECT_TRUE(visible(d.matchRoom().YouWinningImg));
    EXPECT_FALSE(visible(d.matchRoom().OtherWinnerImg));
    EXPECT_NEAR(d.matchRoom().MyBar->fillAmount, d.matchRoom().MyStyleScoreValue / 10.0f, 1e-4);
    EXPECT_NEAR(d.matchRoom().OtherBar->fillAmount, 0.6f, 1e-4);

    ASSERT_TRUE(tap("NextbtnMultiEvent"));
    EXPECT_TRUE(visible(d.judgingRoom().Congo));
    EXPECT_FALSE(visible(d.matchRoom().SubmittingPanel));
    int coins = d.judgingRoom().Score1;
    EXPECT_GE(coins, 45);
    EXPECT_LE(coins, 87);
    EXPECT_EQ(coins % 3, 0);
    EXPECT_TRUE(game.expectInt("TotalCoins", coins));
    EXPECT_TRUE(game.expectInt("EarnedCoinsMulti", coins));
    // Match coins go into the total and into the multiplayer earnings, and must stay out of the
    // other earnings counter.
    EXPECT_TRUE(game.expectInt("EarnedCoins", 0));
    EXPECT_TRUE(game.expectInt("TotalWins", 1));
    EXPECT_TRUE(game.expectInt(std::string(m.scene) + "Won", 1)) << "the event's own count of wins";
    EXPECT_TRUE(game.expectInt("TotalRatings", d.matchRoom().MyStyleScoreValue));
    EXPECT_EQ(GameManager::Instance().Scoring, coins);
    EXPECT_TRUE(game.expectText("EarningCoins", std::to_string(coins)));
    EXPECT_TRUE(game.expectText("StyleScoreTxt", std::to_string(d.matchRoom().MyStyleScoreValue)));
    EXPECT_TRUE(game.expectLog("PlayerPref coins wala = " + std::to_string(coins)));
    // Paid once.
    d.NextbtnClicked();
    EXPECT_TRUE(game.expectInt("TotalCoins", coins));
    EXPECT_TRUE(game.expectInt(std::string(m.scene) + "Won", 1));

    ASSERT_TRUE(tap("Congo/Card/GoToMultiEventsSelection"));
    game.frames(1);
    EXPECT_TRUE(game.expectScene("Loading"));
}

const std::vector<std::string> kJewels = {"NecklaceChange 1", "BracletChange 2", "EaringChange 3"};
// Takes the first list by value, so the append works on a copy and kJewels can be reused for each
// event.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each look has to cover its event's complete list, since the test expects a certain win. The
// casual event names its bracelet and earrings itself instead of using kJewels, because it does
// not ask for a necklace. A new required item in the rules needs a matching entry here.
INSTANTIATE_TEST_SUITE_P(
    Matches, EveryEvent,
    ::testing::Values(
        EventMatch{"Multi-HighSchoolDressEvent", "Multi-HighSchoolPlayed",
                   with({"DressChange 2", "SkirtChange 1", "TiesChange 1", "ShoesChange 1", "BagsChange 1",
                         "CrownChange 1", "GlassesChange 1"},
                        kJewels)},
        EventMatch{"Multi-HighSchoolCasualEvent", "Multi-HighSchoolCasualPlayed",
                   {"DressChange 1", "SkirtChange 2", "JacketChange 1", "ShoesChange 2", "BracletChange 1",
                    "EaringChange 1", "BagsChange 2", "CrownChange 2", "GlassesChange 2"}},
        EventMatch{"Multi-PromNightEvent", "Multi-PromNightPlayed",
                   with({"DressChange 3", "JeansChange 1", "ShoesChange 1", "BagsChange 1", "CrownChange 1",
                         "SticksChange 2", "GlassesChange 1"},
                        kJewels)},
        EventMatch{"Multi-CollegeEvent", "Multi-CollegePlayed",
                   with({"DressChange 1", "SkirtChange 1", "JacketChange 3", "ShoesChange 1", "BagsChange 1",
                         "GlassesChange 1"},
                        kJewels)},
        EventMatch{"Multi-BeachEvent", "Multi-BeachPlayed", with({"TopChange 1", "ShoesChange 1"}, kJewels)},
        EventMatch{"Multi-FairyDressEvent", "Multi-FairyPlayed",
                   with({"DressChange 4", "WingsChange 1", "ShoesChange 1", "CrownChange 1", "BagsChange 1",
                         "SticksChange 1"},
                        kJewels)},
        EventMatch{"Multi-UnicornDressUpEvent", "MultiUnicornDressUpPlayed",
                   with({"DressChange 1", "SkirtChange 1", "ShoesChange 1", "BagsChange 1", "CrownChange 1",
                         "WingsChange 2", "GlassesChange 1"},
                        kJewels)},
        EventMatch{"Multi-ShoppingDressUpEvent", "Multi-ShoppingPlayed",
                   with({"DressChange 1", "JeansChange 1", "JacketChange 1", "SticksChange 1", "ShoesChange 1",
                         "BagsChange 1", "CrownChange 1", "GlassesChange 1"},
                        kJewels)}));

}  // namespace
