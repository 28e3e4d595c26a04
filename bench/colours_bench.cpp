// Colours: the worker's share of a colourway (an item's picture read and recoloured), how many
// frames pass from the tap on a swatch to the colourway on the character, what the main thread
// pays in those frames, and the memory of a look of ten items in colours against the same look
// as drawn. Targets: ready within two frames of the tap, never more than 4 ms of the main thread
// in a frame, ten items in colours within 10 MB of the look as drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/SceneBench.h"
#include "engine/core/Engine.h"
#include "engine/core/Ops.h"
#include "engine/core/SceneManager.h"
#include "engine/media/Resources.h"
#include "game/dressup/DressUp.h"
#include "game/stage/Colourway.h"
#include "game/stage/WardrobeRoom.h"
#include "game/state/Palettes.h"

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The categories of the shopping event that take colours, with an item of each: ten of them.
const std::vector<std::pair<const char*, int>> kTen = {
    {"DressChange", 3}, {"JacketChange", 2}, {"HairChange", 4},    {"ShoesChange", 5},  {"BagsChange", 2},
    {"NecklaceChange", 1}, {"EaringChange", 3}, {"BracletChange", 2}, {"GlassesChange", 1}, {"CrownChange", 2}};
constexpr const char* kScene = "ShoppingDressUpEvent";

void wearTen(DressUp& d, int colour) {
    for (auto [op, n] : kTen) eng::OpRegistry::invoke(d, op, n);
    if (colour == 0) return;
    int k = 0;
    for (auto [op, n] : kTen)
        if (const auto* c = WardrobeRoom::categoryOf(op)) d.wardrobeRoom().paint(c->item, 1 + (colour + k++) % palettes::swatchCount());
}

// The worker's work for one colourway: the item's picture read from its file and recoloured,
// every colourable item of the shopping event in turn (the largest pictures of the game).
void BM_ColourwayMake(benchmark::State& state) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    g.open(kScene);
    DressUp* d = DressUp::live();
    std::vector<std::string> pictures;
    for (const auto& c : WardrobeRoom::categories())
        if (WardrobeRoom::colourable(c.item) && c.pictures)
            for (const std::string& p : d->wardrobeRoom().*c.pictures) pictures.push_back(p);
    colourway::install();
    std::size_t k = 0;
    double worst = 0;
    for (auto _ : state) {
        const std::string name = colourway::pictureOf(pictures[k % pictures.size()], 1 + int(k % 31));
        ++k;
        auto t = Clock::now();
        eng::Resources::preload(name);
        worst = std::max(worst, msSince(t));
        state.PauseTiming();
        eng::Resources::dropPreloaded({name});
        state.ResumeTiming();
    }
    state.counters["pictures"] = double(pictures.size());
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_ColourwayMake)->Unit(benchmark::kMillisecond)->Iterations(300);

// From the tap on a swatch to the first frame that draws the colourway, frames paced at 60 a
// second, the colourways made on the worker as in a window: the frames it took (the frame of the
// tap counts as 0) and the longest main-thread frame from the tap to then, beside the longest
// frame of the same scene at rest.
void BM_ColourwayTapToShown(benchmark::State& state) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    eng::Resources::makeOnWorker(true);
    g.open(kScene);
    g.frames(200);
    DressUp* d = DressUp::live();
    eng::OpRegistry::invoke(*d, "DressChange", 3);
    g.frames(60);
    auto paced = [&](double* longest) {
        auto t = Clock::now();
        eng::Engine::get().frame(bench::kFrame);
        double ms = msSince(t);
        *longest = std::max(*longest, ms);
        std::this_thread::sleep_for(std::chrono::microseconds(std::max(0, int((1000.0 / 60 - ms) * 1000))));
    };
    double rest = 0;  // the longest frame between the taps
    int worstFrames = 0, k = 0;
    double worstFrame = 0, frames = 0;
    for (auto _ : state) {
        // A dress and a colour not made before, as on the first tap on that swatch.
        state.PauseTiming();
        const int dress = 1 + k % 8, colour = 1 + (k / 8 + k) % palettes::swatchCount();
        ++k;
        eng::OpRegistry::invoke(*d, "DressChange", dress);
        for (int i = 0; i < 10; ++i) paced(&rest);
        state.ResumeTiming();
        const std::string want = colourway::pictureOf(d->wardrobeRoom().DressesAssign[std::size_t(dress - 1)], colour);
        d->wardrobeRoom().paint(Item::Dress, colour);
        int n = 0;
        double longest = 0;
        for (; n < 30; ++n) {
            paced(&longest);
            if (eng::Resources::pictureWhenMade(want) && !eng::Resources::making(want)) break;
        }
        // The frame after it is made draws it.
        paced(&longest);
        worstFrames = std::max(worstFrames, n + 1);
        worstFrame = std::max(worstFrame, longest);
        frames += n + 1;
    }
    eng::Resources::makeOnWorker(false);
    state.counters["frames_mean"] = frames / double(state.iterations());
    state.counters["frames_worst"] = worstFrames;
    state.counters["longest_frame_ms"] = worstFrame;
    state.counters["rest_frame_ms"] = rest;
}
BENCHMARK(BM_ColourwayTapToShown)->Unit(benchmark::kMillisecond)->Iterations(40);

// The memory of ten items in colours against the same ten as drawn, in one visit of the shopping
// event: the pictures' textures and decoded surfaces with what the scene no longer shows dropped
// (as the picture budget does in time), the ten as drawn, then the ten in colours.
void BM_ColourwayMemory(benchmark::State& state) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    auto held = [](bool dropUnshown) {
        auto shown = eng::SceneManager::picturesShown();
        if (dropUnshown) eng::Resources::releaseExcept({shown.begin(), shown.end()});
        auto s = eng::Resources::stats();
        return double(s.textureBytes + s.surfaceBytes) / (1024.0 * 1024.0);
    };
    double drawn = 0, coloured = 0, beside = 0;
    for (auto _ : state) {
        g.open(kScene);
        g.frames(200);
        wearTen(*DressUp::live(), 0);
        g.frames(30);
        drawn = held(true);
        wearTen(*DressUp::live(), 5);
        g.frames(30);
        beside = held(false);  // the pictures as drawn still held beside their colourways
        coloured = held(true);
    }
    state.counters["as_drawn_MB"] = drawn;
    state.counters["coloured_MB"] = coloured;
    state.counters["difference_MB"] = coloured - drawn;
    state.counters["before_trim_MB"] = beside;
}
BENCHMARK(BM_ColourwayMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
