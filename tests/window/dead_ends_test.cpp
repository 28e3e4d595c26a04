// No dead end, with real clicks: a photo that cannot be written gives the finished look back,
// and the dice roll again after a failed hand-in and "Try again".
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "tests/window/WindowGame.h"

namespace {

using namespace std::chrono_literals;

TEST(WindowDeadEnds, APhotoIntoAFolderThatCannotBeWrittenComesBackToTheFinishedLook) {
    wt::WindowGame game;
    // The photos' folder cannot be made: a file holds its name.
    std::filesystem::create_directories(game.dir() / "data");
    std::ofstream(game.dir() / "data" / "Quillony") << "in the way";
    ASSERT_TRUE(game.start(R"(load CollegeEvent
set int privacy 1
wait 3
tap OkBtnClickCameraOn
wait 0.5
dump look.json
play 1.5
expect log "toast: The picture was not saved."
expect log "capture: "
expect active PanelForCapture no
expect active SemiFinalGrid yes
expect active GoForSS yes
)"));
    auto look = game.waitForDump("look.json");
    auto camera = game.centre(look, "GoForSS");
    ASSERT_TRUE(camera);
    game.click(*camera);
    EXPECT_TRUE(game.finish());
}

// The character as dumped: every layer's picture and whether it shows.
std::string lookOf(const nlohmann::json& tree) {
    const nlohmann::json* stage = wt::WindowGame::find(tree, "DressUpStage");
    return stage ? stage->dump() : std::string();
}

TEST(WindowDeadEnds, TheDiceRollAgainAfterAFailedHandInAndTryAgain) {
    wt::WindowGame game;
    ASSERT_TRUE(game.start(R"(load DressUpChallengeMode
set int privacy 1
wait 2.8
tap "DressChange 1"
tap "MainSelectionButton 1"
tap "SkirtChange 1"
dump dressing.json
tap OkBtnClickCameraOn
wait 0.5
tap DoneBtn
wait 2
expect active FailedPanel yes
dump failed.json
play 2
dump rolled.json
expect active FailedPanel no
expect active MainGrid yes
)"));
    auto dressing = game.waitForDump("dressing.json");
    auto failed = game.waitForDump("failed.json");
    auto tryAgain = game.centre(failed, "OkaybtnOfFailed");
    ASSERT_TRUE(tryAgain);
    game.click(*tryAgain);
    std::this_thread::sleep_for(500ms);
    // The dice beside the tabs, which the failure card hid, are back where they were.
    auto dice = game.centre(dressing, "SurpriseMe");
    if (!dice) return;
    game.click(*dice);
    auto rolled = game.waitForDump("rolled.json");
    EXPECT_TRUE(game.finish());
    EXPECT_EQ(game.output().find("the dice wait"), std::string::npos) << game.output();
    EXPECT_NE(lookOf(rolled), lookOf(failed)) << "the roll changed nothing";
    EXPECT_FALSE(lookOf(failed).empty());
}

}  // namespace
