// The judges' checklist in a real window wider than 16:9: a real click on an item ticks its
// line, and a real click on the card opens the task card again without reaching anything under it.
#include <gtest/gtest.h>

#include "tests/window/WindowGame.h"

namespace {

TEST(WindowChecklist, AClickedItemTicksItsLineAndAClickOnTheCardOpensTheTaskCard) {
    wt::WindowOptions wide;
    wide.screenWidth = wide.windowWidth = 2560;
    wide.screenHeight = wide.windowHeight = 1080;
    wt::WindowGame game(wide);
    ASSERT_TRUE(game.start(R"(set int privacy 1
load PromNightEvent
wait 3
expect active Checklist yes
expect text ChecklistCount "0/3"
dump dressing.json
play 2
expect text ChecklistCount "1/3"
expect active ChecklistRow1/Tick yes
dump ticked.json
play 2
expect active DescriptionPanel yes
expect active Checklist no
call DressUp.DescriptionCross
wait 1
expect active Checklist yes
expect text ChecklistCount "1/3"
)"));
    auto dressing = game.waitForDump("dressing.json");
    auto gown = game.centre(dressing, "DressChange 2");
    ASSERT_TRUE(gown);
    game.click(*gown);
    auto ticked = game.waitForDump("ticked.json");
    auto card = game.centre(ticked, "Checklist");
    ASSERT_TRUE(card);
    game.click(*card);
    EXPECT_TRUE(game.finish());
}

}  // namespace
