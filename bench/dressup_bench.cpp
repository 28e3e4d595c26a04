// The dress-up scene's speed and memory: opening an event scene up to its first drawn frame,
// one item change, a frame during an emoji burst with confetti, and the resident memory.
// Targets: open < 150 ms, item change < 1 ms, burst frame < 2 ms of CPU, resident < 200 MB.
#include <benchmark/benchmark.h>

#include "bench/SceneBench.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/media/Audio.h"
#include "engine/media/Resources.h"
#include "engine/ui/UiLayer.h"
#include "game/dressup/DressUp.h"
#include "game/judging/EmojieHandler.h"

namespace {

const char* const kScene = "CollegeEvent";

using Game = bench::HeadlessGame;
using bench::kFrame;

// Takes the draw calls and paints nothing: what is left is the game's own work.
struct NullPainter : eng::Painter {
    void drawTexture(eng::TextureId, const eng::Rect*, const eng::Rect&, const eng::Affine&, eng::Color) override {}
    void fillRect(const eng::Rect&, const eng::Affine&, eng::Color) override {}
    void pushClip(const eng::Rect&) override {}
    void popClip() override {}
};

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_OpenEventSceneCold(benchmark::State& state) { bench::openCold(state, kScene); }
BENCHMARK(BM_OpenEventSceneCold)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenEventSceneWarm(benchmark::State& state) { bench::openWarm(state, kScene); }
BENCHMARK(BM_OpenEventSceneWarm)->Unit(benchmark::kMillisecond)->Iterations(20);

// One tap on an item: picture, clash rules, highlight, sound and the judges' happy face.
void BM_ItemChange(benchmark::State& state) {
    Game g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    g.open(kScene);
    g.frames(200);
    NullPainter null;
    auto walkOnly = eng::UiLayer::make(null);  // the frames in between need not paint
    walkOnly->install();
    DressUp* d = DressUp::live();
    int n = 0;
    for (auto _ : state) {
        d->DressChange(1 + n % 8);
        d->TopChange(1 + n % 8);
        if (++n % 256 == 0) {
            state.PauseTiming();
            g.frames(70);  // let the faces finish and leave
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["per_change_us"] =
        benchmark::Counter(double(state.iterations() * 2), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ItemChange)->Unit(benchmark::kMicrosecond);

// A frame of the judged look: a burst of faces, confetti, the praise particles and coins.
void burstFrames(benchmark::State& state, bool draw) {
    Game g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    NullPainter null;
    std::shared_ptr<eng::UiLayer> walkOnly;
    g.open(kScene);
    g.frames(200);
    if (!draw) {
        walkOnly = eng::UiLayer::make(null);
        walkOnly->install();
    }
    DressUp* d = DressUp::live();
    EmojieHandler* h = EmojieHandler::live();
    auto restart = [&] {
        h->ShowEmojies(EmojiType::Happy, 10);
        d->confettiParticle->play();
        for (auto* ps : d->TaskParticles) ps->play();
    };
    restart();
    g.frames(30);
    int n = 0;
    for (auto _ : state) {
        eng::Engine::get().frame(kFrame);
        if (++n % 60 == 0) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
    }
    state.counters["particles"] = double(d->confettiParticle->particleCount());
}

// Update and drawing through the software renderer: every pixel is painted on the CPU here.
void BM_BurstFrameSoftwareRenderer(benchmark::State& state) { burstFrames(state, true); }
BENCHMARK(BM_BurstFrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The game's own share: update, routines, tweens, particles and the draw walk, with the pixels
// left to the GPU (a painter that only takes the calls).
void BM_BurstFrameGameCpu(benchmark::State& state) { burstFrames(state, false); }
BENCHMARK(BM_BurstFrameGameCpu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Resident memory with the scene open, drawn and judged.
void BM_ResidentMemory(benchmark::State& state) {
    Game g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    for (auto _ : state) {
        g.open(kScene);
        g.frames(200);
        DressUp* d = DressUp::live();
        d->DressChange(2);
        d->SkirtChange(3);
        d->OkBtnClickCameraOn();
        g.frames(30);
        d->DoneBtn();
        g.frames(120);
    }
    state.counters["resident_MB"] = residentMegabytes();
    state.counters["texture_MB"] = double(eng::Resources::stats().textureBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
