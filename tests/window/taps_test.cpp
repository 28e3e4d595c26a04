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

// Twelve times "Tap to continue", each tapped once as players do (a quick click, a finger held a
// while, a finger that bounces), over the spot where an event card of the list lies: each time
// the list opens, and no event.
TEST(WindowTaps, TapToContinueOverAnEventCardOpensTheListOnly) {
    constexpr int kRounds = 12;
    std::string script = kToTapToContinue;
    for (int i = 0; i < kRounds; ++i) {
        // Again from an event's "Event list", through the loading scene.
        if (i > 0) script += "load PromNightEvent\nframes 2\ncall DressUp.NextSelection\nframes 1\nwait 6.5\n";
        script += "dump ready" + std::to_string(i) + ".json\nplay 1\nexpect scene SelectionFreeMode\n";
    }
    wt::WindowGame game;
    ASSERT_TRUE(game.start(script));
    auto list = game.waitForDump("list.json");
    auto card = game.centre(list, "EventSelection 2");
    ASSERT_TRUE(card);
    for (int i = 0; i < kRounds; ++i) {
        game.waitForDump("ready" + std::to_string(i) + ".json");
        switch (i % 4) {
        case 0: game.click(*card); break;
        case 1: game.xdotool({"mousemove", std::to_string(card->x), std::to_string(card->y), "click", "1"}); break;
        case 2:
            game.press(*card);
            std::this_thread::sleep_for(250ms);
            game.release();
            break;
        case 3:  // a bounce: a second tap straight after the first
            game.click(*card);
            std::this_thread::sleep_for(30ms);
            game.click(*card);
            break;
        }
    }
    EXPECT_TRUE(game.finish());
}

}  // namespace
