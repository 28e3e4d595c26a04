// The match scenes' speed: opening a "Multi-" scene up to its first drawn frame, and one
// verdict (the winner, both scores, the opponent's outfit, the player's copy, the bars).
// Targets: open < 150 ms, verdict < 2 ms.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"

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

const char* const kScene = "Multi-ShoppingDressUpEvent";  // the fullest wardrobe

using Game = bench::HeadlessGame;
using bench::kFrame;

void BM_OpenMultiSceneCold(benchmark::State& state) { bench::openCold(state, kScene); }
BENCHMARK(BM_OpenMultiSceneCold)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenMultiSceneWarm(benchmark::State& state) { bench::openWarm(state, kScene); }
BENCHMARK(BM_OpenMultiSceneWarm)->Unit(benchmark::kMillisecond)->Iterations(20);

// A dressed hand-in with the opponent done: the verdict and the copy on the verdict screen.
// A scene gives one verdict, so each one gets a fresh scene (outside the timing).
void BM_Verdict(benchmark::State& state) {
    Game g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    for (auto _ : state) {
        state.PauseTiming();
        g.open(kScene);
        DressUp* d = DressUp::live();
        d->DressChange(2);
        d->JeansChange(1);
        d->NecklaceChange(1);
        d->matchClock().Othercheck = true;
        d->matchClock().minute = 1;
        d->matchClock().second = 30;
        state.ResumeTiming();
        d->SubmitPanelActive();
        benchmark::DoNotOptimize(d->matchRoom().MyStyleScoreValue);
    }
}
BENCHMARK(BM_Verdict)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
