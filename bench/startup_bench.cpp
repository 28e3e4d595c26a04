// Start-up: from nothing to the first presented splash frame (headless backend, a fresh
// preference file), as the game's main() does it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneCatalogue.h"
#include "engine/media/Resources.h"

namespace {

void BM_StartupToFirstSplashFrame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("fs-bench-start-" + std::to_string(::getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        eng::Engine::reset();
        eng::Prefs::open(dir / "prefs.sqlite3");
        // As main() does: the splash's pictures decode while the backend comes up.
        const eng::SceneDef* splash = eng::SceneCatalogue::byIndex(0);
        eng::Engine::get().scenes.prepare(*splash, [](const std::string& p) { eng::Resources::preload(p); });
        std::string err;
        eng::BackendOptions options;
        options.headless = true;
        auto backend = eng::Backend::create(options, &err);
        if (!backend) {
            state.SkipWithError(err.c_str());
            break;
        }
        eng::Engine::get().scenes.open(*splash);
        backend->pumpEvents();
        eng::Engine::get().frame(1.0f / 60);
        backend->present();
        state.PauseTiming();
        eng::Engine::reset();
        backend.reset();
        eng::Prefs::openInMemory();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
    eng::Engine::reset();
}
BENCHMARK(BM_StartupToFirstSplashFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
