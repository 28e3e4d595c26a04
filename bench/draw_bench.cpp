// Drawing a 1920×1080 frame of 400 sprites in a 2,000-object scene through our renderer and
// painter, against a bare SDL loop drawing the same sprites with the same (headless software)
// renderer. BM_DrawRatio times both in turn and reports ours ÷ bare.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayer.h"

namespace {

constexpr int kSprites = 400;
constexpr int kObjects = 2000;
constexpr int kPictures = 8;
constexpr float kSize = 96;

// Pictures with soft round edges, like the game's sprites: 128×128, alpha blended.
struct BenchAssets {
    std::filesystem::path dir, old;
    BenchAssets() : old(eng::Assets::dir()) {
        char tmpl[] = "/tmp/fs-draw-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        std::filesystem::create_directories(dir / "pictures");
        for (int i = 0; i < kPictures; ++i) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                    float d = std::hypot(x - 63.5f, y - 63.5f);
                    p[0] = Uint8(40 * i), p[1] = Uint8(255 - 30 * i), p[2] = Uint8(x * 2), p[3] = d < 60 ? 255 : d < 64 ? 128 : 0;
                }
            IMG_SavePNG(s, (dir / "pictures" / ("s" + std::to_string(i) + ".png")).c_str());
            SDL_FreeSurface(s);
        }
        eng::Assets::setDir(dir);
    }
    ~BenchAssets() {
        eng::Assets::setDir(old);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Sprite k's design-space centre: a grid over the whole screen.
eng::Vec2 spot(int k) { return {-900.0f + float(k % 25) * 75.0f, 500.0f - float(k / 25) * 66.0f}; }

// 40 rows × 10 items; each item an image with three plain children, padded with plain nodes.
void buildScene() {
    auto& scene = eng::Engine::get().scenes.active();
    eng::Object* root = scene.createRoot("Canvas");
    root->add<eng::Canvas>();
    int objects = 1, sprite = 0;
    for (int r = 0; r < 40; ++r) {
        eng::Object* row = root->addChild("Row " + std::to_string(r));
        ++objects;
        for (int i = 0; i < 10; ++i, ++sprite) {
            eng::Object* item = row->addChild("Item");
            eng::Vec2 p = spot(sprite);
            item->localPosition = {p.x, p.y, 0};
            item->size = {kSize, kSize};
            item->add<eng::Image>()->sprite = "s" + std::to_string(sprite % kPictures);
            for (int c = 0; c < 3; ++c) item->addChild("Part")->size = {10, 10};
            objects += 4;
        }
    }
    for (eng::Object* row = root->child(0); objects < kObjects; ++objects) row->addChild("Spacer");
}

// The baseline: our own renderer and surface, the same pictures, 400 plain copies.
struct Bare {
    // The backend's scaling quality, set before any texture exists.
    bool hinted = SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> tex;
    std::vector<SDL_FRect> rects;
    Bare() {
        for (int i = 0; i < kPictures; ++i) {
            auto file = eng::Assets::file("pictures", "s" + std::to_string(i), ".png");
            SDL_Surface* raw = IMG_Load(file.c_str());
            SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);  // as Resources keeps them
            tex.push_back(SDL_CreateTextureFromSurface(r, s));
            SDL_SetTextureBlendMode(tex.back(), SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(raw);
            SDL_FreeSurface(s);
        }
        for (int k = 0; k < kSprites; ++k) {
            eng::Vec2 p = spot(k);
            rects.push_back({960 + p.x - kSize / 2, 540 - p.y - kSize / 2, kSize, kSize});
        }
    }
    ~Bare() {
        for (auto* t : tex) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
    void frame() {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int k = 0; k < kSprites; ++k) SDL_RenderCopyF(r, tex[std::size_t(k % kPictures)], nullptr, &rects[std::size_t(k)]);
        SDL_RenderFlush(r);
    }
};

struct Ours {
    std::unique_ptr<eng::SdlBackend> backend;
    Ours() {
        eng::Engine::reset();
        eng::Log::setEnabled(false);
        eng::BackendOptions o;
        o.headless = true;
        std::string error;
        backend = eng::SdlBackend::start(o, &error);
        if (backend) {
            buildScene();
            frame();  // pictures load and upload on the first frame
        }
    }
    ~Ours() {
        eng::Engine::reset();
        backend.reset();
        eng::Log::setEnabled(true);
    }
    void frame() {
        // The same frame over and over would not be drawn again: this measures drawing.
        backend->sdlPainter().invalidate();
        eng::Engine::get().render();
        backend->present();
    }
};

void BM_DrawBareSdl(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    BenchAssets assets;
    Bare bare;
    bare.frame();
    for (auto _ : state) bare.frame();
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_DrawBareSdl)->Unit(benchmark::kMillisecond);

void BM_DrawRenderer(benchmark::State& state) {
    BenchAssets assets;
    Ours ours;
    if (!ours.backend) {
        state.SkipWithError("no headless backend");
        return;
    }
    for (auto _ : state) ours.frame();
    state.counters["objects"] = kObjects;
    state.counters["sprites"] = ours.backend->ui().renderer.stats().graphics;
}
BENCHMARK(BM_DrawRenderer)->Unit(benchmark::kMillisecond);

// The renderer's own share: the same scene into a painter that draws nothing.
void BM_RendererWalkOnly(benchmark::State& state) {
    struct NullPainter : eng::Painter {
        void drawTexture(eng::TextureId, const eng::Rect*, const eng::Rect&, const eng::Affine&, eng::Color) override {}
        void fillRect(const eng::Rect&, const eng::Affine&, eng::Color) override {}
        void pushClip(const eng::Rect&) override {}
        void popClip() override {}
    } null;
    BenchAssets assets;
    Ours ours;
    if (!ours.backend) {
        state.SkipWithError("no headless backend");
        return;
    }
    auto ui = eng::UiLayer::make(null);
    ui->install();
    for (auto _ : state) eng::Engine::get().render();
    state.counters["objects"] = kObjects;
}
BENCHMARK(BM_RendererWalkOnly)->Unit(benchmark::kMicrosecond);

// Both in turn, so that the ratio is measured under the same conditions.
void BM_DrawRatio(benchmark::State& state) {
    BenchAssets assets;
    Bare bare;
    Ours ours;
    if (!ours.backend) {
        state.SkipWithError("no headless backend");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double bareS = 0, oursS = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        bare.frame();
        auto t1 = Clock::now();
        ours.frame();
        auto t2 = Clock::now();
        bareS += std::chrono::duration<double>(t1 - t0).count();
        oursS += std::chrono::duration<double>(t2 - t1).count();
    }
    double n = double(state.iterations());
    state.counters["bare_ms"] = bareS / n * 1e3;
    state.counters["ours_ms"] = oursS / n * 1e3;
    state.counters["ratio"] = bareS > 0 ? oursS / bareS : 0;
}
BENCHMARK(BM_DrawRatio)->Unit(benchmark::kMillisecond);

}  // namespace
