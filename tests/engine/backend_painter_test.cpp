// The software painter draws a frame again only where it differs from the one on the target:
// what it leaves there must be what drawing the whole frame gives.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/backend/sdl/SdlPainter.h"
#include "engine/media/Resources.h"

using namespace eng;

namespace {

constexpr int kW = 960, kH = 540;  // a half-size window: 0.5 target pixels a design unit

SDL_Surface* picture(int w, int h, bool opaque, std::uint8_t tone) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t a = opaque ? 255 : std::uint32_t((x * 255) / (w - 1));
            std::uint32_t r = std::uint32_t((x * 7 + tone) & 255), g = std::uint32_t((y * 5) & 255), b = tone;
            px[std::size_t(y) * std::size_t(s->pitch / 4) + std::size_t(x)] = a << 24 | r << 16 | g << 8 | b;
        }
    return s;
}

struct Painted {
    SDL_Texture* target = nullptr;
    SdlPainter painter;
    Painted(SDL_Renderer* r) : target(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH)), painter(r, target) {
        painter.setTarget(target, 0.5f);
    }
    ~Painted() { SDL_DestroyTexture(target); }
    std::vector<std::uint32_t> pixels(SDL_Renderer* r) {
        std::vector<std::uint32_t> out(std::size_t(kW) * kH);
        SDL_SetRenderTarget(r, target);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kW * 4);
        return out;
    }
};

struct Fixture {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    Fixture() {
        Resources::resetForTests();
        Resources::setRenderer(r);
    }
    ~Fixture() {
        Resources::setRenderer(nullptr);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(screen);
    }
    // Plays `frames` frames of `scene` on a painter that draws only what changed and on one
    // that draws every frame in full; the frames must come out the same pixel for pixel.
    // Returns how many frames were drawn in regions (`backdropFrames`: over a kept backdrop).
    int backdropFrames = 0;
    int compare(const std::function<void(Painter&, int)>& scene, int frames) {
        Painted partial(r), full(r);
        partial.painter.setPartialRedraw(true);
        full.painter.setPartialRedraw(false);
        int partialFrames = 0;
        backdropFrames = 0;
        for (int f = 0; f < frames; ++f) {
            scene(partial.painter, f);
            partialFrames += partial.painter.stats().regions > 0;
            backdropFrames += partial.painter.stats().overBackdrop;
            scene(full.painter, f);
            auto got = partial.pixels(r), want = full.pixels(r);
            // A see-through picture blended once scaled, or first scaled into a copy and the copy
            // blended, rounds to within 2 levels; a picture sampled a pixel apart is off by 5 or
            // more (the test pictures change by 5 to 7 levels a pixel).
            std::size_t differ = 0, first = got.size();
            int most = 0;
            for (std::size_t i = 0; i < got.size(); ++i) {
                int d = 0;
                for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((got[i] >> shift) & 255) - int((want[i] >> shift) & 255)));
                most = std::max(most, d);
                if (d > 2) ++differ, first = std::min(first, i);
            }
            EXPECT_EQ(differ, 0u) << "frame " << f << ", first at x " << first % kW << " y " << first / kW << ", by up to " << most;
        }
        return partialFrames;
    }
};

constexpr Color kWhite{255, 255, 255, 255};
const Affine I{};
Affine at(float x, float y, float deg = 0, float sx = 1, float sy = 1) { return Affine::trs({x, y, 0}, deg, {sx, sy, 1}); }

