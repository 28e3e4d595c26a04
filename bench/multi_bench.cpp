// The match scenes' speed: opening a "Multi-" scene up to its first drawn frame, and one
// verdict (the winner, both scores, the opponent's outfit, the player's copy, the bars).
// Targets: open < 150 ms, verdict < 2 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/media/Resources.h"
#include "game/dressup/DressUp.h"

namespace {

constexpr float kFrame = 1.0f / 60;
const char* const kScene = "Multi-ShoppingDressUpEvent";  // the fullest wardrobe

// A headless game with a real (software) renderer, so that pictures decode and upload.
struct MatchGame {
    std::unique_ptr<eng::SdlBackend> backend;
    MatchGame() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        eng::Engine::reset();
        eng::Prefs::openInMemory();
        eng::Log::setEnabled(false);
        eng::BackendOptions o;
        o.headless = true;
        std::string error;
        backend = eng::SdlBackend::start(o, &error);
    }
    ~MatchGame() {
        eng::Engine::reset();
        backend.reset();
        eng::Log::setEnabled(true);
    }
    void open(const char* scene) {
        auto& e = eng::Engine::get();
        e.scenes.load(scene);
        e.scenes.applyPending();
        e.frame(kFrame);
    }
};

// Every picture read from disk and uploaded again, as on the first match of the event.
void BM_OpenMultiSceneCold(benchmark::State& state) {
    MatchGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    for (auto _ : state) {
        state.PauseTiming();
        eng::Engine::get().scenes.load("MainMenu");
        eng::Engine::get().scenes.applyPending();
        eng::Resources::releaseExcept({});
        state.ResumeTiming();
        g.open(kScene);
    }
}
BENCHMARK(BM_OpenMultiSceneCold)->Unit(benchmark::kMillisecond)->Iterations(20);

// Pictures already decoded by the loading scene (or an earlier match).
void BM_OpenMultiSceneWarm(benchmark::State& state) {
    MatchGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    g.open(kScene);
    for (auto _ : state) g.open(kScene);
}
BENCHMARK(BM_OpenMultiSceneWarm)->Unit(benchmark::kMillisecond)->Iterations(20);

// A dressed hand-in with the opponent done: the verdict and the copy on the verdict screen.
// A scene gives one verdict, so each one gets a fresh scene (outside the timing).
void BM_Verdict(benchmark::State& state) {
    MatchGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    for (auto _ : state) {
        state.PauseTiming();
        g.open(kScene);
        DressUp* d = DressUp::live();
        d->DressChange(2);
        d->JeansChange(1);
        d->NecklaceChange(1);
        d->Othercheck = true;
        d->minute = 1;
        d->second = 30;
        state.ResumeTiming();
        d->SubmitPanelActive();
        benchmark::DoNotOptimize(d->MyStyleScoreValue);
    }
}
BENCHMARK(BM_Verdict)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
