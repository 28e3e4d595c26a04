// The software painter draws a frame again only where it differs from the one on the target:
// what it leaves there must be what drawing the whole frame gives.
#include <gtest/gtest.h>

#include <SDL.h>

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

TEST(SdlPainterRegions, AFrameDrawnOnlyWhereItChangedIsTheFrameDrawnInFull) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(r, nullptr);
    Resources::resetForTests();
    Resources::setRenderer(r);
    // Every picture is drawn at its own pixel size (or rotated): nothing is rescaled.
    TextureId bg = Resources::adopt(picture(kW, kH, true, 40));
    TextureId a = Resources::adopt(picture(64, 64, false, 200));
    TextureId b = Resources::adopt(picture(48, 96, false, 90));
    const Affine I{};
    // Frame f of a scene: a picture walking across, confetti turning, a list scrolling in
    // its clip, two pictures swapping places in the drawing order, a triangle passing by, a
    // see-through dimming at the end, and frames with nothing new.
    auto scene = [&](Painter& p, int f) {
        p.beginFrame({10, 20, 30, 255});
        p.drawTexture(bg, nullptr, {-960, -540, 1920, 1080}, I, {255, 255, 255, 255});
        p.drawTexture(a, nullptr, {-64, -64, 128, 128}, Affine::trs({-700.0f + 90.0f * float(std::min(f, 6)), 100, 0}, 0, {1, 1, 1}), {255, 255, 255, 255});
        for (int i = 0; i < 6; ++i)
            p.fillRect({-12, -12, 24, 24}, Affine::trs({-300.0f + 110.0f * float(i), -300, 0}, float(17 * f + 40 * i), {1, 1, 1}),
                       {std::uint8_t(40 * i), 200, 90, std::uint8_t(i % 2 ? 255 : 160)});
        p.pushClip({300, -200, 300, 400});
        for (int i = 0; i < 4; ++i)
            p.drawTexture(b, nullptr, {300, -200.0f + 150.0f * float(i) - 23.0f * float(std::min(f, 5)), 96, 192}, I, {255, 255, 255, 255});
        p.popClip();
        Affine left = Affine::trs({-200, 250, 0}, 0, {1, 1, 1}), right = Affine::trs({-150, 260, 0}, 0, {1, 1, 1});
        bool swapped = f >= 4;
        p.drawTexture(swapped ? b : a, nullptr, swapped ? Rect{-48, -96, 96, 192} : Rect{-64, -64, 128, 128}, swapped ? right : left, {255, 255, 255, 255});
        p.drawTexture(swapped ? a : b, nullptr, swapped ? Rect{-64, -64, 128, 128} : Rect{-48, -96, 96, 192}, swapped ? left : right, {255, 255, 255, 255});
        if (f >= 2 && f <= 4) {
            PaintVertex tri[3] = {{{0, 0}, {0, 0}}, {{200, 0}, {1, 0}}, {{0, 150}, {0, 1}}};
            p.drawTriangles(a, tri, 3, Affine::trs({500.0f - 60.0f * float(f), -350, 0}, 0, {1, 1, 1}), {255, 255, 255, 255});
        }
        if (f >= 8) p.fillRect({-960, -540, 1920, 1080}, I, {0, 0, 0, 120});
        p.endFrame();
    };
    {
        Painted partial(r), full(r);
        partial.painter.setPartialRedraw(true);
        int partialFrames = 0;
        for (int f = 0; f < 10; ++f) {
            scene(partial.painter, f);
            partialFrames += partial.painter.stats().regions > 0;
            full.painter.invalidate();
            scene(full.painter, f);
            auto got = partial.pixels(r), want = full.pixels(r);
            // A see-through fill blends to within a step of the same colour either way it is drawn.
            std::size_t differ = 0;
            for (std::size_t i = 0; i < got.size(); ++i)
                for (int shift : {0, 8, 16})
                    if (std::abs(int((got[i] >> shift) & 255) - int((want[i] >> shift) & 255)) > 2) {
                        ++differ;
                        break;
                    }
            EXPECT_EQ(differ, 0u) << "frame " << f;
        }
        EXPECT_GE(partialFrames, 5);  // the frames that move something small
    }
    Resources::setRenderer(nullptr);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
}

}  // namespace
