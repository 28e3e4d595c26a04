// What the renderer and the graphics ask the painter to draw.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayer.h"
#include "tests/engine/ui_support.h"

using namespace eng;
using uitest::Call;

namespace {

// Builds a small tree under one canvas, runs a frame and inspects what reached the recording
// painter. Tests change components directly and call drawn() again, so each check sees the state
// as of a new frame.
class UiDraw : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Log::setEnabled(true);
        Log::clear();
        pics.add("bar", 40, 20, {255, 0, 0, 255});
        ui = UiLayer::make(painter);
        // Has to come after Engine::reset(): the layer is attached to the engine as it stands, and
        // a reset afterwards would need another install.
        ui->install();
        root = Engine::get().scenes.active().createRoot("Canvas");
        root->add<Canvas>();
    }
    void TearDown() override { Engine::reset(); }

    // Without a parent the image goes directly under the fixture's canvas. Positions are relative
    // to the parent and, with the default pivot, name the centre of the image.
    Image* image(const std::string& sprite, Vec2 size, Vec2 pos = {}, Object* parent = nullptr) {
        Object* o = (parent ? parent : root)->addChild(sprite.empty() ? "Empty" : sprite);
        o->size = size;
        o->localPosition = {pos.x, pos.y, 0};
        auto* img = o->add<Image>();
        img->sprite = sprite;
        return img;
    }
    std::vector<Call> drawn() {
        // Runs a whole frame, not just the drawing. The tests count the calls returned, so they
        // rely on the recording holding the latest frame alone.
        Engine::get().frame(1.0f / 60);
        return painter.textures();
    }
    static void expectRect(const Rect& r, Rect e, const char* what) {
        EXPECT_NEAR(r.x, e.x, 1e-3) << what;
        EXPECT_NEAR(r.y, e.y, 1e-3) << what;
        EXPECT_NEAR(r.w, e.w, 1e-3) << what;
        EXPECT_NEAR(r.h, e.h, 1e-3) << what;
    }

    uitest::TestPictures pics;
    uitest::RecordingPainter painter;
    std::shared_ptr<UiLayer> ui;
    Object* root = nullptr;
};

// The area of a set of triangles, and whether every corner lies inside `r`.
float area(const std::vector<PaintVertex>& v) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec2 p = v[i].pos, q = v[i + 1].pos, r = v[i + 2].pos;
        // Half the absolute cross product of two edges. (0,0), (200,0), (0,100) gives |200·100 -
        // 0·0| / 2 = 10000. Taking the absolute value per triangle makes the winding irrelevant,
        // but overlapping triangles count twice, so an area check also catches overlaps.
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

