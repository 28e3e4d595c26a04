#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/media/Audio.h"
#include "platform/App.h"
#include "game/state/GameManager.h"

// A fresh process state for each game test: engine, store, game state and log.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::reset();
        eng::Prefs::openInMemory();
        GameManager::ResetForTests();
        eng::Log::setEnabled(true);
        eng::Log::clear();
        eng::Random::seed(7);
        eng::Audio::resetForTests();
        platform::App::resetForTests();
    }
    void TearDown() override { eng::Engine::reset(); }

    void open(const std::string& scene) {
        auto* def = eng::SceneCatalogue::byName(scene);
        ASSERT_NE(def, nullptr) << scene;
        eng::Engine::get().scenes.open(*def);
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) eng::Engine::get().frame(dt);
    }
    // Runs frames until `done` holds; returns how many it took (or -1 past `limit`).
    template <class F>
    int framesUntil(F done, int limit = 100000, float dt = 1.0f / 60) {
        for (int i = 1; i <= limit; ++i) {
            eng::Engine::get().frame(dt);
            if (done()) return i;
        }
        return -1;
    }
    const std::string& scene() const { return eng::Engine::get().scenes.activeName(); }
};
