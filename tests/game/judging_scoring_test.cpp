/*
 * Plays dress-up scenes through to their result panel and checks what the judging leaves behind:
 * the scores on the panel, the coins and statistics in the stored preferences, title tags,
 * completion markers and pop-up flags. A typical test presets some stored values, calls judge to
 * open a scene, set the look and hand it in, then compares the store with the scores in
 * judgingRoom. Scores are drawn at random, so tests check ranges or reuse the drawn value. The
 * stored values carry over between plays within one test, and the tests that judge several scenes
 * in a row build on that.
 */
#include "engine/core/Ops.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "tests/game/dressup_fixture.h"

namespace {

using eng::Prefs;

class Scoring : public DressUpTest {
protected:
    // These are the wanted outcomes, not garments; dress turns them into flags.
    enum class Look { High, Medium, Fail };
    // Dresses the look by its flags (the judging reads only those) and hands it in.
    DressUp& judge(const std::string& scene, Look look) {
        // The scene is opened anew on each call, so a reference from an earlier call should not be
        // used after the next one.
        DressUp& d = openDressing(scene);
        dress(d, look);
        handIn();
        return d;
    }
    // High sets top, skirt, bracelet and lips, the "TSbl" look of the rules test; Medium sets only
    // top and skirt, "TS"; Fail sets none of the four. These classes hold under all three rules,
    // so the same Look works in any event scene. All four flags are written each time, which lets
    // a second call replace an earlier look.
    static void dress(DressUp& d, Look look) {
        d.wardrobeRoom().Toptrue = look != Look::Fail;
        d.wardrobeRoom().Skirttrue = look != Look::Fail;
        d.wardrobeRoom().BracletCheck = d.wardrobeRoom().LipsCheck = look == Look::High;
    }
    // Handing in takes two taps, the full-look view first and then the confirmation. The waits let
    // the view change and the judging finish, so that callers can read scores and panels straight
    // away.
    void handIn() {
        EXPECT_TRUE(tap("OkBtnClickCameraOn"));
        game.wait(0.5);
        EXPECT_TRUE(tap("DoneBtn"));
        game.wait(1.3);
    }
};

// The preset amounts are not zero, so adding can be told from overwriting: a drawn score of 60
// must leave 160 total coins and 80 earned ones.
TEST_F(Scoring, APassingLookPaysCoinsAndStatisticsIntoTheStore) {
    Prefs::setInt("TotalCoins", 100);
    Prefs::setInt("EarnedCoins", 20);
    Prefs::setInt("TotalFreeModeRatings", 3);
    DressUp& d = judge("BeachEvent", Look::High);
    ASSERT_TRUE(visible(d.judgingRoom().Congo));
    // Coins for a high look are multiples of three from 54 to 87, that is 3 x 18 to 3 x 29.
    EXPECT_EQ(d.judgingRoom().Score1 % 3, 0);
    EXPECT_GE(d.judgingRoom().Score1, 54);
    EXPECT_LE(d.judgingRoom().Score1, 87);
    EXPECT_GE(d.judgingRoom().StyleScore, 8);
    EXPECT_LE(d.judgingRoom().StyleScore, 9);
    EXPECT_EQ(stored("TotalCoins"), 100 + d.judgingRoom().Score1);
    EXPECT_EQ(stored("EarnedCoins"), 20 + d.judgingRoom().Score1);
    EXPECT_EQ(stored("TotalFreeModeRatings"), 3 + d.judgingRoom().StyleScore);
    EXPECT_EQ(stored("LevelPlayed"), 1);
    EXPECT_EQ(stored("Multi-BeachEvent"), 1);
    EXPECT_EQ(stored("BeachLevelPlayed"), 1);
    EXPECT_EQ(GameManager::Instance().Scoring, d.judgingRoom().Score1) << "the double-coins basis";
    EXPECT_EQ(d.judgingRoom().EarningCoins->text, std::to_string(d.judgingRoom().Score1));
    EXPECT_EQ(d.judgingRoom().Score1Text->text, std::to_string(d.judgingRoom().Score1));
    EXPECT_EQ(d.judgingRoom().StyleScoreTxt->text, std::to_string(d.judgingRoom().StyleScore));
    EXPECT_TRUE(eng::Log::contains("PlayerPref coins wala = " + std::to_string(100 + d.judgingRoom().Score1)));
    // One judged look brings this counter to 20; a second one in the same open scene brings it to
    // 40, as the test of dressing again shows.
    EXPECT_EQ(d.judgingRoom().countscoring, 20);
    EXPECT_EQ(sprite(d.judgingRoom().TempChar->findChild("Top")), sprite(d.wardrobeRoom().Top))
        << "the panel shows the dressed character";
}

TEST_F(Scoring, AMediumLookScoresFourToSix) {
    for (int seed = 1; seed <= 6; ++seed) {
        // Seeded before the scene opens, so each round draws a repeatable sequence and the range
        // is tried on six of them.
        eng::Random::seed(std::uint64_t(seed));
        DressUp& d = judge("CollegeEvent", Look::Medium);
        EXPECT_GE(d.judgingRoom().StyleScore, 4);
        EXPECT_LE(d.judgingRoom().StyleScore, 6);
        EXPECT_TRUE(visible(d.judgingRoom().Congo));
    }
}

TEST_F(Scoring, AFailedLookCountsItsCoinsAsEarnedButNotInTheBalance) {
    Prefs::setInt("TotalCoins", 100);
    DressUp& d = judge("CollegeEvent", Look::Fail);
    ASSERT_TRUE(visible(d.judgingRoom().FailedPanel));
    EXPECT_FALSE(visible(d.judgingRoom().Congo));
    EXPECT_GE(d.judgingRoom().Score1, 10);
    EXPECT_LE(d.judgingRoom().Score1, 17);
    // The balance stays as preset while the coins are still added to the earned total, so the two
    // stored amounts move apart after a failure.
    EXPECT_EQ(stored("TotalCoins"), 100);
    EXPECT_EQ(stored("EarnedCoins"), d.judgingRoom().Score1);
    EXPECT_EQ(stored("LevelPlayed"), 0);
    EXPECT_EQ(stored("CollegeLevelPlayed"), 0);
    EXPECT_EQ(stored("Multi-CollegeEvent"), 0);
    EXPECT_EQ(Prefs::getString("Tagname"), "");
    EXPECT_EQ(GameManager::Instance().Scoring, d.judgingRoom().Score1) << "a double-coins reward pays twice this";
    EXPECT_FALSE(visible(d.judgingRoom().FailedPanel->findChild("WantToExitPanel")));
}

TEST_F(Scoring, TheChallengeSceneAlwaysFails) {
    DressUp& d = openDressing("DressUpChallengeMode");
    // So many flags are set to show that the look does not matter here: judgedEventFor finds no
    // event for this scene, and without one the look is judged as a failure.
    d.wardrobeRoom().DressTrue = d.wardrobeRoom().Skirttrue = d.wardrobeRoom().JeansCheck = d.wardrobeRoom().Toptrue =
        d.wardrobeRoom().NeclaceCheck = d.wardrobeRoom().SkinCheck = true;
    handIn();
    EXPECT_TRUE(visible(d.judgingRoom().FailedPanel));
    EXPECT_EQ(stored("LevelPlayed"), 0);
}

TEST_F(Scoring, AfterAFailureTheLookCanBeDressedAgainAndIsPaidAtItsOwnClass) {
    DressUp& d = judge("CollegeEvent", Look::Fail);
    // Copied now because the second hand-in overwrites Score1 in the same object, and the earned
    // total at the end needs both amounts.
    int failCoins = d.judgingRoom().Score1;
    ASSERT_TRUE(tap("OkaybtnOfFailed"));
    EXPECT_FALSE(visible(d.judgingRoom().FailedPanel));
    EXPECT_TRUE(visible(d.flowRoom().MainGrid) && visible(d.flowRoom().Homebtn) && visible(d.flowRoom().CoinsPanel));
    // The scene is not reopened: the failure panel's button leads back to dressing, so the same d
    // is dressed again.
    dress(d, Look::High);
    handIn();
    ASSERT_TRUE(visible(d.judgingRoom().Congo));
    EXPECT_EQ(d.judgingRoom().countscoring, 40);
    EXPECT_GE(d.judgingRoom().Score1, 54) << "not the failed look's " << failCoins;
    EXPECT_EQ(stored("TotalCoins"), d.judgingRoom().Score1);
    // With 12 coins for the failed look and 60 for the passing one, 72 are earned but only 60 are
    // in the balance.
    EXPECT_EQ(stored("EarnedCoins"), failCoins + d.judgingRoom().Score1);
}

TEST_F(Scoring, TheBestScoreKeyKeepsTheLargerScoreExceptAfterExactlyOnePlay) {
    // A medium look scores 4 to 6, so a best of 9 tells the two behaviours apart: it survives with
    // 0 or 2 earlier plays and is replaced by the lower score with exactly 1. The {3, 1} row gives
    // the new score either way.
    struct Row {
        int best, played;
    } rows[] = {{9, 0}, {9, 1}, {9, 2}, {0, 0}, {3, 1}, {5, 7}};
    for (const Row& r : rows) {
        SCOPED_TRACE("best " + std::to_string(r.best) + ", played " + std::to_string(r.played));
        Prefs::setInt("CollegeEventScore", r.best);
        Prefs::setInt("CollegeLevelPlayed", r.played);
        DressUp& d = judge("CollegeEvent", Look::Medium);
        int want = r.played == 1 ? d.judgingRoom().StyleScore : std::max(d.judgingRoom().StyleScore, r.best);
        EXPECT_EQ(stored("CollegeEventScore"), want);
        EXPECT_EQ(stored("CollegeLevelPlayed"), r.played + 1);
    }
}

// Unlike the college key, this one takes the new score even when it is lower: the 9 moves to the
// old-value key and a 4 to 6 takes its place, with three plays already counted.
TEST_F(Scoring, TheHighSchoolCasualKeyHoldsTheLatestScoreAndKeepsTheOneBefore) {
    Prefs::setInt("HighSchoolCasualScore", 9);
    Prefs::setInt("HighSchoolCasualLevelPlayed", 3);
    DressUp& d = judge("HighSchoolCasualEvent", Look::Medium);
    EXPECT_EQ(stored("OldHighSchoolCasualValue"), 9);
    EXPECT_EQ(stored("HighSchoolCasualScore"), d.judgingRoom().StyleScore);
    EXPECT_EQ(stored("HighSchoolCasualLevelPlayed"), 4);
}

// The rows depend on their order, because the stored tag and play counts carry over from one to
// the next. The failed college play does not use up the first award: its play count stays at 0, so
// the following success still gives "Adult". Once "Master" is stored, the later first successes
// show their own tag on the object but leave the stored one alone.
TEST_F(Scoring, TitleTagsOverASequenceOfPlays) {
    struct Play {
        const char* scene;
        Look look;
        const char* tag;      // DressUp::Tag after the play
        const char* tagname;  // stored "Tagname" after the play
        const char* levelUpdate;
    } plays[] = {
        {"HighSchoolDressEvent", Look::High, "Immature", "Immature", ""},
        {"HighSchoolDressEvent", Look::High, "", "Immature", ""},  // only the first play awards
        {"HighSchoolCasualEvent", Look::Medium, "Young", "Young", ""},
        {"CollegeEvent", Look::Fail, "", "Young", ""},  // a failure awards nothing
        {"CollegeEvent", Look::High, "Adult", "Adult", ""},
        {"PromNightEvent", Look::High, "Master", "Adult", ""},  // prom never writes the tag
        {"ShoppingDressUpEvent", Look::Medium, "Master", "Master", ""},
        {"FairyDressEvent", Look::High, "Expert", "Master", ""},  // a master stays master
        {"PromNightEvent", Look::Medium, "Master", "Master", "8"},
        {"BeachEvent", Look::High, "Mature", "Master", "8"},
        {"HighSchoolDressEvent", Look::High, "", "Master", "8"},
        {"UnicornDressUpEvent", Look::High, "Skilled", "Master", "8"},
    };
    for (const Play& p : plays) {
        SCOPED_TRACE(p.scene);
        DressUp& d = judge(p.scene, p.look);
        EXPECT_EQ(d.judgingRoom().Tag, p.tag);
        EXPECT_EQ(Prefs::getString("Tagname"), p.tagname);
        EXPECT_EQ(Prefs::getString("TagLevelUpdate"), p.levelUpdate);
    }
    EXPECT_EQ(stored("HighSchoolDressLevelPlayed"), 3);
    EXPECT_EQ(stored("PromNightEventLevelPlayed"), 2);
    // Twelve plays, of which the failed college one is not counted.
    EXPECT_EQ(stored("LevelPlayed"), 11);
}

// An exception to a stored master tag being kept: the first success in this event writes its own
// tag over it.
TEST_F(Scoring, TheFirstHighSchoolDressSuccessOverwritesAMasterTag) {
    Prefs::setString("Tagname", "Master");
    DressUp& d = judge("HighSchoolDressEvent", Look::High);
    EXPECT_EQ(d.judgingRoom().Tag, "Immature");
    EXPECT_EQ(Prefs::getString("Tagname"), "Immature");
}

TEST_F(Scoring, TheHighSchoolDressPopUpIsAskedForOnlyOnTheFirstSuccess) {
    judge("HighSchoolDressEvent", Look::High);
    EXPECT_EQ(stored("PopUpTrue"), 1);
    EXPECT_EQ(stored("Multi-HighSchoolDressEvent"), 1);
    judge("HighSchoolDressEvent", Look::Medium);
    EXPECT_EQ(stored("PopUpTrue"), 0);
    // The second play passed and was counted, so the flag went back to 0 because of the repeat and
    // not because of a failure.
    EXPECT_EQ(stored("LevelPlayed"), 2);
}

TEST_F(Scoring, EveryEventSetsItsOwnCompletionMarker) {
    struct Row {
        const char* scene;
        const char* marker;
    } rows[] = {{"BeachEvent", "Multi-BeachEvent"},
                {"CollegeEvent", "Multi-CollegeEvent"},
                {"FairyDressEvent", "Multi-FairyDressEvent"},
                {"HighSchoolCasualEvent", "Multi-HighSchoolCasualEvent"},
                {"HighSchoolDressEvent", "Multi-HighSchoolDressEvent"},
                {"PromNightEvent", "Multi-PromEvent"},
                {"ShoppingDressUpEvent", "Multi-ShoppingDressUpEvent"},
                {"UnicornDressUpEvent", "Multi-UnicornDressUpEvent"}};
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        judge(r.scene, Look::High);
        EXPECT_EQ(stored(r.marker), 1);
        EXPECT_EQ(stored("LevelPlayed"), ++n);
    }
    // Prom's marker differs from its multiplayer scene name, so a marker built from "Multi-" plus
    // the scene name would be caught here.
    EXPECT_EQ(stored("Multi-PromNightEvent"), 0);
}