TEST_F(UiDraw, FillAmountsShowTheRightPartOfThePicture) {
    struct Case {
        const char* what;
        bool filled;
        Image::FillMethod method;
        float fill;
        Rect dst;   // design space, the image is 400×200 at the centre
        bool hasSrc;
        Rect src;   // pixels of the 40×20 picture
    };
    using M = Image::FillMethod;
    // Design y points up while picture rows count down, so the bottom half is y -100..0 on screen
    // but rows 10..20 in the picture. A quarter from the left takes 100 of 400 design units and 10
    // of 40 pixels. The first case carries a fill of 0.3 that must be ignored because the image is
    // not filled.
    const Case cases[] = {
        {"not filled", false, M::Horizontal, 0.3f, {-200, -100, 400, 200}, false, {}},
        {"full", true, M::Horizontal, 1.0f, {-200, -100, 400, 200}, false, {}},
        {"a quarter from the left", true, M::Horizontal, 0.25f, {-200, -100, 100, 200}, true, {0, 0, 10, 20}},
        {"half from the bottom", true, M::Vertical, 0.5f, {-200, -100, 400, 100}, true, {0, 10, 40, 10}},
    };
    Image* img = image("bar", {400, 200});
    for (const Case& c : cases) {
        img->filled = c.filled;
        img->fillMethod = c.method;
        img->setFill(c.fill);
        auto calls = drawn();
        ASSERT_EQ(calls.size(), 1u) << c.what;
        expectRect(calls[0].design(), c.dst, c.what);
        // A whole picture is drawn without a source rectangle; the expected src is compared just
        // for the partial fills.
        ASSERT_EQ(calls[0].hasSrc, c.hasSrc) << c.what;
        if (c.hasSrc) expectRect(calls[0].src, c.src, c.what);
    }
    img->filled = true;
    // An empty fill must leave no call at all, not a quad of zero width.
    img->setFill(0);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(UiDraw, ARadialFillSweepsClockwiseFromTheTop) {
    Image* img = image("bar", {400, 200});
    img->filled = true;
    img->fillMethod = Image::FillMethod::Radial360;
    // The angle is measured as if the rectangle were a square, so its corners fall on odd eighths
    // of the turn. A fill of 0.625 is the right half (40000) plus the triangle from the centre
    // over the bottom middle to the bottom-left corner (10000): 50000, which is 0.625 of 400·200.
    struct Case {
        float fill;
        float minX, maxX, minY;  // where every corner must lie (sweeps end on corners: area ∝ fill)
    };
    for (Case c : {Case{0.25f, 0, 200, 0}, Case{0.5f, 0, 200, -100}, Case{0.625f, -200, 200, -100}, Case{0.875f, -200, 200, -100}}) {
        img->setFill(c.fill);
        auto calls = drawn();
        ASSERT_EQ(calls.size(), 1u) << c.fill;
        ASSERT_EQ(calls[0].kind, Call::Kind::Triangles);
        const auto& v = calls[0].verts;
        // Together with the bounds below this pins the shape: the area shows that enough is
        // covered, the bounds show that it is covered on the correct side.
        EXPECT_NEAR(area(v), 400 * 200 * c.fill, 1.0f) << c.fill;
        for (auto& p : v) {
            EXPECT_GE(p.pos.x, c.minX - 1e-3) << c.fill;
            EXPECT_LE(p.pos.x, c.maxX + 1e-3) << c.fill;
            EXPECT_GE(p.pos.y, c.minY - 1e-3) << c.fill;
            // Texture coordinates follow the position (v runs down the picture).
            EXPECT_NEAR(p.uv.x, (p.pos.x + 200) / 400, 1e-4);
            EXPECT_NEAR(p.uv.y, (100 - p.pos.y) / 200, 1e-4);
        }
    }
    // Past a quarter, the top-left part stays empty until the very end of the sweep.
    img->setFill(0.6f);
    auto later = drawn();
    for (auto& p : later.at(0).verts) EXPECT_FALSE(p.pos.x < -1e-3 && p.pos.y > 1e-3);
}

TEST_F(UiDraw, AMissingPictureIsLoggedOnceAndDrawsNothing) {
    image("no/such", {100, 100});
    image("bar", {100, 100});
    // The first of two frames that both meet the missing picture; the second must neither log
    // again nor draw it.
    drawn();
    auto calls = drawn();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].tex, Resources::picture("bar"));
    int logged = 0;
    for (auto& l : Log::lines()) logged += l == "missing picture no/such";
    EXPECT_EQ(logged, 1);
    EXPECT_FALSE(Resources::pictureExists("no/such"));
    EXPECT_TRUE(Resources::pictureExists("bar"));
    EXPECT_EQ(Resources::picture("../pictures/bar"), 0u);  // names stay inside the assets folder
}

TEST_F(UiDraw, AnIdKeptFromBeforeAResetFindsNothing) {
    TextureId old = Resources::picture("bar");
    ASSERT_NE(old, 0u);
    Resources::resetForTests();
    // A stale id reports a zero size instead of failing.
    EXPECT_EQ(Resources::textureSize(old), (Vec2{}));
    TextureId fresh = Resources::picture("bar");
    // Ids are not handed out again after a reset; otherwise an old holder would silently show
    // whatever picture took its number.
    EXPECT_NE(fresh, old);
    EXPECT_EQ(Resources::textureSize(fresh), (Vec2{40, 20}));
}

