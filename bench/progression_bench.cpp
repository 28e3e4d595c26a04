// Opening the achievements panel (with its rows) and the profile panel in the mode selection:
// from the tap to the end of the first frame that draws it; and the game's own share of that.
#include "bench/SceneBench.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Object.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayer.h"

namespace {

// Takes the draw calls and paints nothing: what is left is the game's own work.
struct NullPainter : eng::Painter {
    void drawTexture(eng::TextureId, const eng::Rect*, const eng::Rect&, const eng::Affine&, eng::Color) override {}
    void fillRect(const eng::Rect&, const eng::Affine&, eng::Color) override {}
    void pushClip(const eng::Rect&) override {}
    void popClip() override {}
};

enum class Mode { Cold, Warm, GameCpu, FirstOpen };

// The first tap on a panel a second after the mode selection opened, as in a window: the
// panels' pictures decoded meanwhile by the scene's worker for hidden pictures.
void FirstOpen(benchmark::State& state, const char* button) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    auto& scenes = eng::Engine::get().scenes;
    scenes.preloadHidden = true;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Resources::releaseExcept({});
        g.open("MainSelection");
        if (eng::Object* w = eng::Object::findAny("DailyRewardWindow")) w->setActive(false);
        g.frames(2);
        for (std::size_t n = 0, waited = 0; waited < 60; ++waited) {  // until the worker is done, 3 s at most
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::size_t now = eng::Resources::preloadedCount();
            if (now == n && waited > 4) break;
            n = now;
        }
        eng::Object* b = eng::Object::find(button);
        state.ResumeTiming();
        if (!b) return state.SkipWithError("no button");
        b->get<eng::Button>()->click();
        g.frames(1);
    }
}

void OpenPanel(benchmark::State& state, const char* button, const char* panel, Mode mode) {
    if (mode == Mode::FirstOpen) return FirstOpen(state, button);
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    NullPainter null;
    std::shared_ptr<eng::UiLayer> walkOnly;
    g.open("MainSelection");
    g.frames(2);
    if (mode == Mode::GameCpu) {
        walkOnly = eng::UiLayer::make(null);
        walkOnly->install();
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (eng::Object* p = eng::Object::findAny(panel)) p->setActive(false);
        if (eng::Object* w = eng::Object::findAny("DailyRewardWindow")) w->setActive(false);
        g.frames(1);
        if (mode == Mode::Cold) eng::Resources::releaseExcept({});
        eng::Object* b = eng::Object::find(button);
        state.ResumeTiming();
        if (!b) return state.SkipWithError("no button");
        b->get<eng::Button>()->click();
        g.frames(1);
    }
}

void BM_OpenAchievementsPanelCold(benchmark::State& s) { OpenPanel(s, "Achievements", "AchievementsPanel", Mode::Cold); }
void BM_OpenAchievementsPanelWarm(benchmark::State& s) { OpenPanel(s, "Achievements", "AchievementsPanel", Mode::Warm); }
void BM_OpenAchievementsPanelGameCpu(benchmark::State& s) {
    OpenPanel(s, "Achievements", "AchievementsPanel", Mode::GameCpu);
}
void BM_OpenAchievementsPanelFirst(benchmark::State& s) {
    OpenPanel(s, "Achievements", "AchievementsPanel", Mode::FirstOpen);
}
void BM_OpenProfilePanelFirst(benchmark::State& s) { OpenPanel(s, "Profile", "ProfilePanel", Mode::FirstOpen); }
void BM_OpenProfilePanelCold(benchmark::State& s) { OpenPanel(s, "Profile", "ProfilePanel", Mode::Cold); }
void BM_OpenProfilePanelWarm(benchmark::State& s) { OpenPanel(s, "Profile", "ProfilePanel", Mode::Warm); }
void BM_OpenProfilePanelGameCpu(benchmark::State& s) { OpenPanel(s, "Profile", "ProfilePanel", Mode::GameCpu); }

// The same frame with no panel opened: what the software renderer costs for the screen itself.
void BM_ModeSelectionFrame(benchmark::State& state) {
    bench::HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    g.open("MainSelection");
    if (eng::Object* w = eng::Object::findAny("DailyRewardWindow")) w->setActive(false);
    g.frames(2);
    for (auto _ : state) g.frames(1);
}

}  // namespace

BENCHMARK(BM_OpenAchievementsPanelCold)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenAchievementsPanelWarm)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_OpenAchievementsPanelGameCpu)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_OpenAchievementsPanelFirst)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenProfilePanelFirst)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenProfilePanelCold)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenProfilePanelWarm)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_OpenProfilePanelGameCpu)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_ModeSelectionFrame)->Unit(benchmark::kMillisecond)->Iterations(50);
