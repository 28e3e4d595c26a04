// The time-up panel of a match fails the play by itself after its ten seconds; a tap the player
// meant for its buttons and that comes a moment late must not act on the failure card that took
// its place (its "Events" left the match where "Video" was).
#include <gtest/gtest.h>

#include <thread>

#include "tests/window/WindowGame.h"

namespace {

using namespace std::chrono_literals;

TEST(WindowLateTap, ALateTapOnTheTimeUpPanelStaysOnTheFailureCard) {
    wt::WindowGame game;
    // A college match run out of time at the script's fast frames; the time-up panel's last
    // second is played in real time.
    ASSERT_TRUE(game.start(R"(load Multi-CollegeEvent
set int privacy 1
wait 2.8
tap Startbtn
wait 132.3
expect text TimesUpPanel/sec "01"
dump panel.json
play 4
expect active FailedPanelOfMulti yes
expect scene Multi-CollegeEvent
)"));
    auto panel = game.waitForDump("panel.json", 60s);
    std::vector<wt::Point> aims;
    for (const char* b : {"GetMoreTimes", "TimeVideoButton", "SubmitPanelActive"})
        if (auto p = game.centre(panel, b)) aims.push_back(*p);
    ASSERT_EQ(aims.size(), 3u);
    // The panel fails the play within 0.6 s of game time (on a slow machine more of the clock):
    // a press on Video held across it, then taps on each of the panel's buttons, late.
    game.press(aims[1]);
    std::this_thread::sleep_for(1600ms);
    game.release();
    for (const wt::Point& p : aims) game.click(p);
    EXPECT_TRUE(game.finish());
}

}  // namespace
