#pragma once
// What the scene benchmarks share: a headless game with a real (software) renderer, so that
// pictures decode and upload, and the cold and warm ways of opening a scene.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/media/Resources.h"

namespace bench {

constexpr float kFrame = 1.0f / 60;

struct HeadlessGame {
    std::unique_ptr<eng::SdlBackend> backend;
    HeadlessGame() {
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
    ~HeadlessGame() {
        eng::Engine::reset();
        backend.reset();
        eng::Log::setEnabled(true);
    }
    // From the load request to the end of the first frame, which draws the scene.
    void open(const char* scene) {
        auto& e = eng::Engine::get();
        e.scenes.load(scene);
        e.scenes.applyPending();
        e.frame(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::get().frame(kFrame);
    }
};

// Every picture read from disk and uploaded again, as on the first visit to the scene.
inline void openCold(benchmark::State& state, const char* scene) {
    HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    for (auto _ : state) {
        state.PauseTiming();
        eng::Engine::get().scenes.load("MainMenu");
        eng::Engine::get().scenes.applyPending();
        eng::Resources::releaseExcept({});
        state.ResumeTiming();
        g.open(scene);
    }
}

// The usual way in: the loading scene has decoded the pictures ahead, textures still around.
inline void openWarm(benchmark::State& state, const char* scene) {
    HeadlessGame g;
    if (!g.backend) return state.SkipWithError("no headless backend");
    g.open(scene);
    for (auto _ : state) g.open(scene);
}

}  // namespace bench
