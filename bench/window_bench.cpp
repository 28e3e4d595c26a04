// Frames as a player gets them: a 1280x720 or 1920x1080 window with the software renderer (the
// idle figures with OpenGL too), each figure beside a bare SDL program's loop measured in the
// same run.
//
// FS_BENCH_WINDOW=1 opens real windows (DISPLAY must name an X server; a virtual one is
// enough); without it SDL's dummy video driver stands in, which hides what presenting costs:
//   FS_BENCH_WINDOW=1 DISPLAY=:13 build/fs_bench --benchmark_filter=Window
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/TestDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/media/Resources.h"

namespace {

struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{1280, 720}, {1920, 1080}};
std::string sizeName(const Size& z) { return std::to_string(z.w) + "x" + std::to_string(z.h); }

bool realWindow() {
    const char* v = std::getenv("FS_BENCH_WINDOW");
    return v && *v && *v != '0';
}

// The video driver for these benchmarks only; the others keep theirs.
struct VideoDriver {
    std::string old;
    bool had = false;
    VideoDriver() {
        if (const char* v = std::getenv("SDL_VIDEODRIVER")) had = true, old = v;
        if (realWindow())
            unsetenv("SDL_VIDEODRIVER");
        else
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~VideoDriver() {
        if (had)
            setenv("SDL_VIDEODRIVER", old.c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }
};

double threadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
double processCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
double wall() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t i = std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// A bare SDL program: one window, the software renderer, a full-window picture copied and
// presented each frame. What any game pays at the least.
struct BareSdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* r = nullptr;
    SDL_Texture* tex = nullptr;
    explicit BareSdl(Size z = kSizes[0], bool opengl = false) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, opengl ? "1" : "0");
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, z.w, z.h, 0);
        r = !window ? nullptr
            : opengl ? SDL_CreateRenderer(window, SDL_RENDERER_ACCELERATED, 0)
                     : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (r) {
            auto file = eng::Assets::file("pictures", "bag/bg9", ".png");
            if (SDL_Surface* s = IMG_Load(file.c_str())) {
                tex = SDL_CreateTextureFromSurface(r, s);
                SDL_FreeSurface(s);
            }
        }
    }
    ~BareSdl() {
        if (tex) SDL_DestroyTexture(tex);
        if (r) SDL_DestroyRenderer(r);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, tex, nullptr, nullptr);
        SDL_RenderPresent(r);
    }
    // CPU time of `n` frames, one by one (thread clock, ms).
    std::vector<double> frameCpu(int n) {
        std::vector<double> out;
        for (int i = 0; i < n; ++i) {
            double t0 = threadCpu();
            frame();
            out.push_back((threadCpu() - t0) * 1e3);
        }
        return out;
    }
};

struct WindowGame {
    std::unique_ptr<eng::SdlBackend> backend;
    std::unique_ptr<eng::test::Driver> driver;
    // CPU of every frame run so far (the engine's frame and the present), ms.
    std::vector<double> frames;
    double frameStart = 0;
    explicit WindowGame(Size z = kSizes[0], eng::RendererChoice renderer = eng::RendererChoice::Software) {
        eng::Engine::reset();
        eng::Prefs::openInMemory();
        eng::Log::setEnabled(false);
        eng::Random::seed(7);
        eng::BackendOptions o;
        o.windowWidth = z.w;
        o.windowHeight = z.h;
        o.renderer = renderer;
        o.vsync = false;
        std::string error;
        backend = eng::SdlBackend::start(o, &error);
        if (!backend) return;
        driver = std::make_unique<eng::test::Driver>(backend.get());
        // As the game's window loop plays: closed panels' pictures decode on a worker.
        eng::Engine::get().scenes.preloadHidden = true;
        eng::SdlBackend* b = backend.get();
        frameStart = threadCpu();
        driver->afterFrame = [this, b]() -> std::string {
            b->pumpEvents();
            b->present();
            double now = threadCpu();
            frames.push_back((now - frameStart) * 1e3);
            frameStart = now;
            return {};
        };
    }
    ~WindowGame() {
        driver.reset();
        eng::Engine::reset();
        backend.reset();
        eng::Log::setEnabled(true);
    }
    bool run(const std::string& script) {
        auto parsed = eng::automation::parseScript(script, "bench.fss");
        if (!parsed.ok()) return false;
        auto result = eng::automation::runScript(parsed.script, *driver);
        for (auto& f : result.failures) std::fprintf(stderr, "%s\n", f.c_str());
        return result.ok();
    }
    // CPU time (ms) of each of `n` frames: the engine's frame and the present.
    std::vector<double> frameCpu(int n) {
        std::vector<double> out;
        for (int i = 0; i < n; ++i) {
            double t0 = threadCpu();
            backend->pumpEvents();
            eng::Engine::get().frame(1.0f / 60);
            backend->present();
            out.push_back((threadCpu() - t0) * 1e3);
        }
        return out;
    }
};

