// The judges' checklist's update on a change of the look: the look read, the rule's list worked
// out again and the card's lines brought up to date (their words laid out again when the list
// turns to the other way of the best class). Target: < 0.2 ms a change.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/SceneBench.h"
#include "game/checklist/Checklist.h"
#include "game/dressup/DressUp.h"

namespace {

// A look that takes turns among a dress, a top and their skirts and jewellery, so that the list
// changes its ticks every time and its way (a dress, a top) every other time.
void turnLook(WardrobeRoom& w, int n) {
    w.DressTrue = n % 2 == 0;
    w.Toptrue = n % 2 == 1;
    w.Skirttrue = n % 3 == 0;
    w.NeclaceCheck = n % 4 < 2;
    w.SkinCheck = n % 5 == 0;
    w.ShoesCheck = n % 3 == 1;
}

void checklistUpdate(benchmark::State& state, const char* scene) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    g.open(scene);
    g.frames(200);
    DressUp* d = DressUp::live();
    Checklist* c = d ? d->collaborator<Checklist>() : nullptr;
    if (!c) return state.SkipWithError("no checklist in the scene");
    int n = 0;
    for (auto _ : state) {
        turnLook(d->wardrobeRoom(), n++);
        c->refresh();
    }
    state.counters["per_change_us"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ChecklistUpdate(benchmark::State& state) { checklistUpdate(state, "ShoppingDressUpEvent"); }
BENCHMARK(BM_ChecklistUpdate)->Unit(benchmark::kMicrosecond);

// A match lists what wins for certain: twelve lines, of which those that fit the corner show.
void BM_ChecklistUpdateMatch(benchmark::State& state) { checklistUpdate(state, "Multi-ShoppingDressUpEvent"); }
BENCHMARK(BM_ChecklistUpdateMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
