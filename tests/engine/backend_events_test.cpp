// Window pixels to design space, and SDL events to the engine's input.
#include <gtest/gtest.h>

#include "engine/backend/Letterbox.h"
#include "engine/backend/sdl/SdlEvents.h"

using namespace eng;

namespace {

// Each pair is checked in both directions, so toDesign and toWindow must stay inverses of one
// another, even in the bars, where a point lands beyond the picture instead of being clamped to
// its edge. Design space is 1920 by 1080 with its origin in the middle and y up, while window
// pixels start at the top left with y down.
TEST(BackendLetterbox, WindowPixelsMapIntoDesignSpaceAtAnyWindowSize) {
    struct Case {
        int w, h;
        Vec2 px;       // window pixel
        Vec2 design;   // where it lands
    };
    const Case cases[] = {
        {1920, 1080, {960, 540}, {0, 0}},
        {1920, 1080, {0, 0}, {-960, 540}},
        {1280, 720, {1280, 720}, {960, -540}},
        {1280, 720, {320, 180}, {-480, 270}},
        // Square window: bars above and below (picture 1000×562.5 from y 218.75).
        {1000, 1000, {0, 218.75f}, {-960, 540}},
        {1000, 1000, {500, 500}, {0, 0}},
        {1000, 1000, {500, 100}, {0, 540 + 118.75f * 1.92f}},  // in the top bar: above the picture
        // Wide window: bars left and right (picture 1920×1080 from x 540).
        {3000, 1080, {540, 0}, {-960, 540}},
        {3000, 1080, {2460, 1080}, {960, -540}},
    };
    for (const Case& c : cases) {
        Letterbox b = Letterbox::fit(c.w, c.h);
        // In a 1280 by 720 window one pixel is 1.5 design units, so pixel (320, 180) gives 320 *
        // 1.5 - 960 = -480 and 540 - 180 * 1.5 = 270.
        Vec2 d = b.toDesign(c.px.x, c.px.y);
        EXPECT_NEAR(d.x, c.design.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(d.y, c.design.y, 0.01f) << c.w << "x" << c.h;
        Vec2 back = b.toWindow(d);
        EXPECT_NEAR(back.x, c.px.x, 0.01f);
        EXPECT_NEAR(back.y, c.px.y, 0.01f);
    }
}

// The window has the shape of design space, so there are no bars and positions can be worked out
// with the factor 1.5 alone.
class BackendEvents : public ::testing::Test {
protected:
    Letterbox box = Letterbox::fit(1280, 720);
    SdlEvents events;
    Input in;

    // The result is false when the event asks the program to end, which matters just to the
    // closing checks; the other callers drop it.
    bool send(SDL_Event e) { return events.handle(e, box, 1280, 720, in); }
    // SDL_Event is a union, so the type decides whether the motion or the button member is filled.
    // The last argument tells a real mouse from the copy SDL makes of a touch.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = which;
        }
        return e;
    }
    // Finger coordinates are fractions of the window, not pixels: x = 0.75 is pixel 960, which is
    // 480 in design space.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(SDL_Keycode k, bool repeat = false, Uint32 type = SDL_KEYDOWN) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        return e;
    }
    // What was sent becomes readable after beginFrame, so the order of these two calls matters.
    // The list is returned by value and stays valid while later frames are run.
    std::vector<PointerEvent> frame() {
        in.beginFrame();
        return in.pointerEvents();
    }
};

// Six events go in and three come out: the motions before the press and after the release are
// dropped, and so is the press that carries the touch id.
TEST_F(BackendEvents, TheLeftButtonIsPointerZeroAndMovesOnlyCountWhileHeld) {
    send(mouse(SDL_MOUSEMOTION, 10, 10));
    send(mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
    send(mouse(SDL_MOUSEMOTION, 960, 360));
    send(mouse(SDL_MOUSEBUTTONUP, 960, 180));
    send(mouse(SDL_MOUSEMOTION, 10, 10));
    // The same touch also arrives as a finger event, so counting this copy would press twice for
    // one tap.
    send(mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));  // a touch's mouse copy
    auto ev = frame();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].type, PointerEvent::Type::Press);
    EXPECT_EQ(ev[0].position, (Vec2{0, 0}));
    EXPECT_EQ(ev[1].type, PointerEvent::Type::Drag);
    EXPECT_EQ(ev[1].position, (Vec2{480, 0}));
    EXPECT_EQ(ev[2].type, PointerEvent::Type::Release);
    EXPECT_EQ(ev[2].position, (Vec2{480, 270}));
    for (auto& e : ev) EXPECT_EQ(e.id, 0);
}

// Finger ids are SDL's own numbers and are mapped to small pointer ids from 1 up, since 0 is the
// mouse. Finger 77 takes 1 and 88 takes 2; when 77 lifts, 99 gets 1 again while 88 keeps 2.
TEST_F(BackendEvents, FingersGetTheirOwnPointersAndOnlyOneCountsWithoutMultiTouch) {
    send(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 88, 0.75f, 0.5f));
    send(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 99, 0.25f, 0.5f));  // takes the freed pointer
    send(finger(SDL_FINGERMOTION, 88, 1.0f, 0.5f));
    auto ev = frame();
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[0].id, 1);
    EXPECT_EQ(ev[1].id, 2);
    EXPECT_EQ(ev[1].position, (Vec2{480, 0}));
    EXPECT_EQ(ev[2].type, PointerEvent::Type::Release);
    EXPECT_EQ(ev[2].id, 1);
    EXPECT_EQ(ev[3].id, 1);
    EXPECT_EQ(ev[4].id, 2);
    EXPECT_EQ(ev[4].position, (Vec2{960, 0}));
    // Both fingers are lifted and the frame is used up, so no held pointer or leftover event
    // reaches the single-touch half below.
    send(finger(SDL_FINGERUP, 88, 0, 0));
    send(finger(SDL_FINGERUP, 99, 0, 0));
    frame();

    // From here four events must leave two: finger 2's press and drag both vanish, and finger 1
    // still gets its release.
    in.multiTouch = false;
    send(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f));  // a second finger is ignored
    send(finger(SDL_FINGERMOTION, 2, 0.7f, 0.5f));
    send(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    ev = frame();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].type, PointerEvent::Type::Press);
    EXPECT_EQ(ev[1].type, PointerEvent::Type::Release);
}

TEST_F(BackendEvents, KeysAndClosing) {
    send(key(SDLK_ESCAPE));
    frame();
    EXPECT_FALSE(in.keyDown(Key::Back)) << "the back key counts when released";
    send(key(SDLK_ESCAPE, false, SDL_KEYUP));
    frame();
    EXPECT_TRUE(in.keyDown(Key::Back));
    // The Android back button gives the same key as Escape, also on release. Enter, sent in the
    // same frame, counts on the press.
    send(key(SDLK_AC_BACK, false, SDL_KEYUP));
    send(key(SDLK_RETURN));
    frame();
    EXPECT_TRUE(in.keyDown(Key::Back));
    EXPECT_TRUE(in.keyDown(Key::Enter));
    send(key(SDLK_SPACE, true));  // held-key repeats are not presses
    frame();
    EXPECT_FALSE(in.keyDown(Key::Space));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(send(quit));
    // Closing the window must end the loop just as a quit event does, without waiting for one to
    // follow.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_FALSE(send(close));
    EXPECT_TRUE(send(key(SDLK_a)));
}

}  // namespace
