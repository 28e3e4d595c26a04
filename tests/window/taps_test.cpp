// Taps land where the player aimed: a press made on one screen never clicks what the next one
// puts under the finger. Real clicks in a real window: a script's `tap` calls the button
// directly and cannot show this.
#include <gtest/gtest.h>

#include <thread>

#include "tests/window/WindowGame.h"

namespace {

using namespace std::chrono_literals;

// A free-mode prom look handed in, then the result's "next" through the loading scene until
// "Tap to continue" shows; the event list it leads to was dumped first, to know where its
// cards lie.
constexpr const char* kToTapToContinue = R"(load SelectionFreeMode
set int privacy 1
wait 1.1
dump list.json
load PromNightEvent
wait 2.8
tap "DressChange 5"
tap "MainSelectionButton 3"
tap "ShoesChange 2"
tap OkBtnClickCameraOn
wait 0.5
tap DoneBtn
wait 5.8
tap NextSelection
expect scene Loading
wait 6.5
expect active TapToContinueCaption yes
)";

TEST(WindowTaps, TapToContinueOverAnEventCardOpensTheListOnly) {
    wt::WindowGame game;
    ASSERT_TRUE(game.start(std::string(kToTapToContinue) + "dump ready.json\nplay 2.5\nexpect scene SelectionFreeMode\n"));
    auto list = game.waitForDump("list.json");
    auto card = game.centre(list, "EventSelection 3");
    ASSERT_TRUE(card);
    game.waitForDump("ready.json");
    game.click(*card);
    EXPECT_TRUE(game.finish());
}

}  // namespace
