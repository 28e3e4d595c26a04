// The profile panel reads the record from the store each time it is shown; and a level or a
// match reports to the goals and to the profile's totals.
#include <gtest/gtest.h>

#include "engine/automation/TestDriver.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/dressup/DressUp.h"
#include "game/progression/ProfilePanel.h"

namespace {

// One row of the table: the first five values after the label go into the store, and the rest are
// the texts and picture expected on the panel.
struct Stored {
    const char* what;
    int levelPlayed;
    int ratings, scoring;
    const char* tagname;  // nullptr: absent
    const char* tagLevel;
    // what the panel shows
    const char* tagText;
    const char* level;
    const char* tagPicture;
    const char* rating;
    const char* score;
};

class Profile : public ::testing::TestWithParam<Stored> {
protected:
    eng::test::HeadlessGame game;
};

TEST_P(Profile, RefreshShowsTheStoredRecord) {
    const Stored& c = GetParam();
    ASSERT_TRUE(game.load("MainSelection"));
    auto* panel = game.anyObject("ProfilePanel")->get<ProfilePanel>();
    // A marker picture, so a row expecting "tags/before" proves that the refresh left the picture
    // alone.
    panel->TagImage->sprite = "tags/before";
    game.setInt("LevelPlayed", c.levelPlayed);
    game.setInt("TotalFreeModeRatings", c.ratings);
    game.setInt("TotalScoring", c.scoring);
    game.setInt("TotalCoins", 321);
    // A null pointer leaves the key out of the store, which is a different case from storing an
    // empty text.
    if (c.tagname) game.setString("Tagname", c.tagname);
    if (c.tagLevel) game.setString("TagLevelUpdate", c.tagLevel);
    ASSERT_TRUE(game.tap("Profile"));
    EXPECT_TRUE(game.expectText("ProfilePanel/Panel/Tagtxt", c.tagText)) << c.what;
    EXPECT_TRUE(game.expectText("Levelcount", c.level)) << c.what;
    EXPECT_EQ(panel->TagImage->sprite, c.tagPicture) << c.what;
    EXPECT_TRUE(game.expectText("TotalRating", c.rating)) << c.what;
    EXPECT_TRUE(game.expectText("TotalScore", c.score)) << c.what;
    EXPECT_TRUE(game.expectText("Totalcoins", "321"));
    EXPECT_TRUE(game.expectText("Totalcoins2", "321"));
    EXPECT_TRUE(game.expectActive("ProfilePanel/Panel/MyPic/Placeholder", false));
    EXPECT_EQ(panel->MyPic->sprite, "profile/1");
}

// Rating and score are totals divided by the levels played, in whole numbers: 250 / 3 shows 83 and
// 180 / 3 shows 60. With 0 levels there is no division and "0" stays. A stored TagLevelUpdate sets
// the level shown, while the picture follows the tag: level 8 goes with tags/7 for Master and
// tags/2 for Young.
INSTANTIATE_TEST_SUITE_P(
    Table, Profile,
    ::testing::Values(
        // A fresh install keeps the averages' scene text and shows level 0 without touching the picture.
        Stored{"fresh install", 0, 0, 0, nullptr, nullptr, "Immature", "0", "tags/before", "0", "0"},
        Stored{"averages", 3, 250, 180, "Adult", nullptr, "Adult", "4", "tags/4", "83", "60"},
        Stored{"absent tag", 2, 10, 10, nullptr, nullptr, "", "0", "tags/before", "5", "5"},
        Stored{"master at level 8", 9, 81, 900, "Master", "8", "Master", "8", "tags/7", "9", "100"},
        Stored{"override ignores the name", 4, 0, 0, "Young", "8", "Young", "8", "tags/2", "0", "0"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores here, so "absent tag" becomes
        // "absent_tag". The cast matters because isalnum is undefined for negative char values.
        // Labels must stay distinct after the replacement.
        std::string n = info.param.what;
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(ProfileLevel, APassedLevelAddsItsCoinsToTheScoringTotalAndReportsToTheGoals) {
    eng::test::HeadlessGame game;
    ASSERT_TRUE(game.load("CollegeEvent"));
    game.wait(2.8);
    for (const char* t : {"MainSelectionButton 3", "TopChange 2", "MainSelectionButton 1", "SkirtChange 4",
                          "AccessoriesBtnClicked", "MainSelectionButton 14", "BracletChange 1", "MakeUpItemBtnClicked", "MainSelectionButton 8",
                          "HairChange 2", "OkBtnClickCameraOn"})
        ASSERT_TRUE(game.tap(t)) << t;
    game.wait(0.5);
    ASSERT_TRUE(game.tap("DoneBtn"));
    game.wait(1.3);
    ASSERT_TRUE(game.expectInt("LevelPlayed", 1));
    // The payout is read back, not written as a number, so the test does not depend on how the
    // outfit scores. It must be above 0, or the equalities below could hold with nothing reported.
    int coins = eng::Prefs::getInt("TotalCoins");
    EXPECT_GT(coins, 0);
    // This is the first level on the store, so the running totals equal this one payout.
    EXPECT_TRUE(game.expectInt("TotalScoring", coins));
    EXPECT_TRUE(game.expectFloat("BronzeFree", 7));
    EXPECT_TRUE(game.expectFloat("RunwayRegular", 1));
    EXPECT_TRUE(game.expectFloat("CoinCollector", coins));
    // The news waits for the result card, and shows on the next screen.
    game.wait(0.2);
    // The usual 0.1 s delay is long over, so the notice is being held back and is not merely late.
    EXPECT_TRUE(game.expectActive("AchivementUnlockNotification", false));
    ASSERT_TRUE(game.tap("Home"));
    game.wait(0.3);
    EXPECT_TRUE(game.expectText("AchivementUnlockNotification/descriptionText", "BronzeFree  is Unlocked"));
}

}  // namespace
