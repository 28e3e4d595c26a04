/*
 * Checks what the game remembers: sound and coins at launch, achievement records in the
 * preferences, and the one registered RGF_GameData. Records are written through RGF_GameData and
 * read back through it or straight from Prefs, which pins down the stored keys and values as well
 * as the methods. One test moves the store to a real file and resets the engine in between, to
 * stand for two launches.
 */
#include <filesystem>

#include "engine/core/Prefs.h"
#include "engine/media/Audio.h"
#include "engine/ui/Image.h"
#include "game/progression/RewardPanels.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"
#include "game/state/RGF_GameData.h"
#include "tests/game/GameFixture.h"

namespace {

using StateTest = GameTest;

// A launch begins with nothing of a run behind it: the sound plays and the settings say so, and
// with no look judged yet a doubled reward adds nothing.
TEST_F(StateTest, ALaunchBeginsWithTheSoundOnAndNoJudgedLookToDouble) {
    open("MainSelection");
    frames(1);
    eng::Object::findAny("SettingPanel")->setActive(true);
    EXPECT_EQ(eng::Object::find("sound")->get<eng::Image>()->sprite, "bag/On");
    EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);

    // A stored sum that is not zero shows both faults a doubling could have: adding something, or
    // overwriting the total.
    eng::Prefs::setInt(keys::TotalCoins, 40);
    eng::Object::create("Reward")->add<AddCoinsAsReward_CGF>()->DoubleREward();
    EXPECT_EQ(eng::Prefs::getInt(keys::TotalCoins), 40);
}

// The unlock record adds "unlock" to the name it is given, with no space, while a claim uses its
// name as the whole key. These keys are in players' stored data, so changing one loses the record.
TEST_F(StateTest, AchievementRecordsUseTheirOwnKeys) {
    auto* data = eng::Object::create("RGF_GameData")->add<RGF_GameData>();
    EXPECT_FALSE(data->GetAchievemenIsUnlock("Dress Lover"));
    EXPECT_EQ(data->GetAchievementProgressData("Dress Lover"), 0.0f);
    data->SetAchievemenIsUnlock("Dress Lover", true);
    data->SetAchievementProgressData("Dress Lover", 3.5f);
    EXPECT_EQ(data->GetAchievementProgressData("Dress Lover"), 3.5f);
    EXPECT_TRUE(data->GetAchievemenIsUnlock("Dress Lover"));
    EXPECT_EQ(eng::Prefs::getInt("Dress Loverunlock"), 1);
    data->SetAchievemenClaim("isDress Lover", true);
    EXPECT_TRUE(data->GetAchievemenClaim("isDress Lover"));
    eng::Prefs::setInt("isOther", 2);
    EXPECT_FALSE(data->GetAchievemenClaim("isOther")) << "only 1 means set";
}

TEST_F(StateTest, AStoredBooleanReadsBackInALaterLaunch) {
    // The process number in the name keeps test runs at the same time from sharing a file.
    auto file = std::filesystem::temp_directory_path() / ("fs-state-" + std::to_string(::getpid()) + ".sqlite3");
    std::filesystem::remove(file);
    ASSERT_TRUE(eng::Prefs::open(file));
    eng::Object::create("RGF_GameData")->add<RGF_GameData>()->SetAchievemenClaim("isStar", true);
    // Closing the store and resetting the engine leaves the file as the only place the value can
    // come from.
    eng::Prefs::close();
    eng::Engine::reset();
    ASSERT_TRUE(eng::Prefs::open(file));
    EXPECT_TRUE(eng::Object::create("RGF_GameData")->add<RGF_GameData>()->GetAchievemenClaim("isStar"));
    // The store goes back to memory before the file is deleted, so later tests do not write to a
    // removed file.
    eng::Prefs::openInMemory();
    std::filesystem::remove(file);
}

TEST_F(StateTest, TheAccessorSurvivesSceneLoadsAndTheFirstCopyStaysRegistered) {
    open("Splash");
    RGF_GameData* first = RGF_GameData::Instance;
    ASSERT_NE(first, nullptr);
    // A second component does not take over the accessor: code that already holds the first
    // pointer keeps using the same object.
    auto* second = eng::Object::create("Another")->add<RGF_GameData>();
    EXPECT_EQ(RGF_GameData::Instance, first);
    (void)second;
    open("MainMenu");
    EXPECT_EQ(RGF_GameData::Instance, first);
    EXPECT_NE(eng::Object::find("RGF_GameData"), nullptr);
}

}  // namespace
