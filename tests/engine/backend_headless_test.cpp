// The headless backend draws real pixels: colours, orientation, clipping and screenshots.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/media/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/HeadlessFixture.h"
#include "tests/engine/ui_support.h"

using namespace eng;

namespace {

class BackendHeadless : public HeadlessFixture {
protected:
    // The base set-up comes first, then the pictures, then a canvas root that image() uses as its
    // default parent.
    void SetUp() override {
        HeadlessFixture::SetUp();
        pics.add("white", 16, 16, {255, 255, 255, 255});
        pics.add("redOverGreen", 16, 16, {255, 0, 0, 255}, {0, 255, 0, 255});
        // The last argument puts the two colours side by side, red on the left, instead of red
        // above green.
        pics.add("redBesideGreen", 16, 16, {255, 0, 0, 255}, {0, 255, 0, 255}, true);
        canvas = scene().createRoot("Canvas");
        canvas->add<Canvas>();
    }
    // Adds a child named after its sprite. The position is local to the parent, so it equals
    // design coordinates only under a parent that sits unscaled at the centre, as the default
    // canvas does.
    Image* image(const std::string& sprite, Vec2 pos, Vec2 size, Object* parent = nullptr) {
        Object* o = (parent ? parent : canvas)->addChild(sprite);
        o->localPosition = {pos.x, pos.y, 0};
        o->size = size;
        auto* img = o->add<Image>();
        img->sprite = sprite;
        return img;
    }
    // Compares each colour channel on its own, with tol included, and ignores alpha. The default
    // of 3 absorbs rounding in blending.
    static bool near(SDL_Color c, int r, int g, int b, int tol = 3) {
        return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
    }
    uitest::TestPictures pics;
    Object* canvas = nullptr;
};

// Usable only inside tests of this fixture, since near is its protected member. The int casts
// print channels as numbers rather than characters. On a failure px_ is evaluated again for the
// message, so it should have no side effects.
#define EXPECT_RGB(px_, r_, g_, b_) \
    EXPECT_TRUE(near(px_, r_, g_, b_)) << int((px_).r) << "," << int((px_).g) << "," << int((px_).b)

TEST_F(BackendHeadless, AScreenshotHoldsTheFrameAtDesignResolution) {
    Object* cam = scene().createRoot("Main Camera");
    cam->tag = "MainCamera";
    cam->add<Camera>()->background = {10, 20, 30, 255};
    image("redOverGreen", {-400, 200}, {300, 300});
    image("white", {400, -200}, {200, 200})->color = {0, 0, 255, 128};
    frame();
    auto file = pics.dir() / "shot.png";
    ASSERT_TRUE(backend->screenshot(file.string()));
    SDL_Surface* raw = IMG_Load(file.c_str());
    ASSERT_NE(raw, nullptr);
    // A loaded PNG may come in another pixel layout; RGBA32 fixes the byte order to r, g, b, a,
    // which the reader below relies on.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    EXPECT_EQ(shot->w, 1920);
    EXPECT_EQ(shot->h, 1080);
    auto px = [&](int x, int y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond w * 4.
        auto* p = static_cast<Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    // Design (x, y) has its origin at the centre, so it lands on pixel (960 + x, 540 - y). The
    // picture's centre (-400, 200) is pixel (560, 340), and 100 pixels higher is still within its
    // upper half.
    EXPECT_RGB(px(960 - 400, 540 - 200 - 100), 255, 0, 0);  // upper half of the picture: red
    EXPECT_RGB(px(960 - 400, 540 - 200 + 100), 0, 255, 0);  // y is up in design space
    // Alpha 128 leaves about half of the background: 10, 20, 30 become 5, 10, 15, and blue adds
    // 128, giving about 143, within the tolerance.
    EXPECT_RGB(px(960 + 400, 540 + 200), 5, 10, 142);        // half-transparent blue over the background
    EXPECT_RGB(px(5, 5), 10, 20, 30);
    SDL_FreeSurface(shot);
}

TEST_F(BackendHeadless, RotatedAndMirroredPicturesKeepTheirOrientation) {
    Image* turned = image("redOverGreen", {-400, 0}, {300, 300});
    turned->obj().localRotation = 90;  // counter-clockwise: the red top goes left
    Image* mirrored = image("redBesideGreen", {400, 0}, {300, 300});
    mirrored->obj().localScale = {-1, 1, 1};
    Image* sheared = image("redOverGreen", {0, 300}, {100, 100});
    Object* skew = canvas->addChild("Skew");
    // The stretch applies after the child's own rotation, so the result is no longer a plain
    // rotated rectangle. The child's x is 0, so its centre stays at (0, 300).
    skew->localScale = {2, 1, 1};
    sheared->obj().setParent(skew);
    sheared->obj().localRotation = 90;  // rotated inside a stretched parent: a sheared quad
    frame();
    EXPECT_RGB(at(-400 - 80, 0), 255, 0, 0);
    EXPECT_RGB(at(-400 + 80, 0), 0, 255, 0);
    // Unmirrored, red would be on the left; the negative x scale swaps the sides.
    EXPECT_RGB(at(400 - 80, 0), 0, 255, 0);
    EXPECT_RGB(at(400 + 80, 0), 255, 0, 0);
    EXPECT_RGB(at(-50, 300), 255, 0, 0);
    EXPECT_RGB(at(50, 300), 0, 255, 0);
}

TEST_F(BackendHeadless, FillsAndScrollClipsCutThePixels) {
    Image* radial = image("white", {-400, 0}, {400, 400});
    radial->filled = true;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->setFill(0.25f);
    Object* view = canvas->addChild("View");
    view->localPosition = {400, 0, 0};
    view->size = {200, 200};
    auto* scroll = view->add<ScrollView>();
    // The content spans x 100 to 700 and y -300 to 300, but the view only x 300 to 500 and y -100
    // to 100. The probes at (400, 150) and (550, 0) therefore hit content that is dark only
    // through clipping.
    Image* content = image("white", {0, 0}, {600, 600}, view);
    scroll->content = &content->obj();
    frame();
    EXPECT_RGB(at(-400 + 100, 100), 255, 255, 255);  // top-right quarter
    EXPECT_RGB(at(-400 - 100, 100), 0, 0, 0);
    EXPECT_RGB(at(-400 + 100, -100), 0, 0, 0);
    EXPECT_RGB(at(400, 90), 255, 255, 255);  // inside the viewport
    EXPECT_RGB(at(400, 150), 0, 0, 0);       // content beyond it is clipped
    EXPECT_RGB(at(550, 0), 0, 0, 0);
}

TEST_F(BackendHeadless, TextDrawsWithTheFallbackFont) {
    Object* o = canvas->addChild("Title");
    o->size = {800, 200};
    auto* t = o->add<Text>();
    t->text = "MMMM";
    t->fontSize = 120;
    t->color = {255, 255, 0, 255};
    frame();
    int lit = 0;
    // Samples 200 by 50 points, and near's bool adds 1 for each yellow one. The wide tolerance
    // takes in softened glyph edges, and the low threshold avoids depending on exact glyph shapes.
    for (int x = -400; x < 400; x += 4)
        for (int y = -100; y < 100; y += 4) lit += near(at(float(x), float(y)), 255, 255, 0, 40);
    EXPECT_GT(lit, 200);

    t->outline = {255, 0, 0, 255};
    frame();
    int rim = 0;
    // Yellow differs from red by 255 in green, far above the tolerance of 60, so the glyphs' own
    // fill is not counted as rim.
    for (int x = -400; x < 400; x += 2)
        for (int y = -100; y < 100; y += 2) rim += near(at(float(x), float(y)), 255, 0, 0, 60);
    EXPECT_GT(rim, 50);
}

TEST_F(BackendHeadless, PicturesUploadOnFirstDrawAndUnusedOnesAreReleased) {
    Image* a = image("white", {0, 0}, {10, 10});
    image("redOverGreen", {100, 0}, {10, 10});
    EXPECT_EQ(Resources::stats().uploads, 0u);  // nothing loads up front
    frame();
    auto s = Resources::stats();
    EXPECT_EQ(s.pictureLoads, 2u);
    EXPECT_EQ(s.pictureTextures, 2u);
    // Two 16 by 16 pictures at 4 bytes a pixel: 2048 bytes.
    EXPECT_EQ(s.textureBytes, 2u * 16 * 16 * 4);
    a->obj().destroy();
    frame();
    // The hook can be unset, so it is checked before the call.
    ASSERT_TRUE(SceneManager::releaseUnused);
    SceneManager::releaseUnused();
    EXPECT_EQ(Resources::stats().pictureTextures, 1u);

    // A background load decodes ahead; the first draw uploads without reading the file again.
    pics.add("later", 8, 8, {1, 2, 3, 255});
    SceneManager::preloadPicture("later");
    EXPECT_EQ(Resources::preloadedCount(), 1u);
    // Taken after the preload, so the comparison below isolates the draw: it must not count
    // another load.
    auto loads = Resources::stats().pictureLoads;
    image("later", {0, 0}, {10, 10});
    frame();
    EXPECT_EQ(Resources::stats().pictureLoads, loads);
    EXPECT_EQ(Resources::preloadedCount(), 0u);
    // "redOverGreen", still shown, and "later"; "white" was released above.
    EXPECT_EQ(Resources::stats().pictureTextures, 2u);
}

TEST_F(BackendHeadless, APictureDecodedAheadIsUploadedAheadOrDroppedUnused) {
    pics.add("soonUp", 8, 8, {1, 2, 3, 255});
    pics.add("neverShown", 8, 8, {4, 5, 6, 255});
    // Asking for an upload does not decode the picture itself; it just reports false.
    EXPECT_FALSE(Resources::uploadAhead("soonUp")) << "not decoded yet";
    SceneManager::preloadPicture("soonUp");
    SceneManager::preloadPicture("neverShown");
    EXPECT_TRUE(Resources::uploadAhead("soonUp"));
    EXPECT_EQ(Resources::stats().uploads, 1u);
    EXPECT_TRUE(Resources::uploadAhead("soonUp")) << "already up: nothing left to do";
    image("soonUp", {0, 0}, {10, 10});
    frame();
    // A copy taken before the trimming below, so the later checks on s describe this frame alone.
    auto s = Resources::stats();
    // The frame drew little, so the picture still waiting went up in its spare time, and the
    // budget does not take it away before its first draw (it waited decoded before).
    EXPECT_EQ(s.uploads, 2u) << "the first draw found the texture up";
    EXPECT_EQ(Resources::preloadedCount(), 0u);
    // Only "soonUp" is looked up, which leaves "neverShown" as the one not asked for in a long
    // time.
    for (int i = 0; i < 2001; ++i) Resources::texture(Resources::picture("soonUp"));  // long ago now
    // Two 8 by 8 textures take 512 bytes, far over a budget of 1, so trimming has a reason to drop
    // them, yet both must survive. The budget is static state, hence the restore right after the
    // trim.
    Resources::setPictureBudget(1);
    Resources::trimPictures();
    Resources::setPictureBudget(std::size_t(40) << 20);
    EXPECT_EQ(Resources::stats().pictureTextures, 2u);
    EXPECT_EQ(s.pictureLoads, 2u);
    EXPECT_RGB(at(0, 0), 1, 2, 3);
    // Neither name is waiting any more, so this also covers dropping names with nothing left to
    // drop.
    Resources::dropPreloaded({"neverShown", "soonUp"});
    EXPECT_EQ(Resources::preloadedCount(), 0u);
    EXPECT_EQ(Resources::stats().surfaceBytes, 0u);
}

TEST_F(BackendHeadless, PicturesDecodedBeforeTheFirstRendererWaitForItAndGoWithIt) {
    pics.add("early", 8, 8, {7, 8, 9, 255});
    // Kept so that the same renderer can be put back, both midway and at the end, where the
    // fixture expects it again.
    SDL_Renderer* renderer = Resources::renderer();
    Resources::setRenderer(nullptr);
    Resources::preload("early");  // start-up: decoded while the window opens
    Resources::setRenderer(renderer);
    // Going from no renderer to one keeps what was decoded; only the opposite change, below,
    // discards it.
    EXPECT_EQ(Resources::preloadedCount(), 1u);
    Resources::setRenderer(nullptr);
    EXPECT_EQ(Resources::preloadedCount(), 0u) << "a renderer going takes everything with it";
    Resources::setRenderer(renderer);
}

TEST_F(BackendHeadless, ASceneChangeDropsThePicturesOnlyTheOldSceneShowed) {
    // The inner lambda captures sprite by value because it runs when the scene opens, after this
    // function's parameter is gone.
    auto sceneWith = [](std::string sprite) {
        // From 900 on, as every engine test scene: the game's services stay out of it (their
        // singletons would outlive this engine and confuse the next test).
        return SceneDef{"Scene " + sprite, 990, [sprite](Scene& s) {
                            Object* c = s.createRoot("C");
                            c->add<Canvas>();
                            Object* o = c->addChild("Picture");
                            o->add<Image>()->sprite = sprite;
                        }};
    };
    Engine::get().scenes.open(sceneWith("white"));
    frame();
    EXPECT_EQ(Resources::stats().pictureTextures, 1u);
    Engine::get().scenes.open(sceneWith("redOverGreen"));
    frame();
    auto s = Resources::stats();
    // Uploads add up across scenes while pictureTextures counts what is held now: 2 against 1
    // shows that "white" was dropped by the scene change alone, with no call to releaseUnused.
    EXPECT_EQ(s.uploads, 2u);
    EXPECT_EQ(s.pictureTextures, 1u);
    EXPECT_EQ(s.textureBytes, 16u * 16 * 4);
    EXPECT_RGB(at(0, 20), 255, 0, 0);
}

TEST_F(BackendHeadless, HooksComeBackAfterAnEngineReset) {
    // The fixture's canvas was built in the engine before this reset, so the test makes a root of
    // its own instead of calling image().
    Engine::reset();
    EXPECT_FALSE(Engine::get().render);
    backend->install();
    EXPECT_TRUE(Engine::get().render);
    EXPECT_TRUE(Engine::get().processInput);
    Object* c = scene().createRoot("C");
    c->add<Canvas>();
    Object* o = c->addChild("W");
    o->size = {100, 100};
    o->add<Image>()->sprite = "white";
    frame();
    EXPECT_RGB(at(0, 0), 255, 255, 255);
}

}  // namespace
