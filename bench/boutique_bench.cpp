// The boutique opened from the mode selection, to the end of the frame that draws its first
// rack (the week's eight cards): on the first visit (the scene opened half a second before, its
// hidden pictures decoded ahead since) and again (everything in memory). Target: under 16 ms.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"
#include "engine/media/Resources.h"
#include "game/boutique/Boutique.h"

namespace {

void boutiqueOpen(benchmark::State& state, bool cold) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    eng::Engine::get().scenes.preloadHidden = true;  // as the game runs
    g.open("MainSelection");
    g.frames(2);
    Boutique* shop = Boutique::live();
    if (!shop) return state.SkipWithError("no boutique in the mode selection");
    for (auto _ : state) {
        state.PauseTiming();
        shop->Close();
        if (cold) {
            // The first visit: the mode selection opened afresh half a second before the tap.
            eng::Resources::releaseExcept({});
            g.open("MainSelection");
            g.frames(30);
            shop = Boutique::live();
        }
        g.frames(1);
        state.ResumeTiming();
        shop->Open();
        g.frames(1);
    }
}
void BM_BoutiqueOpenFirstVisit(benchmark::State& state) { boutiqueOpen(state, true); }
BENCHMARK(BM_BoutiqueOpenFirstVisit)->Unit(benchmark::kMillisecond)->Iterations(30);
void BM_BoutiqueOpenAgain(benchmark::State& state) { boutiqueOpen(state, false); }
BENCHMARK(BM_BoutiqueOpenAgain)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

namespace {
// The boutique at rest: one frame with it open (drawn again only where it changes).
void BM_BoutiqueFrame(benchmark::State& state) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    g.open("MainSelection");
    g.frames(2);
    Boutique::live()->Open();
    g.frames(2);
    for (auto _ : state) g.frames(1);
}
BENCHMARK(BM_BoutiqueFrame)->Unit(benchmark::kMillisecond);
}  // namespace

namespace {
// The mode selection opened again (its pictures in memory): the boutique's and the closet's
// panels are built with it, the closet listing every event's own items.
void BM_ModeSelectionOpenWarm(benchmark::State& state) { bench::openWarm(state, "MainSelection"); }
BENCHMARK(BM_ModeSelectionOpenWarm)->Unit(benchmark::kMillisecond)->Iterations(30);
}  // namespace
