// The desktop toast: shown above every scene, long ≈ 3.5 s on the real clock, queued, and never
// in a picture of the game.
#include <gtest/gtest.h>

#include "engine/core/FrameGrab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalogue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ShareSheet.h"
#include "platform/Toast.h"
#include "tests/engine/HeadlessFixture.h"

using namespace eng;
using platform::DesktopToast;
using platform::ToastLength;

namespace {

class ToastTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The camera's green is the known colour the picture test compares against, both in the
        // grab and on screen.
        Object* cam = scene().createRoot("Main Camera");
        cam->tag = "MainCamera";
        cam->add<Camera>()->background = {20, 160, 40, 255};
    }
    // Runs frames covering `seconds` of real time.
    void run(double seconds) {
        // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so a product
        // landing just under a whole number, such as 2.9 * 60, still gives 174 rather than 173.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) frame();
    }
    // Gives "" when no ToastText object is found; one that is found must carry a Text.
    std::string onScreen() const {
        Object* t = Object::find("ToastText");
        return t ? t->get<Text>()->text : "";
    }
    DesktopToast toast;
};

TEST_F(ToastTest, ALongToastShowsAboutThreeAndAHalfSecondsThenTheNextInLine) {
    toast.post("first", ToastLength::Long);
    toast.post("second", ToastLength::Short);
    // The first post goes straight to the screen, so only the second counts as waiting.
    EXPECT_EQ(toast.waiting(), 1u);
    run(0.5);
    EXPECT_EQ(onScreen(), "first");
    run(2.9);  // 3.4 s in
    EXPECT_EQ(onScreen(), "first");
    run(0.2);
    EXPECT_EQ(onScreen(), "second");
    // 5.7 s in: "second" took over at about 3.5 s, so a Short toast must end within roughly 2.2 s.
    run(2.1);
    EXPECT_EQ(toast.showing(), "");
    EXPECT_EQ(Object::find("Toast"), nullptr);  // hidden once the line is empty
}

TEST_F(ToastTest, APausedGameDoesNotHoldTheToastAndASceneChangeKeepsIt) {
    SceneCatalogue::add({"ToastOtherScene", -1, [](Scene& s) { s.createRoot("Other"); }});
    // With scaled time stopped, the toast can end only by counting real time.
    Engine::get().clock.timeScale = 0;
    toast.post("hello", ToastLength::Long);
    run(1);
    Engine::get().scenes.load("ToastOtherScene");
    run(1);
    EXPECT_EQ(Engine::get().scenes.activeName(), "ToastOtherScene");
    EXPECT_EQ(onScreen(), "hello");
    // 3.6 s since the post but only 2.6 s since the load, so a timer restarted by the scene change
    // would fail here.
    run(1.6);
    EXPECT_EQ(toast.showing(), "");
}

TEST_F(ToastTest, ItIsDrawnOverTheGameButNotInItsPicture) {
    toast.post("Image Save To Gallery", ToastLength::Long);
    run(0.5);  // faded in
    auto shot = FrameGrab::request();
    // The grab is filled in by a drawn frame, so the result is read only after this one.
    frame();
    ASSERT_TRUE(shot->ok) << shot->error;
    // The panel's middle, 400 design pixels below the centre.
    const auto* px = shot->pixels.at(960, 540 + 400);
    EXPECT_EQ((std::array<int, 3>{px[0], px[1], px[2]}), (std::array<int, 3>{20, 160, 40}));
    // Here y counts up from the centre, while the picture's rows count down: -440 lies 40 below
    // the panel's middle. The bare background would give green 160.
    SDL_Color seen = at(0, -440);  // below the text, inside the panel
    EXPECT_LT(seen.g, 120) << "the dark panel shows on screen";
}

// "Text copied" comes from the share panel itself: the toast goes over that panel, even when the
// toast was made before the panel was.
TEST_F(ToastTest, ItIsDrawnOverTheSharePanel) {
    toast.post("earlier", ToastLength::Short);
    run(2.5);
    platform::DesktopShareSheet sheet;
    sheet.share({"", "Look", {}});
    frame();
    const SDL_Color panelOnly = at(-150, -425);
    toast.post("Text copied", ToastLength::Short);
    run(0.5);
    const SDL_Color seen = at(-150, -425);
    // The toast's panel (48, 40, 56 at 230 of 255) over what the share panel shows there;
    // under the share panel's dimming it would come out far darker.
    auto over = [](int toast, int below) { return (toast * 230 + below * 25) / 255; };
    EXPECT_NEAR(seen.r, over(48, panelOnly.r), 6) << "the toast is hidden under the share panel";
    EXPECT_NEAR(seen.g, over(40, panelOnly.g), 6);
    EXPECT_NEAR(seen.b, over(56, panelOnly.b), 6);
    sheet.close();
}

TEST_F(ToastTest, AMessageShownWithoutALengthIsALongOneOnTheToastInPlace) {
    auto desktop = std::make_unique<DesktopToast>();
    auto* shown = desktop.get();
    platform::Toast::set(std::move(desktop));
    platform::Toast::show("You have to Accept this Permission to save Photo On your Gallery.");
    run(platform::Toast::seconds(ToastLength::Long) - 0.1);
    EXPECT_EQ(shown->showing(), "You have to Accept this Permission to save Photo On your Gallery.");
    EXPECT_GT(platform::Toast::seconds(ToastLength::Long), platform::Toast::seconds(ToastLength::Short) + 1);
    run(0.2);
    EXPECT_EQ(shown->showing(), "");
    platform::Toast::set(nullptr);
}

}  // namespace
