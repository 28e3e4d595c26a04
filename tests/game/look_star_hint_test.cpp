// The first-time star hint: after the task card, gone once a star is collected, never again.
#include <gtest/gtest.h>

#include "engine/automation/TestDriver.h"

namespace {

TEST(StarHint, ShowsAfterTheTaskCardUntilAStarIsCollectedThenNeverAgain) {
    eng::test::HeadlessGame game;
    ASSERT_TRUE(game.load("HighSchoolDressEvent"));
    game.wait(1);
    EXPECT_TRUE(game.expectActive("DescriptionPanel", true));
    EXPECT_TRUE(game.expectActive("StarHintBubble", false)) << "not over the task card";
    game.wait(3);
    EXPECT_TRUE(game.expectActive("StarHintBubble", true));
    ASSERT_TRUE(game.tap("DescriptionOpen"));  // the task card again: the hint gives way
    game.wait(0.5);
    EXPECT_TRUE(game.expectActive("StarHintBubble", false));
    ASSERT_TRUE(game.tap("DescriptionCross"));
    game.wait(1.5);
    EXPECT_TRUE(game.expectActive("StarHintBubble", true));
    EXPECT_TRUE(game.expectInt("StarHintSeen", 0));
    ASSERT_TRUE(game.tap("MakeUpItemBtnClicked"));  // the face close-up fills its place
    game.wait(1);
    EXPECT_TRUE(game.expectActive("StarHintBubble", false));

    ASSERT_TRUE(game.tap("StarPickup1"));
    game.frames(2);
    EXPECT_TRUE(game.expectActive("StarHintBubble", false));
    EXPECT_TRUE(game.expectInt("StarHintSeen", 1));

    ASSERT_TRUE(game.load("CollegeEvent"));
    game.wait(4);
    EXPECT_TRUE(game.expectActive("StarHintBubble", false));
}

}  // namespace