TEST_F(Scoring, ForPopupShowingFlagsEveryEventNotYetPassed) {
    DressUp& d = open("CollegeEvent");
    Prefs::setInt("Multi-BeachEvent", 1);
    Prefs::setInt("Multi-PromEvent", 1);
    Prefs::setInt("Multi-CollegeEvent", 2);  // only 1 counts as passed
    eng::OpRegistry::invoke(d, "ForPopupShowing");
    // Index 0 is unused so that the index equals the flag number. Beach (1) and prom (4) hold a
    // marker of 1 and get 0; college (8) holds 2 and is still flagged.
    int want[9] = {0, 0, 1, 1, 0, 1, 1, 1, 1};  // PopUpTrue1 beach … PopUpTrue8 college
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(stored(("PopUpTrue" + std::to_string(i)).c_str()), want[i]) << i;
}

TEST_F(Scoring, APanelOpenedWithoutAJudgedLookPaysNothing) {
    DressUp& d = open("CollegeEvent");
    // A score is present but nothing was handed in, so opening either panel must not turn the 60
    // into coins.
    d.judgingRoom().Score1 = 60;
    eng::OpRegistry::invoke(d, "CongratesPanelOn");
    eng::OpRegistry::invoke(d, "FailedPanelOn");
    EXPECT_EQ(stored("TotalCoins"), 0);
    EXPECT_EQ(stored("EarnedCoins"), 0);
    EXPECT_TRUE(eng::Log::contains("CongratesPanelOn: no judged look to pay"));
}

TEST_F(Scoring, TheContinueButtonGrowsInFourSecondsAfterTheSuccessPanel) {
    DressUp& d = judge("BeachEvent", Look::High);
    eng::Object* next = d.judgingRoom().Congo->findChild("Card/NextSelection");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->localScale.x, 0.0f);
    game.wait(3.8);
    EXPECT_EQ(next->localScale.x, 0.0f);
    game.wait(0.5);
    EXPECT_NEAR(next->localScale.x, 1.0f, 1e-4);
    ASSERT_TRUE(tap("NextSelection"));
    EXPECT_EQ(GameManager::Instance().ScenetoLoad, "SelectionFreeMode");
    EXPECT_EQ(stored("PopUpTrue1"), 0) << "beach was just passed";
    // Unicorn has not been passed in this test, so leaving through the button flags it while beach
    // stays at 0.
    EXPECT_EQ(stored("PopUpTrue2"), 1);
}

}  // namespace