TEST(SdlPainterRegions, AFrameDrawnOnlyWhereItChangedIsTheFrameDrawnInFull) {
    Fixture fx;
    ASSERT_NE(fx.r, nullptr);
    // Every picture is drawn at its own pixel size (or rotated): nothing is rescaled.
    TextureId bg = Resources::adopt(picture(kW, kH, true, 40));
    TextureId a = Resources::adopt(picture(64, 64, false, 200));
    TextureId b = Resources::adopt(picture(48, 96, false, 90));
    // Frame f of a scene: a picture walking across, confetti turning, a list scrolling in
    // its clip, two pictures swapping places in the drawing order, a triangle passing by, a
    // see-through dimming at the end, and frames with nothing new.
    auto scene = [&](Painter& p, int f) {
        p.beginFrame({10, 20, 30, 255});
        p.drawTexture(bg, nullptr, {-960, -540, 1920, 1080}, I, kWhite);
        p.drawTexture(a, nullptr, {-64, -64, 128, 128}, at(-700.0f + 90.0f * float(std::min(f, 6)), 100), kWhite);
        for (int i = 0; i < 6; ++i)
            p.fillRect({-12, -12, 24, 24}, at(-300.0f + 110.0f * float(i), -300, float(17 * f + 40 * i)),
                       {std::uint8_t(40 * i), 200, 90, std::uint8_t(i % 2 ? 255 : 160)});
        p.pushClip({300, -200, 300, 400});
        for (int i = 0; i < 4; ++i)
            p.drawTexture(b, nullptr, {300, -200.0f + 150.0f * float(i) - 23.0f * float(std::min(f, 5)), 96, 192}, I, kWhite);
        p.popClip();
        Affine left = at(-200, 250), right = at(-150, 260);
        bool swapped = f >= 4;
        p.drawTexture(swapped ? b : a, nullptr, swapped ? Rect{-48, -96, 96, 192} : Rect{-64, -64, 128, 128}, swapped ? right : left, kWhite);
        p.drawTexture(swapped ? a : b, nullptr, swapped ? Rect{-64, -64, 128, 128} : Rect{-48, -96, 96, 192}, swapped ? left : right, kWhite);
        if (f >= 2 && f <= 4) {
            PaintVertex tri[3] = {{{0, 0}, {0, 0}}, {{200, 0}, {1, 0}}, {{0, 150}, {0, 1}}};
            p.drawTriangles(a, tri, 3, at(500.0f - 60.0f * float(f), -350), kWhite);
        }
        if (f >= 8) p.fillRect({-960, -540, 1920, 1080}, I, {0, 0, 0, 120});
        p.endFrame();
    };
    EXPECT_GE(fx.compare(scene, 10), 5);  // the frames that move something small
}

// A window at rest but for small effects (a button pulsing and a star coming and going under a
// see-through dimming, a panel over it) and a system overlay (a toast) drawn over the finished frame for a few
// frames: only the pulse and the toast's place are drawn again, and every frame, the toast's
// last included, is the whole frame's pixels.
TEST(SdlPainterRegions, APulseUnderADimmingAndAToastAreDrawnOnlyWhereTheyAre) {
    Fixture fx;
    ASSERT_NE(fx.r, nullptr);
    TextureId bg = Resources::adopt(picture(kW, kH, true, 40));
    TextureId button = Resources::adopt(picture(64, 64, false, 200));
    TextureId panel = Resources::adopt(picture(300, 200, true, 70));
    TextureId toast = Resources::adopt(picture(200, 40, false, 120));
    auto scene = [&](Painter& p, int f) {
        p.beginFrame({10, 20, 30, 255});
        p.drawTexture(bg, nullptr, {-960, -540, 1920, 1080}, I, kWhite);
        const float pulse = 1.0f + 0.05f * float(f % 4);
        p.drawTexture(button, nullptr, {-32, -32, 64, 64}, at(-700, 400, 0, pulse, pulse), kWhite);
        if (f % 3 == 1) p.drawTexture(button, nullptr, {-16, -16, 32, 32}, at(600, 300, 45), kWhite);
        p.drawTexture(button, nullptr, {-32, -32, 64, 64}, at(700, 400), kWhite);
        p.fillRect({-960, -540, 1920, 1080}, I, {0, 0, 0, 120});
        p.drawTexture(panel, nullptr, {-300, -200, 600, 400}, I, kWhite);
        p.endFrame();
        if (f >= 2 && f < 5) {
            p.drawTexture(toast, nullptr, {-200, -40, 400, 80}, at(0, -450.0f + 10.0f * float(f)), kWhite);
            p.endFrame();
        }
    };
    EXPECT_EQ(fx.compare(scene, 8), 7);
}

