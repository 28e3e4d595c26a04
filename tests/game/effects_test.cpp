// The small UI behaviours: the paged scroll view's swipes and clamp, the spring-back drag, the
// loops and slides, the blinks.
#include <gtest/gtest.h>

#include "engine/automation/TestDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/effects/BlinkEffects.h"
#include "game/effects/LoopEffects.h"
#include "game/effects/ScrollSnapRect.h"
#include "game/effects/VelkorDrag.h"
#include "game/effects/GridMove.h"
#include "game/effects/ScrollerMove.h"
#include "game/effects/ScrollingImages.h"

namespace {

using eng::Object;

// Every test gets its own headless game with the main menu loaded, and creates the objects it
// needs inside that scene.
class Effects : public ::testing::Test {
protected:
    eng::test::HeadlessGame game;
    void SetUp() override { ASSERT_TRUE(game.load("MainMenu")); }

    // A 1000-wide view over `pages` pages.
    ScrollSnapRect* pagedView(int pages, bool horizontal = true) {
        // Content and pages exist before ScrollSnapRect is added, and the frame at the end lets it
        // count them. The pages get no position here; the tests rely only on the view's size of
        // 1000 by 400.
        Object* view = Object::create("View");
        view->size = {1000, 400};
        auto* scroll = view->add<eng::ScrollView>();
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        // Without inertia the scroll view adds no glide of its own, so after a release the content
        // moves only as the snapping takes it.
        scroll->inertia = false;
        scroll->content = Object::create("Content", view);
        for (int i = 0; i < pages; ++i) Object::create("Page " + std::to_string(i), scroll->content);
        auto* snap = view->add<ScrollSnapRect>();
        game.frames(1);
        return snap;
    }
    // Moves the content by hand between begin and end of a drag. A positive distance pushes it
    // left, towards the next page, and the wait in between is the length of the drag. The last
    // wait lets the snap animation finish.
    void swipe(ScrollSnapRect* snap, float by, double seconds) {
        snap->OnBeginDrag();
        snap->OnDrag();
        auto* content = snap->obj().get<eng::ScrollView>()->content;
        game.wait(seconds);
        content->localPosition.x -= by;
        snap->OnEndDrag();
        game.wait(1.5);
    }
};

TEST_F(Effects, AFastShortSwipeTurnsOnePageASlowOneSettlesOnTheNearest) {
    auto* snap = pagedView(3);
    ASSERT_EQ(snap->pageCount(), 3);
    // The same 150 units turn the page in 0.2 seconds but not in 0.4. That distance is well under
    // half of the 1000-wide page, so a slow swipe finds the old page nearest.
    swipe(snap, 150, 0.2);
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_FALSE(snap->animating());
    swipe(snap, 150, 0.4);
    EXPECT_EQ(snap->currentPage(), 1) << "too slow: back to the nearest page";
    swipe(snap, -150, 0.2);
    EXPECT_EQ(snap->currentPage(), 0);
    // At 0.4 seconds this is no quick swipe, but 700 is past half a page, so the next page is now
    // the nearest.
    swipe(snap, 700, 0.4);  // a long drag lands where it was let go
    EXPECT_EQ(snap->currentPage(), 1);
}

TEST_F(Effects, NextPastTheLastPageStaysOnItAndTinyListsDoNotBreak) {
    auto* snap = pagedView(3);
    // Four calls from page 0 would reach 4; with three pages the index has to stop at 2.
    for (int i = 0; i < 4; ++i) snap->NextScreen();
    game.wait(1.5);
    EXPECT_EQ(snap->currentPage(), 2);
    // Positions count from the middle of the list: page 2 of three lies one page beyond the
    // centre, which gives -1000.
    EXPECT_FLOAT_EQ(snap->obj().get<eng::ScrollView>()->content->localPosition.x, -1000);
    snap->PreviousScreen();
    game.wait(1.5);
    EXPECT_EQ(snap->currentPage(), 1);

    for (int pages : {0, 1}) {
        auto* tiny = pagedView(pages);
        tiny->NextScreen();
        tiny->PreviousScreen();
        game.wait(0.5);
        // An empty list reports page 0 as well, although it has no such page.
        EXPECT_EQ(tiny->currentPage(), 0) << pages;
    }
}

TEST_F(Effects, PagesAreCountedAgainWhenTheListGetsItsCells) {
    auto* snap = pagedView(0, false);
    auto* content = snap->obj().get<eng::ScrollView>()->content;
    for (int i = 0; i < 2; ++i) Object::create("Late " + std::to_string(i), content);
    game.frames(1);
    EXPECT_EQ(snap->pageCount(), 2);
    snap->NextScreen();
    game.wait(1.5);
    EXPECT_EQ(snap->currentPage(), 1);
    // With two pages the centre falls between them, so page 1 sits half a view height away, 400 /
    // 2 = 200.
    EXPECT_FLOAT_EQ(content->localPosition.y, 200);  // vertical pages, one view height apart
}

TEST_F(Effects, ADraggedHandleSpringsBackBesideWhereItWasShown) {
    Object* handle = Object::create("Handle");
    handle->localPosition = {100, 50, 0};
    auto* drag = handle->add<VelkorDrag>();
    game.frames(1);
    // The handle is at (100, 50), so this press grabs it 10 units off its centre on each axis. The
    // offset is kept while dragging: a pointer at 300 puts the handle at 290.
    drag->pointerDown({110, 60});
    drag->pointerDrag({300, 260}, {190, 200});
    EXPECT_FLOAT_EQ(handle->worldPosition().x, 290);
    drag->pointerUp({300, 260});
    game.wait(1.1);
    EXPECT_NEAR(handle->worldPosition().x, 100 + VelkorDrag::kSpringShift, 0.01);
    EXPECT_NEAR(handle->worldPosition().y, 50, 0.01);

    // With IsTriger set, the handle stays where it was released and does not spring back.
    drag->IsTriger = true;
    drag->pointerDown({106, 50});
    drag->pointerDrag({400, 50}, {294, 0});
    drag->pointerUp({400, 50});
    game.wait(1.1);
    EXPECT_FLOAT_EQ(handle->worldPosition().x, 400);
}

TEST_F(Effects, LoopsPauseBackToTheirRestingPoseAndResume) {
    Object* o = Object::create("Button");
    // The resting scale is 2, not 1, so the checks show that the pulse works from the object's own
    // scale.
    o->localScale = {2, 2, 1};
    auto* pulse = o->add<ScaleObject>();
    auto* wiggle = o->add<ButtonEffect>();
    game.frames(1);
    // One frame at 60 a second turns it back by 45 / 60 = 0.75 degrees, leaving 4.25.
    EXPECT_NEAR(o->localRotation, 5.0f - 45.0f / 60, 0.01) << "tilted 5 degrees at once, then 45 a second";
    game.wait(0.3);
    EXPECT_NE(o->localScale.x, 2.0f);
    // Pausing in mid-swing has to restore the resting pose. If the scale of the moment became the
    // new rest, the peak checked at the end would drift away from 2.1.
    pulse->Pause();
    wiggle->Pause();
    EXPECT_FLOAT_EQ(o->localScale.x, 2.0f);
    EXPECT_FLOAT_EQ(o->localRotation, 0.0f);
    game.wait(0.3);
    EXPECT_FLOAT_EQ(o->localScale.x, 2.0f);
    pulse->Resume();
    EXPECT_TRUE(pulse->playing());
    game.wait(0.5);
    EXPECT_NEAR(o->localScale.x, 2.1f, 0.01);  // a tenth above the rest, never creeping
}

TEST_F(Effects, SlidesAndTheHintThatHidesItself) {
    Object* grid = Object::create("Grid");
    // The component is added while the object is inactive, so activating it is what starts the
    // slide. The start position is in place at once, before any frame runs.
    grid->setActive(false);
    grid->add<GridMove>();
    grid->setActive(true);
    EXPECT_EQ(grid->localPosition, GridMove::kFrom);
    game.wait(0.45);
    EXPECT_NEAR(grid->localPosition.y, GridMove::kTo.y, 0.01);

    Object* slider = Object::create("Slider");
    Object* first = Object::create("First", slider);
    slider->setActive(false);
    // Pos is set before activation, which starts the slide. It is the slider's first child that
    // moves, not the slider.
    slider->add<ScrollerMove>()->Pos = {0, 120, 0};
    slider->setActive(true);
    game.wait(0.65);
    EXPECT_NEAR(first->localPosition.y, 120, 0.01);

    Object* hint = Object::create("Hint");
    hint->add<ScrollingImages>()->OtherImageOn();
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(Effects, BlinksGoBetweenClearAndOpaque) {
    Object* star = Object::create("Star");
    auto* img = star->add<eng::Image>();
    star->add<BlinkEffect>();
    game.frames(1);
    EXPECT_EQ(img->color.a, 0);
    int seen = 0;
    for (int i = 0; i < 240; ++i) {
        game.frames(1);
        // Bit 1 stands for full alpha and bit 2 for any other value, so 3 means both were met. The
        // 240 frames are four seconds at 60 a second.
        seen |= img->color.a == 255 ? 1 : 2;
    }
    EXPECT_EQ(seen, 3) << "both clear and opaque within four seconds";
}

}  // namespace
