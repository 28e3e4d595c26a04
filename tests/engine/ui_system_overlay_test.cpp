// The frame grab reads the game's frame at the end of the frame, before the system overlays
// (toasts, the share sheet) are drawn over it; the overlays still show and take taps.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/FrameGrab.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/HeadlessFixture.h"
#include "tests/engine/ui_support.h"

using namespace eng;

namespace {

// Puts a red 400-unit game square and a blue 200-unit overlay square on the same centre. Whichever
// is drawn last decides the colour in the middle, while a point 150 units out lies on the game
// square alone.
class SystemOverlay : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        pics.add("white", 16, 16, {255, 255, 255, 255});
        Object* game = scene().createRoot("Game");
        game->add<Canvas>();
        square(game, "GameSquare", {0, 0}, {255, 0, 0, 255});
        overlay = scene().createRoot("Overlay");
        overlay->dontDestroyOnLoad();
        auto* c = overlay->add<Canvas>();
        c->systemOverlay = true;
        c->sortingOrder = -5;  // below the game by order, yet drawn after it
        square(overlay, "OverlaySquare", {0, 0}, {0, 0, 255, 255}, {200, 200});
    }
    // The picture is plain white, so the image's tint alone decides the colour that is drawn.
    // Returns the image so that a caller can change it further.
    Image* square(Object* parent, const std::string& name, Vec2 pos, Color c, Vec2 size = {400, 400}) {
        Object* o = parent->addChild(name);
        o->localPosition = {pos.x, pos.y, 0};
        o->size = size;
        auto* img = o->add<Image>();
        img->sprite = "white";
        img->color = c;
        return img;
    }
    static std::array<int, 3> rgb(const FramePixels& p, int x, int y) {
        const auto* px = p.at(x, y);
        return {px[0], px[1], px[2]};
    }
    uitest::TestPictures pics;
    Object* overlay = nullptr;
};

TEST_F(SystemOverlay, TheGrabHoldsTheGameAndThePlayerSeesTheOverlay) {
    frame();
    // A request only queues the grab. The shared result is filled in during the next frame, so it
    // must be kept until then.
    auto shot = FrameGrab::request();
    frame();
    ASSERT_TRUE(shot->done);
    ASSERT_TRUE(shot->ok) << shot->error;
    EXPECT_EQ(shot->pixels.width, 1920);
    EXPECT_EQ(shot->pixels.height, 1080);
    // Pixel (960, 540) is the middle of the 1920 x 1080 picture, the same spot as design point (0,
    // 0) below, where the overlay covers the game on screen.
    EXPECT_EQ(rgb(shot->pixels, 960, 540), (std::array<int, 3>{255, 0, 0}));  // no overlay in the picture
    SDL_Color seen = at(0, 0);
    EXPECT_EQ(seen.b, 255);  // on screen the overlay is on top
    EXPECT_EQ(seen.r, 0);
    SDL_Color edge = at(150, 0);  // outside the overlay square the game shows
    EXPECT_EQ(edge.r, 255);
}

TEST_F(SystemOverlay, TwoRequestsOfOneFrameGetTheSamePictureAndLaterOnesTheNextFrame) {
    frame();
    auto a = FrameGrab::request(), b = FrameGrab::request();
    frame();
    // Recoloured after `a` and `b` were served and before `c` is, so `c` can only turn out green
    // if it takes its picture from the following frame.
    Object::find("GameSquare")->get<Image>()->color = {0, 255, 0, 255};
    auto c = FrameGrab::request();
    // Asking again after a finished grab must not hand back the earlier picture.
    EXPECT_FALSE(c->done);
    frame();
    ASSERT_TRUE(a->ok && b->ok && c->ok);
    EXPECT_EQ(a->pixels.rgb, b->pixels.rgb);
    EXPECT_EQ(rgb(c->pixels, 960, 540), (std::array<int, 3>{0, 255, 0}));
}

TEST_F(SystemOverlay, OverlayButtonsTakeTheTapAboveTheGame) {
    int gameTaps = 0, overlayTaps = 0;
    Object::find("GameSquare")->add<Button>()->addListener([&] { ++gameTaps; });
    Object::find("OverlaySquare")->add<Button>()->addListener([&] { ++overlayTaps; });
    for (int i = 0; i < 12; ++i) frame();  // drawn, and seen for a moment before the tap
    Input& in = Engine::get().input;
    in.pushPointer({PointerEvent::Type::Press, 0, {0, 0}});
    frame();
    in.pushPointer({PointerEvent::Type::Release, 0, {0, 0}});
    frame();
    EXPECT_EQ(overlayTaps, 1);
    EXPECT_EQ(gameTaps, 0);
}

TEST(FrameGrabWithoutReader, FailsAndSaysNothingDraws) {
    // No engine runs here, so serve() is called by hand. The request must still end, with `done`
    // set and `ok` false, or a caller waiting for `done` would wait forever.
    FrameGrab::setReader(nullptr);
    auto shot = FrameGrab::request();
    FrameGrab::serve();
    EXPECT_TRUE(shot->done);
    EXPECT_FALSE(shot->ok);
    EXPECT_EQ(shot->error, "nothing draws in this run");
}

}  // namespace
