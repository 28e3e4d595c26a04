// Each event card of the two selections shows what the player has done there, read from the
// store when the list opens: free mode the best score, its medal and the plays; the versus list
// the matches played and won; a card never played only its "New" mark. Stored values that make
// no sense are logged and shown as the sane value, never crash.
#include <gtest/gtest.h>

#include <string>

#include "engine/automation/TestDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/state/Keys.h"

namespace {

eng::Image* medal(const std::string& scene) {
    eng::Object* o = eng::test::Driver::anyObject("Medal_" + scene);
    return o ? o->get<eng::Image>() : nullptr;
}

struct ScoreCase {
    int score;
    const char* medal;  // the picture; nullptr: no medal
};

class CardMedal : public ::testing::TestWithParam<ScoreCase> {
protected:
    eng::test::HeadlessGame game;
};

// Every event earns the same medal for the same best score, by the classes the judges score in.
TEST_P(CardMedal, FollowsTheScoreClassesOnEveryCard) {
    const ScoreCase& c = GetParam();
    for (const auto& e : keys::kEvents) {
        game.setInt(e.levelPlayed, 2);
        game.setInt(e.bestScore, c.score);
    }
    ASSERT_TRUE(game.load("SelectionFreeMode"));
    game.frames(1);
    for (const auto& e : keys::kEvents) {
        const std::string scene = e.scene;
        eng::Image* m = medal(scene);
        ASSERT_NE(m, nullptr) << scene;
        EXPECT_EQ(m->obj().activeInHierarchy(), c.medal != nullptr) << scene << " score " << c.score;
        if (c.medal) {
            EXPECT_EQ(m->sprite, c.medal) << scene;
        }
        EXPECT_TRUE(game.expectText("BestScore_" + scene, c.score == 0 ? "\u2013" : std::to_string(c.score))) << scene;
        EXPECT_TRUE(game.expectText("Played_" + scene, "2"));
        EXPECT_TRUE(game.expectActive("New_" + scene, false));
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, CardMedal,
                         ::testing::Values(ScoreCase{0, nullptr}, ScoreCase{3, nullptr}, ScoreCase{4, "medals/Bronze"},
                                           ScoreCase{6, "medals/Bronze"}, ScoreCase{7, nullptr},
                                           ScoreCase{8, "medals/Silver"}, ScoreCase{9, "medals/Gold"}));

class SelectionProgress : public ::testing::Test {
protected:
    eng::test::HeadlessGame game;
};

TEST_F(SelectionProgress, AFreshStoreShowsNewOnEveryCardOfBothLists) {
    for (const char* list : {"SelectionFreeMode", "SelectionMultiEvents"}) {
        ASSERT_TRUE(game.load(list));
        game.frames(1);
        for (const auto& e : keys::kEvents) {
            const std::string scene = std::string(list) == "SelectionFreeMode" ? e.scene : e.multiScene;
            EXPECT_TRUE(game.expectActive("New_" + scene, true)) << scene;
            EXPECT_TRUE(game.expectActive("Progress_" + scene, false)) << scene;
            EXPECT_TRUE(game.expectActive("Medal_" + scene, false)) << scene;
        }
    }
}

TEST_F(SelectionProgress, CardsShowTheStoredRecordOfTheirOwnEventOnly) {
    game.setInt("PromNightEventLevelPlayed", 3);
    game.setInt("PromNightEventScore", 9);
    game.setInt("Multi-CollegePlayed", 5);
    game.setInt("Multi-CollegeEventWon", 2);
    ASSERT_TRUE(game.load("SelectionFreeMode"));
    game.frames(1);
    EXPECT_TRUE(game.expectText("BestScore_PromNightEvent", "9"));
    EXPECT_TRUE(game.expectText("Played_PromNightEvent", "3"));
    EXPECT_EQ(medal("PromNightEvent")->sprite, "medals/Gold");
    EXPECT_TRUE(game.expectActive("New_PromNightEvent", false));
    EXPECT_TRUE(game.expectActive("New_CollegeEvent", true)) << "a match is no free-mode play";

    ASSERT_TRUE(game.load("SelectionMultiEvents"));
    game.frames(1);
    EXPECT_TRUE(game.expectText("Matches_Multi-CollegeEvent", "5"));
    EXPECT_TRUE(game.expectText("Wins_Multi-CollegeEvent", "2"));
    EXPECT_TRUE(game.expectActive("New_Multi-CollegeEvent", false));
    EXPECT_TRUE(game.expectActive("New_Multi-PromNightEvent", true)) << "a free-mode play is no match";
    EXPECT_EQ(eng::test::Driver::anyObject("Medal_Multi-CollegeEvent"), nullptr) << "matches earn no medal";

    // Read again each time the list opens.
    game.setInt("Multi-CollegeEventWon", 3);
    ASSERT_TRUE(game.load("SelectionMultiEvents"));
    game.frames(1);
    EXPECT_TRUE(game.expectText("Wins_Multi-CollegeEvent", "3"));
}

// A passed level shows on its card and in the profile's row as the judges scored it; the row
// keeps an empty slot for every other event.
TEST_F(SelectionProgress, APassedLevelShowsOnItsCardAndInTheProfile) {
    ASSERT_TRUE(game.load("CollegeEvent"));
    game.wait(2.8);
    for (const char* t : {"MainSelectionButton 3", "TopChange 2", "MainSelectionButton 1", "SkirtChange 4",
                          "AccessoriesBtnClicked", "MainSelectionButton 14", "BracletChange 1", "MakeUpItemBtnClicked",
                          "MainSelectionButton 8", "HairChange 2", "OkBtnClickCameraOn"})
        ASSERT_TRUE(game.tap(t)) << t;
    game.wait(0.5);
    ASSERT_TRUE(game.tap("DoneBtn"));
    game.wait(1.3);
    const int score = eng::Prefs::getInt("CollegeEventScore");
    ASSERT_GE(score, 8) << "a high look";
    const std::string expected = score == 9 ? "medals/Gold" : "medals/Silver";

    ASSERT_TRUE(game.load("SelectionFreeMode"));
    game.frames(1);
    EXPECT_TRUE(game.expectText("BestScore_CollegeEvent", std::to_string(score)));
    EXPECT_TRUE(game.expectText("Played_CollegeEvent", "1"));
    EXPECT_TRUE(game.expectActive("Medal_CollegeEvent", true));
    EXPECT_EQ(medal("CollegeEvent")->sprite, expected);

    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(1);
    ASSERT_TRUE(game.tap("Profile"));
    for (const auto& e : keys::kEvents) {
        eng::Object* slot = eng::test::Driver::anyObject(std::string("ProfileMedal_") + e.scene);
        ASSERT_NE(slot, nullptr) << e.scene;
        EXPECT_TRUE(slot->activeInHierarchy()) << "an unearned medal is an empty slot, not missing";
        EXPECT_EQ(slot->get<eng::Image>()->sprite, std::string(e.scene) == "CollegeEvent" ? expected : "medals/Slot");
    }
}

struct BadStore {
    const char* what;
    const char* key;
    int number;          // stored when `text` is null
    const char* text;    // stored as a string, not a number
    const char* card;    // the object whose state is checked
    bool newShown;       // the card shows as never played
    const char* shown;   // the value text, when not new
    const char* logged;  // the log line names the cause
};

class SelectionBadStore : public ::testing::TestWithParam<BadStore> {
protected:
    eng::test::HeadlessGame game;
};

TEST_P(SelectionBadStore, IsLoggedAndShowsTheSaneValue) {
    const BadStore& c = GetParam();
    // A sound record under the bad value: High School Dress played twice with a 8, College
    // matches 4 with 1 win.
    game.setInt("HighSchoolDressLevelPlayed", 2);
    game.setInt("HighSchoolDressScore", 8);
    game.setInt("Multi-CollegePlayed", 4);
    game.setInt("Multi-CollegeEventWon", 1);
    if (c.text)
        game.setString(c.key, c.text);
    else
        game.setInt(c.key, c.number);
    const bool versus = std::string(c.card).find("Multi-") != std::string::npos;
    ASSERT_TRUE(game.load(versus ? "SelectionMultiEvents" : "SelectionFreeMode"));
    game.frames(1);
    const std::string scene = std::string(c.card).substr(std::string(c.card).find('_') + 1);
    EXPECT_TRUE(game.expectActive("New_" + scene, c.newShown)) << c.what;
    if (!c.newShown) {
        EXPECT_TRUE(game.expectText(c.card, c.shown)) << c.what;
    }
    if (!versus) {
        EXPECT_TRUE(game.expectActive("Medal_" + scene, false)) << c.what;
    }
    EXPECT_TRUE(game.expectLog(c.logged)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SelectionBadStore,
    ::testing::Values(
        BadStore{"a best score in words", "HighSchoolDressScore", 0, "nine", "BestScore_HighSchoolDressEvent", false,
                 "\u2013", "stored HighSchoolDressScore is not a whole number; the card shows no score"},
        BadStore{"a best score above any class", "HighSchoolDressScore", 42, nullptr, "BestScore_HighSchoolDressEvent",
                 false, "\u2013", "stored HighSchoolDressScore holds 42, outside 0 to 9"},
        BadStore{"a play count in words", "HighSchoolDressLevelPlayed", 0, "twice", "BestScore_HighSchoolDressEvent",
                 true, "", "stored HighSchoolDressLevelPlayed is not a whole number; the card shows it as never played"},
        BadStore{"a negative play count", "HighSchoolDressLevelPlayed", -3, nullptr, "BestScore_HighSchoolDressEvent",
                 true, "", "holds -3, outside 0 to"},
        BadStore{"a match count in words", "Multi-CollegePlayed", 0, "four", "Matches_Multi-CollegeEvent", true, "",
                 "stored Multi-CollegePlayed is not a whole number; the card shows no matches"},
        BadStore{"more wins than matches", "Multi-CollegeEventWon", 9, nullptr, "Wins_Multi-CollegeEvent", false, "4",
                 "stored Multi-CollegeEventWon holds 9 wins of 4 matches; the card shows 4"},
        BadStore{"negative wins", "Multi-CollegeEventWon", -1, nullptr, "Wins_Multi-CollegeEvent", false, "0",
                 "stored Multi-CollegeEventWon holds -1"}));

}  // namespace
