// Ranges and effects of judging, watched through the scene as a player sees them and over many
// seeds, so that a draw widened by one or an effect played for the wrong verdict shows.
#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "tests/game/multi_fixture.h"

namespace {

using eng::Object;

class JudgingFaults : public MultiTest {
protected:
    // The judges' faces on screen, counted by their mood ("happy", "sad", "angry").
    std::map<std::string, int> faces() {
        std::map<std::string, int> out;
        eng::walkObjects(
            [&](Object& o) {
                if (o.name != "EmojiPlayer(Clone)") return true;
                auto* img = o.get<eng::Image>();
                std::string s = img ? img->sprite : "";
                for (const char* mood : {"happy", "sad", "angry"})
                    if (s.rfind(std::string("emoji/") + mood, 0) == 0) ++out[mood];
                return true;
            },
            false);
        return out;
    }
    // Dresses a single-player look through the wardrobe's operations, hands it in with the
    // buttons and waits for the panel.
    void judgeLevel(const std::string& scene, const std::vector<std::string>& items) {
        dress(openDressing(scene), items);
        ASSERT_TRUE(tap("OkBtnClickCameraOn"));
        game.wait(0.5);
        ASSERT_TRUE(tap("DoneBtn"));
        game.wait(1.6);
    }
};

// Top and skirt, bracelet and lipstick: a high look of the common rule that the judges cheer.
const std::vector<std::string> kCheeredLook = {"TopChange 1", "SkirtChange 1", "BracletChange 1", "LipsStickChange 1"};

TEST_F(JudgingFaults, APassedLookPaysFrom54To87CoinsInStepsOfThree) {
    std::set<int> paid;
    for (int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random::seed(std::uint64_t(seed));
        eng::Prefs::setInt("TotalCoins", 1000);
        judgeLevel("CollegeEvent", kCheeredLook);
        ASSERT_TRUE(game.expectActive("Congo", true));
        int coins = eng::Prefs::getInt("TotalCoins") - 1000;
        EXPECT_EQ(coins % 3, 0) << coins;
        paid.insert(coins);
    }
    // Both ends are reached, and nothing lies beyond them.
    EXPECT_EQ(*paid.begin(), 54);
    EXPECT_EQ(*paid.rbegin(), 87);
}

TEST_F(JudgingFaults, AnOpponentFarFromDoneHurriesToThreeToFiveSeconds) {
    std::set<int> waits;
    for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random::seed(std::uint64_t(seed));
        DressUp& d = startMatch("Multi-CollegeEvent");
        dress(d, {"DressChange 2"});
        ASSERT_TRUE(tap("OkBtnClickCameraOn"));
        game.wait(0.5);
        ASSERT_TRUE(tap("Submitbtnclick"));
        ASSERT_TRUE(tap("WantToSubmitPanelBeforeTime/Panel/SubmitPanelActive"));
        waits.insert(d.matchClock().oppotime);
    }
    EXPECT_EQ(waits, (std::set<int>{3, 4, 5}));
}

TEST_F(JudgingFaults, AHandInWithOneSecondLeftOnTheOpponentsClockStillAsks) {
    DressUp& d = startMatch("Multi-BeachEvent");
    dress(d, {"TopChange 3", "ShoesChange 1"});
    for (int f = 0; f < 70 * 60 && d.matchClock().oppotime != 1; ++f) game.frames(1);
    ASSERT_EQ(d.matchClock().oppotime, 1);
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    ASSERT_EQ(d.matchClock().oppotime, 1) << "still running";
    ASSERT_TRUE(tap("Submitbtnclick"));
    EXPECT_TRUE(game.expectActive("WantToSubmitPanelBeforeTime", true));
    EXPECT_FALSE(d.matchClock().Othercheck) << "one second left is not done";
}

TEST_F(JudgingFaults, EachVerdictGetsItsOwnFaces) {
    struct Row {
        const char* what;
        const char* scene;
        std::vector<std::string> items;
        std::map<std::string, int> moods;  // which moods show (counts > 0)
    };
    const std::vector<Row> rows = {
        {"a cheered high look", "CollegeEvent", kCheeredLook, {{"happy", 1}}},
        {"a medium top and skirt, also cheered", "CollegeEvent", {"TopChange 1", "SkirtChange 1"}, {{"happy", 1}}},
        {"a dress and skirt, passed without cheers", "CollegeEvent", {"DressChange 1", "SkirtChange 1"}, {}},
        {"a failed look", "CollegeEvent", {"BracletChange 1"}, {{"sad", 1}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        judgeLevel(r.scene, r.items);
        std::map<std::string, int> seen;
        for (auto& [mood, n] : faces())
            if (n > 0) seen[mood] = 1;
        EXPECT_EQ(seen, r.moods);
    }
}

TEST_F(JudgingFaults, AWonMatchCheersALostOneDoesNot) {
    // A look short of the list wins by chance: seeds until both outcomes have shown.
    std::map<bool, int> checked;
    for (int seed = 1; seed <= 30 && checked.size() < 2; ++seed) {
        eng::Random::seed(std::uint64_t(seed));
        DressUp& d = startMatch("Multi-CollegeEvent");
        dress(d, {"DressChange 1", "SkirtChange 1"});  // short of the list: the winner is down to chance
        game.wait(62);
        ASSERT_TRUE(tap("OkBtnClickCameraOn"));
        game.wait(0.5);
        ASSERT_TRUE(tap("Submitbtnclick"));
        for (int f = 0; f < 600 && !visible(d.matchRoom().NextbtnMultiEvent); ++f) game.frames(1);
        ASSERT_TRUE(visible(d.matchRoom().NextbtnMultiEvent));
        bool won = d.matchRoom().Winner;
        int happy = 0;
        for (int f = 0; f < 90; ++f, game.frames(1)) happy = std::max(happy, faces()["happy"]);
        SCOPED_TRACE(won ? "won" : "lost");
        if (won) {
            EXPECT_GT(happy, 0);
        } else {
            EXPECT_EQ(happy, 0);
        }
        ++checked[won];
    }
    EXPECT_EQ(checked.size(), 2u) << "both outcomes were seen";
}

}  // namespace