// A panel opening over a scene that goes on moving a little under its dimming: the scene is
// kept as a backdrop when the panel opens, brought up to date where it changes (a pulse, a
// picture walking by), and the panel grows, rests, has a question opened over it (a second
// dimming), sees a shower of confetti go by under it (drawn without the backdrop then) and
// closes; every frame is the whole frame's pixels.
TEST(SdlPainterRegions, APanelOverAKeptBackdropIsTheFrameDrawnInFull) {
    Fixture fx;
    ASSERT_NE(fx.r, nullptr);
    TextureId bg = Resources::adopt(picture(kW, kH, true, 40));
    TextureId button = Resources::adopt(picture(64, 64, false, 200));
    TextureId card = Resources::adopt(picture(301, 207, false, 70));
    TextureId icon = Resources::adopt(picture(48, 96, false, 90));
    auto scene = [&](Painter& p, int f) {
        p.beginFrame({10, 20, 30, 255});
        p.drawTexture(bg, nullptr, {-960, -540, 1920, 1080}, I, kWhite);
        const float pulse = 1.0f + 0.05f * float(f % 4);
        p.drawTexture(button, nullptr, {-32, -32, 64, 64}, at(-700, 400, 0, pulse, pulse), kWhite);
        const int walked = f < 4 ? f : f < 9 ? 4 : f - 4;
        p.drawTexture(icon, nullptr, {-48, -96, 96, 192}, at(-800.0f + 60.0f * float(walked), -250), kWhite);
        const float fell = 30.0f * float(std::clamp(f - 8, 0, 2));  // the confetti falls at 9 and 10
        for (int i = 0; i < 120; ++i)
            p.fillRect({-8, -8, 16, 16}, at(-900.0f + float((i * 157) % 1800), 480.0f - float((i * 97) % 900) - fell, fell + float(i)),
                       {std::uint8_t(2 * i), 180, 60, 255});
        if (f >= 2 && f < 12) {
            p.fillRect({-960, -540, 1920, 1080}, I, {40, 10, 60, 150});
            const float grow = std::min(1.0f, 0.6f + 0.1f * float(f - 2));
            p.drawTexture(card, nullptr, {-301, -207, 602, 414}, at(0, 0, 0, grow, grow), kWhite);
            p.drawTexture(icon, nullptr, {-24, -48, 48, 96}, at(-100, 0, 0, grow, grow), kWhite);
            if (f % 3 == 0) p.drawTexture(button, nullptr, {-16, -16, 32, 32}, at(150, 80, 30), kWhite);
            if (f >= 6 && f < 8) {
                p.fillRect({-960, -540, 1920, 1080}, I, {0, 0, 0, 100});
                p.drawTexture(card, nullptr, {-150, -100, 301, 207}, I, kWhite);
            }
        }
        p.endFrame();
    };
    EXPECT_GE(fx.compare(scene, 14), 4);
    EXPECT_EQ(fx.backdropFrames, 7) << "every frame with the panel drawn over its backdrop until the confetti";
}

// Pictures drawn at other sizes than their own, as the game draws them: a background scaled
// to the window, a character zooming and another spinning as they grow, a mirrored picture,
// part of a picture enlarged, a textured quad, all cut into several regions by small
// changes beside and over them (the dimming and a panel of a results screen among them).
TEST(SdlPainterRegions, ScaledAndRotatedPicturesCutByRegionsAreTheFrameDrawnInFull) {
    Fixture fx;
    ASSERT_NE(fx.r, nullptr);
    TextureId bg = Resources::adopt(picture(1001, 563, true, 40));
    TextureId body = Resources::adopt(picture(123, 171, false, 150));
    TextureId a = Resources::adopt(picture(64, 64, false, 200));
    TextureId panel = Resources::adopt(picture(301, 207, true, 70));
    auto scene = [&](Painter& p, int f) {
        const float t = float(f);
        p.beginFrame({10, 20, 30, 255});
        p.drawTexture(bg, nullptr, {-960, -540, 1920, 1080}, I, kWhite);
        // Resting, yet from the frame it appears on redrawn where something passes over it.
        p.drawTexture(a, nullptr, {-80, -80, 160, 160}, at(-700, -300, 0, -1.1f, 1), kWhite);
        Rect part{8, 5, 41, 37};
        p.drawTexture(a, &part, {-50, -50, 100, 100}, at(650, -330), kWhite);
        PaintVertex quad[6] = {{{0, 0}, {0, 0}}, {{230, 0}, {1, 0}}, {{230, 170}, {1, 1}},
                               {{0, 0}, {0, 0}}, {{230, 170}, {1, 1}}, {{0, 170}, {0, 1}}};
        p.drawTriangles(a, quad, 6, at(450, 150), kWhite);
        // The character zooms in and sways; a friend spins, growing.
        p.drawTexture(body, nullptr, {-123, -171, 246, 342}, at(-150, 0, 0, 1.0f + 0.043f * t, 1.0f + 0.043f * t), kWhite);
        p.drawTexture(a, nullptr, {-64, -64, 128, 128}, at(250, -50, 11.0f * t, 1.0f + 0.09f * t, 1.0f + 0.09f * t), {255, 255, 255, 200});
        // Small things moving beside and across them, in rows of their own.
        for (int i = 0; i < 5; ++i)
            p.drawTexture(a, nullptr, {-20, -20, 40, 40}, at(-900.0f + 37.0f * t + 170.0f * float(i), -400.0f + 190.0f * float(i)), kWhite);
        p.fillRect({-15, -15, 30, 30}, at(-150.0f + 60.0f * std::sin(t), 250, 23.0f * t), {250, 40, 60, 255});
        if (f >= 7) {
            p.fillRect({-960, -540, 1920, 1080}, I, {0, 0, 0, std::uint8_t(std::min(150, 30 * (f - 6)))});
            p.drawTexture(panel, nullptr, {-280, -190, 560, 380}, at(0, 0, 0, 0.9f + 0.02f * t, 0.9f + 0.02f * t), kWhite);
        }
        p.endFrame();
    };
    EXPECT_GE(fx.compare(scene, 14), 4);  // of the 8 that change less than half of the target
}

}  // namespace

