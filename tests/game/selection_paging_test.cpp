// The event strips page by the arrows as a player sees them, and always end on the page the
// counters name, however fast the arrows are pressed.
#include <gtest/gtest.h>

#include <string>

#include "engine/automation/TestDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/state/GameManager.h"

namespace {

class SelectionPaging : public ::testing::TestWithParam<const char*> {
protected:
    float x(const char* name) { return eng::test::Driver::anyObject(name)->localPosition.x; }
    // The name of the arrow button that shows `sprite`: found by its picture, as a player
    // finds it, not by the operation it calls.
    std::string arrow(const char* sprite) {
        std::string found;
        eng::walkObjects(
            [&](eng::Object& o) {
                auto* img = o.get<eng::Image>();
                if (o.get<eng::Button>() && img && img->sprite == sprite) found = o.name;
                return found.empty();
            },
            false);
        return found;
    }
    eng::test::HeadlessGame game;
};

TEST_P(SelectionPaging, ArrowsPageAsDrawnAndQuickPressesEndOnThePageGrid) {
    ASSERT_TRUE(game.load(GetParam()));
    game.wait(1.2);  // the list has slid in
    const float one = x("Content1"), two = x("Content2"), page = 550;
    const std::string next = arrow("ui/Next"), back = arrow("ui/Back");
    ASSERT_FALSE(next.empty());
    ASSERT_FALSE(back.empty());
    EXPECT_GT(game.object(next)->worldPosition().x, game.object(back)->worldPosition().x) << "Next is on the right";

    // Next, twice within a few frames: two pages on, not somewhere between.
    EXPECT_TRUE(game.tap(next));
    game.frames(2);
    EXPECT_TRUE(game.tap(next));
    game.wait(0.5);
    EXPECT_NEAR(x("Content1"), one - 2 * page, 0.01);
    EXPECT_NEAR(x("Content2"), two + 2 * page, 0.01);
    EXPECT_EQ(GameManager::Instance().RightCounter, 3);
    EXPECT_EQ(GameManager::Instance().LeftCounter, 1);

    // At the end a press only clicks; back, three times at once, returns to the first page.
    EXPECT_TRUE(game.tap(next));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.tap(back));
    game.wait(0.5);
    EXPECT_NEAR(x("Content1"), one, 0.01);
    EXPECT_NEAR(x("Content2"), two, 0.01);
    EXPECT_EQ(GameManager::Instance().RightCounter, 1);
    EXPECT_EQ(GameManager::Instance().LeftCounter, 3);
}

INSTANTIATE_TEST_SUITE_P(EverySelection, SelectionPaging,
                         ::testing::Values("SelectionFreeMode", "SelectionMultiEvents"));

}  // namespace