// Where each scene's frames are measured: the script that gets there, and for a panel the step
// that opens it (a tap or a call) and how long it then runs (the panel's first frame is the
// longest of those frames).
struct Spot {
    const char* name;
    const char* script;
    int frames;
    const char* open = "";
    double openWait = 1;
};

#define FS_DRESSED "load CollegeEvent\nwait 2.8\ntap \"MainSelectionButton 3\"\ntap \"TopChange 2\"\n" \
                   "tap \"MainSelectionButton 1\"\ntap \"SkirtChange 4\"\n"
#define FS_PLAYED "set int HighSchoolDressLevelPlayed 3\nset int HighSchoolDressScore 9\nset int BeachLevelPlayed 1\n" \
                  "set int BeachEventScore 5\nset int CollegeLevelPlayed 2\nset int CollegeEventScore 8\n" \
                  "set int Multi-CollegePlayed 4\nset int Multi-CollegeEventWon 3\nset int Multi-BeachPlayed 1\n"
#define FS_MENU_AFTER_GIFT "load MainSelection\nframes 2\ntap AcceptOurPrivacyPolicy\ntap Claim\ntap CloseReward\nwait 1\n"
const Spot kSpots[] = {
    {"MainMenu", "load MainMenu\nwait 2\n", 120},
    {"MainSelection", "load MainSelection\nwait 2\n", 120},
    {"SelectionFreeMode", "load SelectionFreeMode\nwait 2\n", 120},
    // The selections with every card's progress drawn (medals, plates and marks), and a page move.
    {"FreeModeProgress", FS_PLAYED "load SelectionFreeMode\nwait 2\n", 120, "tap RightClick", 0.5},
    {"VersusProgress", FS_PLAYED "load SelectionMultiEvents\nwait 2\n", 120, "tap RightClick", 0.5},
    {"DressUp", FS_DRESSED, 120},
    {"JudgingConfetti", FS_DRESSED "tap OkBtnClickCameraOn\nwait 0.5\ntap DoneBtn\n", 120},
    {"Verdict", "load SelectionMultiEvents\nwait 2\ntap \"EventSelection 4\"\nframes 1\nwait 2.8\ntap Startbtn\nwait 1\n"
                "tap \"DressChange 1\"\ntap \"MainSelectionButton 1\"\ntap \"SkirtChange 1\"\ntap OkBtnClickCameraOn\n"
                "wait 0.5\ntap Submitbtnclick\ntap WantToSubmitPanelBeforeTime/Panel/SubmitPanelActive\nwait 6.5\n",
     120},
    {"Lookbook", FS_DRESSED "call LookbookPanel.SaveLookNamed \"One\"\ncall LookbookPanel.SaveLookNamed \"Two\"\n"
                 "call LookbookPanel.SaveLookNamed \"Three\"\ncall LookbookPanel.SaveLookNamed \"Four\"\n"
                 "call LookbookPanel.SaveLookNamed \"Five\"\ncall LookbookPanel.SaveLookNamed \"Six\"\nwait 1\n",
     120, "call LookbookPanel.OpenLookbook"},
    {"JudgesCard", "seed 3\n" FS_DRESSED "tap OkBtnClickCameraOn\nwait 1\ntap DoneBtn\nwait 3\n", 120,
     "tap Congo/Card/OpenWhy"},
    {"CapturePanel", FS_DRESSED "tap OkBtnClickCameraOn\nwait 0.5\n", 120, "tap GoForSS", 4},
    {"VideoPanel", FS_MENU_AFTER_GIFT, 120, "tap FreeCoinsVideo"},
    {"Goals", FS_MENU_AFTER_GIFT, 120, "tap Achievements", 1.5},
    {"Profile", FS_MENU_AFTER_GIFT, 120, "tap Profile"},
    {"GiftWindow", "load MainSelection\nframes 2\n", 120, "tap AcceptOurPrivacyPolicy"},
    // An event opened with the look left in it last time (its autosave) and without one.
    {"Autosaved", FS_DRESSED "wait 1\nload MainMenu\nwait 1\n", 60, "load CollegeEvent", 4},
    {"NotAutosaved", "load MainMenu\nwait 1\n", 60, "load CollegeEvent", 4},
};
#undef FS_DRESSED
#undef FS_MENU_AFTER_GIFT
#undef FS_PLAYED