namespace {

// Pictures made at run time (a saved look's small picture, a photo, an icon) drawn at the same
// size as each other: each is scaled into a copy of its own, never one made from the other, and
// a picture made again under the same name shows its new pixels.
TEST(SdlPainterCopies, PicturesMadeAtRunTimeKeepCopiesOfTheirOwn) {
    Fixture fx;
    ASSERT_NE(fx.r, nullptr);
    auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::vector<std::uint8_t> px(60 * 40 * 4);
        for (std::size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = 255;
        return px;
    };
    auto red = solid(220, 0, 0), blue = solid(0, 0, 220), green = solid(0, 200, 0);
    ASSERT_TRUE(Resources::setRuntimePicture("test/one", 60, 40, red.data()));
    ASSERT_TRUE(Resources::setRuntimePicture("test/two", 60, 40, blue.data()));
    TextureId adopted = Resources::adopt(picture(60, 40, true, 255));
    Painted out(fx.r);
    // Each drawn at twice its size (a copy is made the second frame it is seen).
    auto frame = [&] {
        out.painter.invalidate();  // drawn again even when nothing changed
        out.painter.beginFrame({0, 0, 0, 255});
        out.painter.drawTexture(Resources::picture("test/one"), nullptr, {-600, -40, 240, 160}, I, kWhite);
        out.painter.drawTexture(Resources::picture("test/two"), nullptr, {-200, -40, 240, 160}, I, kWhite);
        out.painter.drawTexture(adopted, nullptr, {200, -40, 240, 160}, I, kWhite);
        out.painter.endFrame();
        return out.pixels(fx.r);
    };
    // The middle of each picture, in target pixels (0.5 a design unit).
    auto middle = [](const std::vector<std::uint32_t>& px, float x) {
        return px[std::size_t(kH / 2) * kW + std::size_t((x + 960) / 2)] & 0xffffff;
    };
    int copies = 0;
    for (int f = 0; f < 3; ++f) {
        auto px = frame();
        copies = std::max(copies, out.painter.stats().cachedCopies);
        EXPECT_EQ(middle(px, -480), 0xdc0000u) << "frame " << f;
        EXPECT_EQ(middle(px, -80), 0x0000dcu) << "frame " << f;
        EXPECT_EQ(middle(px, 320) & 0xff, 0xffu) << "frame " << f;
    }
    EXPECT_EQ(copies, 3) << "drawn from copies";
    ASSERT_TRUE(Resources::setRuntimePicture("test/one", 60, 40, green.data()));
    auto px = frame();
    EXPECT_EQ(middle(px, -480), 0x00c800u) << "made again: its new pixels, not the old copy";
}

}  // namespace
