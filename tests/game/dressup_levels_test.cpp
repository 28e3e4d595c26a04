// One whole level per event, played through its buttons the way a player would: the task panel,
// dressing across the tab groups, the finished look, Done, and the result panel.
#include "engine/media/Audio.h"
#include "engine/ui/Text.h"
#include "game/state/Keys.h"
#include "tests/game/dressup_fixture.h"

namespace {

// One playthrough as data. The expected layers and the marker are spelled out because neither
// follows from the names of the taps or the scene.
struct Level {
    const char* scene;
    int eventNo;
    // Taps in order, then the layers that must show a picture afterwards.
    std::vector<const char*> taps;
    // Names or child paths below the character, such as "Jacket/WingRight" for a wing that hangs
    // under the jacket layer.
    std::vector<const char*> worn;
    const char* marker;
};

// GoogleTest finds this by the argument's type and prints the scene name for a failing level
// instead of the raw bytes of the struct.
void PrintTo(const Level& l, std::ostream* os) { *os << l.scene; }

// Each level is a test of its own, with a fresh game, so coins and counters start from zero every
// time.
class Levels : public DressUpTest, public ::testing::WithParamInterface<Level> {};

TEST_P(Levels, FromTheTaskPanelToTheSuccessPanel) {
    const Level& l = GetParam();
    DressUp& d = open(l.scene, l.eventNo);
    EXPECT_TRUE(visible(d.flowRoom().DescriptionPanel));
    EXPECT_EQ(sprite(d.flowRoom().DescriptionPanel->child(0)), "I/" + std::to_string(l.eventNo));
    EXPECT_TRUE(game.expectActive("MainGrid", false));
    // Covers the two seconds the task panel stays up and the time its card takes to shrink, after
    // which the wardrobe is open on tab 0.
    game.wait(2.8);
    EXPECT_TRUE(game.expectActive("MainGrid"));
    EXPECT_TRUE(game.expectText("CoinsAre", "00"));

    // Order matters: an item can be tapped only while its tab is open. A failed tap ends the test
    // at once, since the later ones depend on it.
    for (const char* t : l.taps) ASSERT_TRUE(tap(t)) << t;
    for (const char* layer : l.worn) {
        eng::Object* o = d.judgingRoom().MyChar->findChild(layer);
        EXPECT_TRUE(visible(o)) << layer;
        // A layer can be active and still have no picture, so being visible is not enough.
        EXPECT_NE(sprite(o), "") << layer;
    }

    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    EXPECT_TRUE(game.expectActive("SemiFinalGrid"));
    ASSERT_TRUE(tap("DoneBtn"));
    // Just longer than the 1.2 s hand-over, so the verdict has come by the next line.
    game.wait(1.3);
    ASSERT_TRUE(game.expectActive("Congo")) << "the look should pass";
    EXPECT_GE(d.judgingRoom().StyleScore, 8) << "a high look";

    // Read only after the judging, which sets it. With no coins beforehand, the balance, the
    // earnings and this score must all be the same number.
    int coins = d.judgingRoom().Score1;
    EXPECT_TRUE(game.expectInt("TotalCoins", coins));
    EXPECT_TRUE(game.expectInt("EarnedCoins", coins));
    EXPECT_TRUE(game.expectInt("TotalFreeModeRatings", d.judgingRoom().StyleScore));
    EXPECT_TRUE(game.expectInt("LevelPlayed", 1));
    // The event's own play counter, stored under a key that differs from the scene name.
    EXPECT_TRUE(game.expectInt(l.marker, 1));
    EXPECT_TRUE(game.expectText("EarningCoins", std::to_string(coins)));
    // The coin label is rewritten every frame from the stored balance, so it needs one more frame
    // to show the payout.
    game.frames(1);
    EXPECT_TRUE(game.expectText("CoinsAre", std::to_string(coins)));
    EXPECT_TRUE(game.expectLog("PlayerPref coins wala = " + std::to_string(coins)));
    // The copy on the panel wears the same.
    for (const char* layer : l.worn)
        EXPECT_EQ(sprite(d.judgingRoom().TempChar->findChild(layer)), sprite(d.judgingRoom().MyChar->findChild(layer)));

    game.wait(4.5);
    ASSERT_TRUE(tap("NextSelection"));
    // From an event, NextSelection goes by way of the Loading scene and not straight to the
    // selection.
    EXPECT_TRUE(game.expectScene("Loading"));
}

// Tab numbers belong to a scene, not to a category: tab 2 holds ties in the first row and jeans in
// the second. Rows that begin with a DressChange rely on tab 0 being open already.
// AccessoriesBtnClicked and MakeUpItemBtnClicked change the group of tabs on offer, so they come
// before a tab of that group: in the first row, accessories before tab 14 and make-up before tab
// 9. Layers have names of their own, so JeansChange is checked on "JeansShort" and WingsChange on
// the wings under "Jacket".
const Level kLevels[] = {
    {"HighSchoolDressEvent", 1,
     {"DressChange 2", "MainSelectionButton 1", "SkirtChange 3", "MainSelectionButton 2", "TiesChange 1",
      "AccessoriesBtnClicked", "MainSelectionButton 14", "BracletChange 2", "MakeUpItemBtnClicked", "MainSelectionButton 9", "BlushChange 1"},
     {"Dress", "Skirt", "Top", "Braclet", "Blush"},
     "Multi-HighSchoolDressEvent"},
    {"HighSchoolCasualEvent", 2,
     {"MainSelectionButton 3", "TopChange 4", "MainSelectionButton 2", "JeansChange 2", "MainSelectionButton 4",
      "JacketChange 1", "SwitchMaingrid", "MainSelectionButton 11", "LipsStickChange 3", "AccessoriesBtnClicked", "MainSelectionButton 12",
      "EaringChange 5"},
     {"Top", "JeansShort", "Jacket", "Lips", "Earings"},
     "Multi-HighSchoolCasualEvent"},
    {"PromNightEvent", 3,
     {"DressChange 5", "MainSelectionButton 3", "ShoesChange 2", "AccessoriesBtnClicked", "MainSelectionButton 12",
      "NecklaceChange 4", "MakeUpItemBtnClicked", "MainSelectionButton 10", "EyeChange 2", "AccessoriesBtnClicked", "MainSelectionButton 20", "BouqeutChange 3"},
     {"Dress", "Shoes", "Necklace", "eyeShade", "Bouquet"},
     "Multi-PromEvent"},
    {"CollegeEvent", 4,
     {"MainSelectionButton 3", "TopChange 1", "MainSelectionButton 1", "SkirtChange 2", "MainSelectionButton 5",
      "HoodieChange 3", "AccessoriesBtnClicked", "MakeUpItemBtnClicked", "MainSelectionButton 8", "HairChange 6", "AccessoriesBtnClicked", "MainSelectionButton 14",
      "BracletChange 1"},
     {"Top", "Skirt", "Hoodie", "HairNew", "Braclet"},
     "Multi-CollegeEvent"},
    {"BeachEvent", 5,
     {"MainSelectionButton 2", "JeansChange 3", "MainSelectionButton 3", "TopChange 2", "AccessoriesBtnClicked",
      "MakeUpItemBtnClicked", "SkinToneChange 4", "AccessoriesBtnClicked", "MainSelectionButton 13", "EaringChange 1", "MainSelectionButton 18", "GlassesChange 2"},
     {"JeansShort", "Top", "Earings", "Glasses", "Char"},
     "Multi-BeachEvent"},
    {"FairyDressEvent", 6,
     {"DressChange 1", "MainSelectionButton 3", "WingsChange 4", "AccessoriesBtnClicked", "MainSelectionButton 12",
      "NecklaceChange 2", "MakeUpItemBtnClicked", "MainSelectionButton 9", "BlushChange 3", "AccessoriesBtnClicked", "MainSelectionButton 18", "SticksChange 1",
      "MainSelectionButton 16", "CrownChange 2"},
     {"Dress", "Jacket/WingRight", "Jacket/WingLeft", "Necklace", "Blush", "Sticks", "Crown"},
     "Multi-FairyDressEvent"},
    {"UnicornDressUpEvent", 7,
     {"DressChange 3", "MainSelectionButton 1", "SkirtChange 4", "MainSelectionButton 2", "WingsChange 1",
      "AccessoriesBtnClicked", "MainSelectionButton 13", "EaringChange 2", "MakeUpItemBtnClicked", "MainSelectionButton 11",
      "LipsStickChange 1", "AccessoriesBtnClicked", "MainSelectionButton 19", "BouqeutChange 2"},
     {"Dress", "Skirt", "Jacket/WingRight", "Earings", "Bouquet"},
     "Multi-UnicornDressUpEvent"},
    {"ShoppingDressUpEvent", 8,
     {"DressChange 4", "MainSelectionButton 2", "JeansChange 1", "MainSelectionButton 4", "JacketChange 2",
      "AccessoriesBtnClicked", "MainSelectionButton 14", "BracletChange 3", "MakeUpItemBtnClicked", "MainSelectionButton 9", "BlushChange 2",
      "AccessoriesBtnClicked", "MainSelectionButton 17", "BagsChange 5"},
     {"Dress", "JeansShort", "Jacket", "Braclet", "Blush", "Bag"},
     "Multi-ShoppingDressUpEvent"},
};

// These scene names are made of letters only, so they can serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(EveryEvent, Levels, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.scene); });

// The counterpart of the levels above: dressed in four categories, the challenge look still fails,
// and the same scene must then be playable again without being reloaded.
TEST_F(DressUpTest, TheChallengeLevelEndsOnTheFailurePanelAndLetsThePlayerTryAgain) {
    DressUp& d = open("DressUpChallengeMode", 3);
    game.wait(2.8);
    for (const char* t : {"DressChange 1", "MainSelectionButton 1", "SkirtChange 1", "AccessoriesBtnClicked",
                          "MainSelectionButton 12", "NecklaceChange 1", "MakeUpItemBtnClicked", "MainSelectionButton 9", "BlushChange 1"})
        ASSERT_TRUE(tap(t)) << t;
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    ASSERT_TRUE(tap("DoneBtn"));
    game.wait(1.3);
    ASSERT_TRUE(game.expectActive("FailedPanel"));
    // A failed look still gets a score, which is stored as EarnedCoins, but nothing is added to
    // the balance and the level does not count as played.
    EXPECT_TRUE(game.expectInt("TotalCoins", 0));
    EXPECT_TRUE(game.expectInt("EarnedCoins", d.judgingRoom().Score1));
    EXPECT_TRUE(game.expectInt("LevelPlayed", 0));

    // Leaving asks first, and the question stops the clock.
    ASSERT_TRUE(tap("FailedPanel/Card/ShowPanel"));
    EXPECT_TRUE(game.expectActive("WantToExitPanel"));
    EXPECT_EQ(eng::Engine::get().clock.timeScale, 0.0f);
    // The full path is needed because HidePanel is also the name of a button on the home exit
    // pop-up. Closing the question must start the clock again, or the game would stay frozen
    // behind it.
    ASSERT_TRUE(tap("WantToExitPanel/Card/HidePanel"));
    EXPECT_EQ(eng::Engine::get().clock.timeScale, 1.0f);

    // Trying again closes the verdict and brings the wardrobe back, so the home button can be
    // tapped next.
    ASSERT_TRUE(tap("OkaybtnOfFailed"));
    EXPECT_TRUE(game.expectActive("FailedPanel", false));
    EXPECT_TRUE(game.expectActive("MainGrid"));
    ASSERT_TRUE(tap("Homebtn"));
    EXPECT_TRUE(game.expectActive("HomeExitPanel"));
    // The home button only opens the question; it is the Home button on that card that leaves for
    // the main menu.
    ASSERT_TRUE(tap("HomeExitPanel/Card/Home"));
    EXPECT_TRUE(game.expectScene("MainMenu"));
}

}  // namespace
