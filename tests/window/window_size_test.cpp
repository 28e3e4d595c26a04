// The layout follows the window's real size: full screen (F11) on a bare X server, where no
// window manager carries the switch out, still shows the whole picture and takes taps where the
// buttons are drawn.
#include <gtest/gtest.h>

#include <thread>

#include "tests/window/WindowGame.h"

namespace {

using namespace std::chrono_literals;

TEST(WindowSize, FullScreenWithoutAWindowManagerFillsTheScreenAndTapsLandOnTheButtons) {
    wt::WindowOptions screen;
    screen.screenWidth = 1920, screen.screenHeight = 1080;  // the 1280x720 window in its middle
    wt::WindowGame game(screen);
    ASSERT_TRUE(game.start(R"(load MainMenu
set int privacy 1
wait 2.5
dump menu.json
play 5
expect scene MainSelection
)"));
    auto menu = game.waitForDump("menu.json");
    auto before = game.geometry();
    ASSERT_TRUE(before);
    game.moveTo({before->x + before->width / 2, before->y + before->height / 2});
    game.key("F11");
    std::this_thread::sleep_for(700ms);
    auto after = game.geometry();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->width, 1920);
    EXPECT_EQ(after->height, 1080);
    // Where the game draws Play in the window as it is now.
    auto play = game.centre(menu, "Play");
    ASSERT_TRUE(play);
    game.click(*play);
    // And back to the window it was.
    game.key("F11");
    std::this_thread::sleep_for(500ms);
    auto back = game.geometry();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, before->width);
    EXPECT_EQ(back->height, before->height);
    EXPECT_TRUE(game.finish());
}

}  // namespace
