// A scene with the promotion window over a cached descriptor of 20 apps: what its frames cost
// while the cache is read and the picture decoded (both on workers).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "bench/SceneBench.h"
#include "content/PromoContent.h"
#include "engine/core/MainQueue.h"
#include "game/promo/CrossPromoHandler.h"
#include "game/promo/PromoConfig.h"
#include "game/promo/RuntimePicture.h"
#include "game/promo/SelfCrossPromoUtils.h"
#include "platform/Http.h"

namespace {

namespace fs = std::filesystem;

const eng::SceneRegistrar promoScene{"PromoBench", 900, [](eng::Scene& s) {
                                         ui::mainCamera(s);
                                         ui::promotionCard(ui::canvas(s, "Canvas"), {0, 0});
                                     }};

// 20 apps, each with a 256×256 picture, as a real cache holds them.
fs::path MakeCache() {
    fs::path dir = fs::temp_directory_path() / ("fs-promo-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    nlohmann::json list = nlohmann::json::array();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 20; ++i) {
        list.push_back({{"AppTitle", "Game " + std::to_string(i)},
                        {"IconUrl", "http://127.0.0.1:9/" + std::to_string(i) + ".png"},
                        {"Id", "com.example.game" + std::to_string(i)}});
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(10 * i), 120, 200, 255));
        IMG_SavePNG(s, (dir / ("SelfCrossPromo_" + std::to_string(i) + ".png")).c_str());
    }
    SDL_FreeSurface(s);
    SelfCrossPromoUtils::WriteFile(dir / "Pennick_SelfCrossPromo.json",
                                   nlohmann::json{{"Version", 1}, {"AppsList-Android", list}}.dump());
    return dir;
}

// Manual time: the slowest frame from the load request until the picture is on screen.
void BM_PromoWindowWorstFrame(benchmark::State& state) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    fs::path dir = MakeCache();
    auto& o = promo::Config::overrides();
    o.dataFolder = dir;
    o.showAds = true;
    o.network = false;  // the background refresh is not part of the figure
    double first = 0;
    for (auto _ : state) {
        CrossPromoHandler::ResetForTests();
        auto& e = eng::Engine::get();
        double worst = 0;
        auto t0 = std::chrono::steady_clock::now();
        e.scenes.load("PromoBench");
        e.scenes.applyPending();
        e.frame(bench::kFrame);
        worst = first = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        RuntimePicture* picture = nullptr;
        for (int i = 0; i < 600; ++i) {
            platform::Background::waitIdle();  // the workers' time is not the main thread's
            auto t = std::chrono::steady_clock::now();
            e.frame(bench::kFrame);
            worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count());
            eng::Object* img = eng::Object::find("PromoImage");
            picture = img ? img->get<RuntimePicture>() : nullptr;
            if (picture && picture->hasPicture()) break;
        }
        if (!picture || !picture->hasPicture()) return state.SkipWithError("the picture never arrived");
        state.SetIterationTime(worst);
    }
    state.counters["first_frame_ms"] = first * 1000;
    o = {};
    fs::remove_all(dir);
}
BENCHMARK(BM_PromoWindowWorstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
