#pragma once
// A fresh engine drawing through the real headless backend (software renderer into a
// 1920×1080 surface, no window, no audio):
//
//   class MyDrawTest : public HeadlessFixture {};
//   TEST_F(MyDrawTest, X) { build(scene()); frame(); EXPECT_EQ(pixel(960, 540), ...); }
//
// frame() runs one engine frame (input, updates, render) and presents it; pixel() reads the
// frame that was drawn, screenshot() writes it as a PNG. After an Engine::reset() of its own a
// test calls backend->install() to put the render and input hooks back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

class HeadlessFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::reset();
        eng::Log::setEnabled(true);
        eng::Log::clear();
        savedPreload_ = eng::SceneManager::preloadPicture;
        savedRelease_ = eng::SceneManager::releaseUnused;
        eng::BackendOptions o;
        o.headless = true;
        std::string error;
        backend = eng::SdlBackend::start(o, &error);
        ASSERT_TRUE(backend) << error;
    }
    void TearDown() override {
        eng::Engine::reset();  // scenes first: their pictures belong to the backend
        backend.reset();
        eng::SceneManager::preloadPicture = savedPreload_;
        eng::SceneManager::releaseUnused = savedRelease_;
    }

    eng::Scene& scene() { return eng::Engine::get().scenes.active(); }
    void frame(float dt = 1.0f / 60) {
        eng::Engine::get().frame(dt);
        backend->present();
    }
    // The colour of a pixel of the last frame (x right, y down, 0..1919 × 0..1079).
    SDL_Color pixel(int x, int y) const {
        Uint8 rgba[4] = {};
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(backend->sdlRenderer(), &r, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    // The pixel under a design-space point.
    SDL_Color at(float x, float y) const { return pixel(int(x + 960), int(540 - y)); }

    std::unique_ptr<eng::SdlBackend> backend;

private:
    std::function<void(const std::string&)> savedPreload_;
    std::function<void()> savedRelease_;
};