TEST_F(UiDraw, TrimmedPicturesSitInTheirCanvas) {
    // A 200×100 canvas whose PNG (half resolution) holds only the part at x 50..150, y 20..60.
    pics.add("trim/p", 50, 20, {0, 255, 0, 255});
    // The rectangle is x, y, width, height in canvas units with y counted from the top. Its 100×40
    // units are covered by 50×20 pixels, hence the half resolution.
    pics.spritesJson(R"({"trim/p": {"canvas": [200, 100], "rect": [50, 20, 100, 40]}})");
    // Layout works with the size of the canvas, not with that of the trimmed PNG.
    EXPECT_EQ(Resources::pictureSize("trim/p"), (Vec2{200, 100}));
    Image* img = image("trim/p", {400, 200});
    auto calls = drawn();
    ASSERT_EQ(calls.size(), 1u);
    // The image shows the canvas at 2×. The left edge is -200 + 2·50 = -100, the top is 100 - 2·20
    // = 60, and a height of 2·40 = 80 puts the bottom at -20.
    expectRect(calls[0].design(), {-100, -20, 200, 80}, "whole");
    EXPECT_FALSE(calls[0].hasSrc);

    // Filled halfway from the left: the canvas's left half holds the PNG's left half.
    img->filled = true;
    img->setFill(0.5f);
    calls = drawn();
    ASSERT_EQ(calls.size(), 1u);
    // The fill is measured on the canvas: half of 400 cuts at design x 0, so 100 of the PNG's 200
    // units remain, which are 25 of its 50 pixels.
    expectRect(calls[0].design(), {-100, -20, 100, 80}, "half");
    expectRect(calls[0].src, {0, 0, 25, 20}, "half src");

    // A fill that ends before the PNG starts shows nothing.
    img->setFill(0.2f);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(UiDraw, AspectAndNativeSize) {
    Image* img = image("bar", {400, 400});  // picture 40×20
    img->preserveAspect = true;
    auto calls = drawn();
    // The 2:1 picture fits the 400 units of width, takes 200 in height and is centred in the
    // square, leaving 100 free above and below.
    expectRect(calls.at(0).design(), {-200, -100, 400, 200}, "aspect");
    img->preserveAspect = false;
    // The object's own 400×400 no longer counts; the picture's 40×20 does. With the pivot at 0, 0
    // the lower-left corner sits on the object's position.
    img->nativeSize = true;
    img->obj().pivot = {0, 0};
    calls = drawn();
    expectRect(calls.at(0).design(), {0, 0, 40, 20}, "native");
}

TEST_F(UiDraw, GroupsDrawInSortingOrderAndTreeOrderThroughTheirCameras) {
    pics.add("a", 4, 4, {1, 0, 0, 255});
    pics.add("b", 4, 4, {2, 0, 0, 255});
    pics.add("c", 4, 4, {3, 0, 0, 255});
    pics.add("d", 4, 4, {4, 0, 0, 255});
    auto& scene = Engine::get().scenes.active();
    // The fixture's canvas is the oldest root but gets the highest order, so its image has to come
    // last: sorting order beats tree order.
    root->get<Canvas>()->sortingOrder = 2;
    image("d", {10, 10});
    // A root outside any canvas: order 0, through the main camera (zoomed 2×, looking at x 100).
    Object* world = scene.createRoot("World");
    Image* a = image("a", {10, 10}, {150, 0}, world);
    image("b", {10, 10}, {0, 0}, &a->obj());  // a child draws after its parent
    Object* cam = scene.createRoot("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {100, 0, 0};
    // Half the visible height: 540 units of world fill the 1080 of design height, which is the 2×
    // zoom.
    cam->add<Camera>()->orthographicSize = 270;
    Object* behind = scene.createRoot("Behind");
    behind->add<Canvas>()->sortingOrder = -1;
    image("c", {10, 10}, {}, behind);
    pics.add("e", 4, 4, {5, 0, 0, 255});
    Object* stage = scene.createRoot("Stage");  // a world canvas: through the main camera too
    auto* sc = stage->add<Canvas>();
    sc->sortingOrder = 1;
    sc->mode = Canvas::Mode::World;
    image("e", {10, 10}, {100, 50}, stage);
    // Hidden in three ways: inactive, flattened, transparent.
    image("d", {10, 10}, {}, world)->obj().setActive(false);
    image("d", {10, 10}, {}, world)->obj().localScale = {0, 1, 1};
    // Skipped when drawing but kept as a pointer target, unlike the inactive and the flattened
    // one.
    image("d", {10, 10}, {}, world)->color.a = 0;

    auto calls = drawn();
    std::vector<TextureId> order;
    for (auto& c : calls) order.push_back(c.tex);
    // By sorting order: c at -1, then a and its child b at 0, e at 1 and d at 2.
    EXPECT_EQ(order, (std::vector<TextureId>{Resources::picture("c"), Resources::picture("a"), Resources::picture("b"),
                                             Resources::picture("e"), Resources::picture("d")}));
    // (150 - 100)·2 = 100 for the centre, and 10 units become 20, so x runs from 90 to 110.
    expectRect(calls.at(1).design(), {90, -10, 20, 20}, "through the camera");
    // Also through the camera: (100 - 100)·2 = 0 and 50·2 = 100 for the centre.
    expectRect(calls.at(3).design(), {-10, 90, 20, 20}, "world canvas");
    expectRect(calls.at(4).design(), {-5, -5, 10, 10}, "overlay canvas");
    // The transparent one still takes pointer input.
    EXPECT_EQ(ui->renderer.hits().size(), 6u);
}

TEST_F(UiDraw, TextsAreAlignedInTheirRectangleAndCachedWithAFallbackFont) {
    Object* o = root->addChild("Label");
    o->size = {600, 200};
    auto* t = o->add<Text>();
    t->text = "Hello";
    // No such font exists. The text must still be drawn with a fallback, and the complaint must
    // appear once although three textures are rendered.
    t->font = "fonts/none-such";
    t->fontSize = 40;
    t->color = {10, 20, 30, 128};
    struct Case {
        Text::Align align;
        Text::VAlign valign;
    };
    for (Case c : {Case{Text::Align::Left, Text::VAlign::Top}, Case{Text::Align::Right, Text::VAlign::Bottom},
                   Case{Text::Align::Center, Text::VAlign::Middle}}) {
        t->align = c.align;
        t->valign = c.valign;
        auto calls = drawn();
        ASSERT_EQ(calls.size(), 1u);
        Rect r = calls[0].design();
        Vec2 sz = Resources::textureSize(calls[0].tex);
        EXPECT_GT(sz.x, 40);
        // The texture is drawn at its own width and not stretched to the 600 units of the
        // rectangle; alignment just moves it.
        EXPECT_EQ(r.w, sz.x);
        // The alpha of the text's colour arrives in the tint of the draw call.
        EXPECT_EQ(calls[0].tint.a, 128);
        // The rectangle is centred on the origin, so its edges are at x ±300 and y ±100. Each
        // branch checks the edge or the middle that its alignment fixes.
        if (c.align == Text::Align::Left) {
            EXPECT_EQ(r.x, -300);
        }
        if (c.align == Text::Align::Right) {
            EXPECT_NEAR(r.x + r.w, 300, 0.5f);
        }
        if (c.align == Text::Align::Center) {
            EXPECT_NEAR(r.x + r.w / 2, 0, 0.5f);
        }
        if (c.valign == Text::VAlign::Top) {
            EXPECT_NEAR(r.y + r.h, 100, 0.5f);
        }
        if (c.valign == Text::VAlign::Bottom) {
            EXPECT_NEAR(r.y, -100, 0.5f);
        }
    }
    EXPECT_EQ(Resources::stats().textRenders, 3u);  // one per wrapped alignment; frames reuse them
    int logged = 0;
    for (auto& l : Log::lines()) logged += l == "missing font fonts/none-such";
    EXPECT_EQ(logged, 1);

    // A long line wraps to the rectangle's width.
    t->text = "The quick brown fox jumps over the lazy dog and keeps on running";
    auto calls = drawn();
    Vec2 sz = Resources::textureSize(calls.at(0).tex);
    EXPECT_LE(sz.x, 600);
    // More than twice the font size of 40, so the text takes up more than one line.
    EXPECT_GT(sz.y, 80);
}

TEST_F(UiDraw, TheTextCacheStaysBounded) {
    // The first limit is the one that bites: ten different texts must leave four entries.
    Resources::setTextCacheLimit(4, std::size_t(64) << 20);
    Resources::TextStyle style;
    for (int i = 0; i < 10; ++i) EXPECT_NE(Resources::text("n" + std::to_string(i), style), 0u);
    EXPECT_EQ(Resources::stats().textEntries, 4u);
    // Asked for again without raising the render count, which shows that the newest entries
    // survive while older ones are dropped.
    Resources::text("n9", style);  // recent: still there
    EXPECT_EQ(Resources::stats().textRenders, 10u);
    Resources::text("n0", style);  // long gone: drawn again
    EXPECT_EQ(Resources::stats().textRenders, 11u);
    // The limit is static state and outlives the test, so it is raised again for the tests that
    // follow.
    Resources::setTextCacheLimit(512, std::size_t(64) << 20);
}

}  // namespace
