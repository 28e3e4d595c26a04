// A load decodes the next scene's pictures on workers before the switch: headless runs wait for
// them on the frame the switch is due, a window lets the old scene run on for a few frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/automation/TestDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

using eng::SceneManager;

const eng::SceneRegistrar from{"PreloadFrom", 970, [](eng::Scene& s) { s.createRoot("Old"); }};
const eng::SceneRegistrar to{"PreloadTo", 971, [](eng::Scene& s) { s.createRoot("New"); },
                             [] { return std::vector<std::string>{"to/a", "to/b", "to/c"}; }};

// Stands in for the picture decoder: slow, and writes down what it decoded.
class PreloadSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        savedPreload = SceneManager::preloadPicture;
        savedShown = SceneManager::picturesShown;
        SceneManager::preloadPicture = [this](const std::string& p) {
            std::this_thread::sleep_for(std::chrono::milliseconds(decodeMs));
            std::lock_guard lock(mutex);
            decoded.push_back(p);
        };
        SceneManager::picturesShown = [this] { return shownNow; };
        ASSERT_TRUE(game.load("PreloadFrom"));
    }
    void TearDown() override {
        eng::Engine::reset();  // joins any workers still decoding
        SceneManager::preloadPicture = savedPreload;
        SceneManager::picturesShown = savedShown;
        SceneManager::filesFor = nullptr;
    }
    std::vector<std::string> decodedNow() {
        std::lock_guard lock(mutex);
        auto d = decoded;
        std::sort(d.begin(), d.end());
        return d;
    }
    std::string scene() const { return eng::Engine::get().scenes.activeName(); }

    eng::test::HeadlessGame game;
    int decodeMs = 0;
    std::mutex mutex;
    std::vector<std::string> decoded;
    std::vector<std::string> shownNow;
    std::function<void(const std::string&)> savedPreload;
    std::function<std::vector<std::string>()> savedShown;
};

TEST_F(PreloadSwitch, HeadlessTheSwitchComesOnItsFrameWithEveryPictureDecoded) {
    decodeMs = 30;
    auto before = game.framesRun();
    ASSERT_TRUE(eng::Engine::get().scenes.load("PreloadTo"));
    game.frames(1);
    EXPECT_EQ(game.framesRun(), before + 1);
    EXPECT_EQ(scene(), "PreloadTo") << "the frame the load was due";
    EXPECT_EQ(decodedNow(), (std::vector<std::string>{"to/a", "to/b", "to/c"}));
}

TEST_F(PreloadSwitch, InAWindowTheOldSceneRunsOnUntilThePicturesAreReadyOrTheWaitRunsOut) {
    decodeMs = 300;  // far longer than the frames below take
    eng::Engine::get().scenes.waitForPictures = false;
    ASSERT_TRUE(eng::Engine::get().scenes.load("PreloadTo"));
    game.frames(1);
    EXPECT_EQ(scene(), "PreloadFrom") << "still decoding";
    game.frames(SceneManager::kMaxDeferredFrames - 1);
    EXPECT_EQ(scene(), "PreloadFrom");
    game.frames(1);
    EXPECT_EQ(scene(), "PreloadTo") << "a slow decoder does not hold the switch back for ever";
    EXPECT_EQ(decodedNow().size(), 3u);
}

TEST_F(PreloadSwitch, WhatASceneShowedIsDecodedAheadTheNextTimeItLoads) {
    shownNow = {"to/shown"};
    ASSERT_TRUE(game.load("PreloadTo"));  // first visit: what it shows is remembered
    ASSERT_TRUE(game.load("PreloadFrom"));
    {
        std::lock_guard lock(mutex);
        decoded.clear();
    }
    shownNow = {};
    ASSERT_TRUE(eng::Engine::get().scenes.load("PreloadTo"));
    game.frames(1);
    EXPECT_EQ(decodedNow(), (std::vector<std::string>{"to/a", "to/b", "to/c", "to/shown"}));
}

// Files that arrive after start (the browser's downloads): a load, plain or in the background,
// decodes nothing and switches nowhere until the scene's files are all there, and says it waits.
TEST_F(PreloadSwitch, ALoadWaitsForTheScenesFilesToArrive) {
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "background load" : "plain load");
        ASSERT_TRUE(game.load("PreloadFrom"));
        decoded.clear();
        float arrived = 0.0f;
        std::vector<std::string> asked;
        SceneManager::filesFor = [&](std::string_view name, bool waiting) {
            if (waiting) asked.emplace_back(name);
            return name == "PreloadTo" ? arrived : 1.0f;
        };
        auto& scenes = eng::Engine::get().scenes;
        std::shared_ptr<eng::AsyncLoad> op;
        if (background) {
            op = scenes.loadAsync("PreloadTo");
            ASSERT_TRUE(op);
            op->allowActivation = true;
        } else {
            ASSERT_TRUE(scenes.load("PreloadTo"));
        }
        arrived = 0.5f;
        game.frames(5);
        EXPECT_EQ(scene(), "PreloadFrom");
        EXPECT_TRUE(decodedNow().empty()) << "nothing to decode yet";
        if (op) EXPECT_EQ(op->progress(), 0.0f);
        EXPECT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), "PreloadTo");
        arrived = 1.0f;
        game.frames(2);
        EXPECT_EQ(scene(), "PreloadTo");
        EXPECT_EQ(decodedNow(), (std::vector<std::string>{"to/a", "to/b", "to/c"}));
        SceneManager::filesFor = nullptr;
    }
}

}  // namespace