// Gets to the spot: false when its script did not hold. `openFrames`: the opening step's frames.
bool reach(WindowGame& g, const Spot& spot, std::vector<double>* openFrames = nullptr) {
    if (!*spot.open) return g.run(spot.script);
    const auto n = std::size_t(1 + std::lround(spot.openWait * 60));
    if (!g.run(std::string(spot.script) + spot.open + "\nwait " + std::to_string(spot.openWait) + "\n")) return false;
    if (openFrames && g.frames.size() >= n) openFrames->assign(g.frames.end() - std::ptrdiff_t(n), g.frames.end());
    return true;
}

// Frames at rest (and a panel's first frame) at both sizes: range(0) the spot, range(1) the size.
void BM_WindowSceneFrame(benchmark::State& state) {
    const Spot& spot = kSpots[state.range(0)];
    const Size& size = kSizes[state.range(1)];
    state.SetLabel(std::string(spot.name) + " " + sizeName(size) + (realWindow() ? " (window)" : " (dummy driver)"));
    VideoDriver video;
    std::vector<double> ours, bare, open;
    for (auto _ : state) {
        {
            WindowGame g(size);
            if (!g.backend) return state.SkipWithError("no window");
            if (!reach(g, spot, &open)) return state.SkipWithError("the script did not reach the scene");
            ours = g.frameCpu(spot.frames);
        }
        BareSdl b(size);
        if (!b.r) return state.SkipWithError("no bare window");
        b.frameCpu(5);
        bare = b.frameCpu(spot.frames);
    }
    state.counters["p50_ms"] = percentile(ours, 0.5);
    state.counters["p95_ms"] = percentile(ours, 0.95);
    state.counters["max_ms"] = ours.empty() ? 0 : *std::max_element(ours.begin(), ours.end());
    if (!open.empty()) state.counters["first_ms"] = *std::max_element(open.begin(), open.end());
    state.counters["bare_p50_ms"] = percentile(bare, 0.5);
    state.counters["bare_p95_ms"] = percentile(bare, 0.95);
}
BENCHMARK(BM_WindowSceneFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(kSpots)) - 1, 1), {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Each spot left alone for three seconds at 60 frames a second, as the game's loop paces it:
// the share of one core the whole process takes, beside a bare SDL loop paced the same way.
// range(0) the spot, range(1) the renderer (0 software, 1 OpenGL), 1280x720.
void BM_WindowIdleCpu(benchmark::State& state) {
    const Spot& spot = kSpots[state.range(0)];
    const bool gl = state.range(1) == 1;
    state.SetLabel(std::string(spot.name) + (gl ? " opengl" : " software") + (realWindow() ? " (window)" : " (dummy driver)"));
    VideoDriver video;
    constexpr double kSpan = 3;
    double ours = 0, bare = 0, drawnPct = 0;
    for (auto _ : state) {
        {
            WindowGame g(kSizes[0], gl ? eng::RendererChoice::OpenGL : eng::RendererChoice::Software);
            if (!g.backend) return state.SkipWithError("no window");
            if (!reach(g, spot)) return state.SkipWithError("the script did not reach the scene");
            eng::FramePacer pacer(60);
            double w0 = wall(), c0 = processCpu(), last = w0;
            int frames = 0, drawn = 0;
            while (wall() - w0 < kSpan) {
                double now = wall();
                g.backend->pumpEvents();
                eng::Engine::get().frame(float(std::min(0.1, now - last)));
                last = now;
                ++frames;
                drawn += !g.backend->sdlPainter().stats().skipped;
                g.backend->present();
                std::this_thread::sleep_for(std::chrono::duration<double>(pacer.sleepBeforeNext(wall())));
            }
            ours = (processCpu() - c0) / (wall() - w0) * 100;
            drawnPct = 100.0 * drawn / std::max(1, frames);
        }
        BareSdl b(kSizes[0], gl);
        if (!b.r) return state.SkipWithError("no bare window");
        eng::FramePacer pacer(60);
        double w0 = wall(), c0 = processCpu();
        while (wall() - w0 < kSpan) {
            b.frame();
            std::this_thread::sleep_for(std::chrono::duration<double>(pacer.sleepBeforeNext(wall())));
        }
        bare = (processCpu() - c0) / (wall() - w0) * 100;
    }
    state.counters["core_pct"] = ours;
    state.counters["bare_core_pct"] = bare;
    state.counters["frames_drawn_pct"] = drawnPct;  // frames not the same as the one before
}
BENCHMARK(BM_WindowIdleCpu)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(kSpots)) - 1, 1), {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A scene switch as a player meets it: from the load request to five frames after the switch,
// frames paced at 60 a second, the longest frame (wall time). Cold: the pictures come from
// disk; warm: the scene was open once before.
void BM_WindowSceneSwitch(benchmark::State& state) {
    const char* scenes[] = {"MainSelection", "SelectionFreeMode", "Multi-CollegeEvent", "CollegeEvent"};
    const char* target = scenes[state.range(0)];
    state.SetLabel(std::string(target) + (realWindow() ? " (window)" : " (dummy driver)"));
    VideoDriver video;
    double coldMax = 0, warmMax = 0, coldFrames = 0;
    for (auto _ : state) {
        WindowGame g;
        if (!g.backend) return state.SkipWithError("no window");
        g.run("load MainMenu\nwait 1\n");
        auto& scenes = eng::Engine::get().scenes;
        scenes.waitForPictures = false;  // as the game's window loop plays
        auto visit = [&](double& longest, double* framesUntil) {
            eng::FramePacer pacer(60);
            scenes.load(target);
            int after = -1, n = 0;
            for (; after < 5 && n < 200; ++n) {
                double t0 = wall();
                g.backend->pumpEvents();
                eng::Engine::get().frame(1.0f / 60);
                g.backend->present();
                longest = std::max(longest, (wall() - t0) * 1e3);
                if (getenv("FS_TT")) fprintf(stderr, "frame %d %s %.2f\n", n, scenes.activeName().c_str(), (wall() - t0) * 1e3);
                if (after >= 0 || scenes.activeName() == target) ++after;
                std::this_thread::sleep_for(std::chrono::duration<double>(pacer.sleepBeforeNext(wall())));
            }
            if (framesUntil) *framesUntil = n - 6;
            scenes.load("MainMenu");
            for (int i = 0; i < 60; ++i) {
                g.backend->pumpEvents();
                eng::Engine::get().frame(1.0f / 60);
                g.backend->present();
            }
        };
        eng::Resources::releaseExcept({});
        visit(coldMax, &coldFrames);
        visit(warmMax, nullptr);
    }
    state.counters["cold_longest_frame_ms"] = coldMax;
    state.counters["warm_longest_frame_ms"] = warmMax;
    state.counters["frames_before_switch"] = coldFrames;
}
BENCHMARK(BM_WindowSceneSwitch)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
