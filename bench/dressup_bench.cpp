// The dress-up scene's speed and memory: opening an event scene up to its first drawn frame,
// one item change, a frame during an emoji burst with confetti, and the resident memory.
// Targets: open < 150 ms, item change < 1 ms, burst frame < 2 ms of CPU, resident < 200 MB.
#include <benchmark/benchmark.h>

#include "bench/ResidentChild.h"
#include "bench/SceneBench.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/automation/TestDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/media/Audio.h"
#include "engine/media/Resources.h"
#include "engine/ui/UiLayer.h"
#include "game/dressup/DressUp.h"
#include "game/stage/EmojieHandler.h"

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
        d->sceneCues().confettiParticle->play();
        for (auto* ps : d->sceneCues().TaskParticles) ps->play();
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
    state.counters["particles"] = double(d->sceneCues().confettiParticle->particleCount());
}

// Update and drawing through the software renderer: every pixel is painted on the CPU here.
void BM_BurstFrameSoftwareRenderer(benchmark::State& state) { burstFrames(state, true); }
BENCHMARK(BM_BurstFrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The game's own share: update, routines, tweens, particles and the draw walk, with the pixels
// left to the GPU (a painter that only takes the calls).
void BM_BurstFrameGameCpu(benchmark::State& state) { burstFrames(state, false); }
BENCHMARK(BM_BurstFrameGameCpu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Resident memory of the heaviest scene, measured in a process of its own (the benchmarks
// before it would otherwise count): the shopping event with every item worn once.
void BM_ResidentMemory(benchmark::State& state) {
    static const char* modes[] = {"headless", "software", "opengl"};
    const char* mode = modes[state.range(0)];
    state.SetLabel(mode);
    bool window = std::getenv("FS_BENCH_WINDOW") && *std::getenv("FS_BENCH_WINDOW") != '0';
    if (state.range(0) > 0 && !window) {
        for (auto _ : state) {
        }
        return state.SkipWithError("a window: FS_BENCH_WINDOW=1 with DISPLAY set");
    }
    double rss = 0, tex = 0;
    for (auto _ : state) {
        // popen goes through a shell: name this program itself, not /proc/self/exe.
        std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string cmd = "'" + self + "' --resident-child " + std::string(mode);
        FILE* p = popen(cmd.c_str(), "r");
        if (!p || std::fscanf(p, "%lf %lf", &rss, &tex) != 2) {
            if (p) pclose(p);
            return state.SkipWithError("the measuring process failed");
        }
        pclose(p);
    }
    state.counters["resident_MB"] = rss;
    state.counters["texture_MB"] = tex;
}
BENCHMARK(BM_ResidentMemory)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

namespace bench {

int residentChild(const char* mode) {
    bool headless = std::strcmp(mode, "headless") == 0;
    if (headless) setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::Prefs::openInMemory();
    eng::Log::setEnabled(false);
    eng::BackendOptions o;
    o.headless = headless;
    o.renderer = std::strcmp(mode, "opengl") == 0 ? eng::RendererChoice::OpenGL : eng::RendererChoice::Software;
    std::string error;
    auto backend = eng::SdlBackend::start(o, &error);
    if (!backend) return 1;
    eng::test::Driver d(backend.get());
    d.afterFrame = [&]() -> std::string {
        backend->pumpEvents();
        backend->present();
        return {};
    };
    if (!d.load("ShoppingDressUpEvent")) return 1;
    d.wait(3);
    // Every item button of every category, pressed once: each picture shown once.
    std::vector<std::pair<std::string, int>> items;
    eng::walkObjects(
        [&](eng::Object& obj) {
            const std::string& n = obj.name;
            auto space = n.rfind(' ');
            if (space != std::string::npos && space > 6 && n.compare(space - 6, 6, "Change") == 0)
                items.push_back({n.substr(0, space), std::atoi(n.c_str() + space + 1)});
            return true;
        },
        true);
    for (auto& [op, n] : items) {
        d.call("DressUp", op, n);
        d.frames(1);
    }
    d.frames(10);
    std::printf("%.1f %.1f\n", residentMegabytes(), double(eng::Resources::stats().textureBytes) / (1024.0 * 1024.0));
    eng::Engine::reset();
    return 0;
}

}  // namespace bench

namespace {

}  // namespace
