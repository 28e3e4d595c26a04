// A load decodes the next scene's pictures on workers before the switch: headless runs wait for
// them on the frame the switch is due, a window lets the old scene run on for a few frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/automation/TestDriver.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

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
            decodeDelay();
            std::lock_guard lock(mutex);
            decoded.push_back(p);
        };
        SceneManager::picturesShown = [this] { return shownNow; };
        ASSERT_TRUE(game.load("PreloadFrom"));
    }
    void TearDown() override {
        release();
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

    // A worker's decode: `decodeMs` long, and held until release() while the test holds it
    // (the main thread's own decodes never wait). A test that holds releases before a frame
    // would wait for the workers.
    void decodeDelay() {
        std::this_thread::sleep_for(std::chrono::milliseconds(decodeMs));
        if (std::this_thread::get_id() == mainThread) return;
        std::unique_lock lock(gateMutex);
        gate.wait(lock, [this] { return !held; });
    }
    void hold() {
        std::lock_guard lock(gateMutex);
        held = true;
    }
    void release() {
        {
            std::lock_guard lock(gateMutex);
            held = false;
        }
        gate.notify_all();
    }
    // Waits (on the workers, at most a few seconds) until `done` holds.
    template <class F>
    bool eventually(F done) {
        for (int i = 0; i < 5000; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    eng::test::HeadlessGame game;
    int decodeMs = 0;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex gateMutex;
    std::condition_variable gate;
    bool held = false;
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

TEST_F(PreloadSwitch, AScenePreparedBeforeThereIsABackendOpensWithItsPicturesDecoded) {
    decodeMs = 30;
    auto& scenes = eng::Engine::get().scenes;
    const eng::SceneDef* def = eng::SceneCatalogue::byName("PreloadTo");
    ASSERT_NE(def, nullptr);
    std::vector<std::string> early;
    std::mutex earlyMutex;
    scenes.prepare(*def, [&](const std::string& p) {
        std::this_thread::sleep_for(std::chrono::milliseconds(decodeMs));
        std::lock_guard lock(earlyMutex);
        early.push_back(p);
    });
    scenes.open(*def);
    std::lock_guard lock(earlyMutex);
    std::sort(early.begin(), early.end());
    EXPECT_EQ(early, (std::vector<std::string>{"to/a", "to/b", "to/c"})) << "all decoded by the time it opened";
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
        if (op) {
            EXPECT_EQ(op->progress(), 0.0f);
        }
        EXPECT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), "PreloadTo");
        arrived = 1.0f;
        game.frames(2);
        EXPECT_EQ(scene(), "PreloadTo");
        EXPECT_EQ(decodedNow(), (std::vector<std::string>{"to/a", "to/b", "to/c"}));
        SceneManager::filesFor = nullptr;
    }
}

// The lists written at build time (pictures/scene-pictures.json) in an assets folder of the test's.
class PreloadAhead : public PreloadSwitch {
protected:
    void SetUp() override {
        savedDir = eng::Assets::dir();
        dir = std::filesystem::path(::testing::TempDir()) / ("fs-ahead-" + std::to_string(::getpid()) + "-" +
                                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "pictures");
        // The second text is not one: left out.
        writeLists(R"({"PreloadTo": {"first": ["to/first", "to/b"], "soon": ["to/soon"],
                       "texts": [["Hello", "fonts/text", 40, 4294967295, 1, 255, 2], ["Bad", 40]],
                       "sounds": ["music/loop"]}})");
        eng::Assets::setDir(dir);
        savedHidden = SceneManager::picturesHidden;
        savedHiddenPreload = SceneManager::preloadHiddenPicture;
        savedDrop = SceneManager::dropPreloaded;
        savedUpload = SceneManager::uploadAhead;
        SceneManager::picturesHidden = [this] { return hiddenNow; };
        SceneManager::preloadHiddenPicture = [this](const std::string& p) {
            std::lock_guard lock(mutex);
            decodedHidden.push_back(p);
        };
        SceneManager::dropPreloaded = [this](const std::vector<std::string>& p) { dropped.insert(dropped.end(), p.begin(), p.end()); };
        SceneManager::uploadAhead = {};
        savedTexts = SceneManager::renderTextAhead;
        savedSound = SceneManager::preloadSound;
        SceneManager::preloadSound = [this](const std::string& p) {
            decodeDelay();
            std::lock_guard lock(mutex);
            sounds.push_back(p);
        };
        SceneManager::renderTextAhead = [this](const eng::TextAhead& t) {
            renderedTexts.push_back(t.text + " " + t.font + " " + std::to_string(t.px) + " " + std::to_string(t.outline));
        };
        PreloadSwitch::SetUp();
    }
    void TearDown() override {
        PreloadSwitch::TearDown();
        SceneManager::picturesHidden = savedHidden;
        SceneManager::preloadHiddenPicture = savedHiddenPreload;
        SceneManager::dropPreloaded = savedDrop;
        SceneManager::uploadAhead = savedUpload;
        SceneManager::renderTextAhead = savedTexts;
        SceneManager::preloadSound = savedSound;
        eng::Assets::setDir(savedDir);
        std::filesystem::remove_all(dir);
    }
    void writeLists(const std::string& json) { std::ofstream(dir / "pictures" / "scene-pictures.json") << json; }

    std::filesystem::path dir, savedDir;
    std::vector<std::string> hiddenNow, decodedHidden, dropped;
    std::function<std::vector<std::string>()> savedHidden;
    std::function<void(const std::string&)> savedHiddenPreload;
    std::function<void(const std::vector<std::string>&)> savedDrop;
    std::function<bool(const std::string&)> savedUpload;
    std::function<void(const eng::TextAhead&)> savedTexts;
    std::vector<std::string> renderedTexts, sounds;
    std::function<void(const std::string&)> savedSound;
};

TEST_F(PreloadAhead, AFirstVisitDecodesWhatTheListSaysTheFirstFramesShowBeforeTheSwitch) {
    ASSERT_TRUE(eng::Engine::get().scenes.load("PreloadTo"));
    // Decoded on the workers from the load on, not by the switch's own pass over what shows.
    game.frames(1);
    EXPECT_EQ(scene(), "PreloadTo");
    EXPECT_EQ(decodedNow(), (std::vector<std::string>{"to/a", "to/b", "to/c", "to/first"}))
        << "the first frames' pictures and the scene's own list, each once; what shows later waits";
    EXPECT_TRUE(renderedTexts.empty()) << "headless, texts render as they are drawn";
}

TEST_F(PreloadAhead, WhatWasDecodedAheadAndIsNotUsedIsDroppedOnceTheFirstFramesHavePassed) {
    shownNow = {"to/a"};
    hiddenNow = {"to/b"};  // held by a closed panel: kept
    ASSERT_TRUE(eng::Engine::get().scenes.load("PreloadTo"));
    game.frames(1);
    game.frames(eng::kFirstFrames - 1);
    EXPECT_TRUE(dropped.empty()) << "the first frames may still draw them";
    game.frames(1);
    std::sort(dropped.begin(), dropped.end());
    EXPECT_EQ(dropped, (std::vector<std::string>{"to/c", "to/first"}));
}

TEST_F(PreloadAhead, InAWindowTheOldSceneUploadsThePicturesAndWhatShowsSoonDecodesAfterTheSwitch) {
    auto& scenes = eng::Engine::get().scenes;
    scenes.waitForPictures = false;
    scenes.preloadHidden = true;
    hiddenNow = {"to/panel"};
    hold();
    // A texture can be made once its picture is decoded.
    std::vector<std::string> uploaded;
    SceneManager::uploadAhead = [&](const std::string& p) {
        auto d = decodedNow();
        if (std::find(d.begin(), d.end(), p) == d.end()) return false;
        uploaded.push_back(p);
        return true;
    };
    ASSERT_TRUE(scenes.load("PreloadTo"));
    game.frames(1);
    EXPECT_EQ(scene(), "PreloadFrom") << "still decoding: nothing to upload yet";
    EXPECT_TRUE(uploaded.empty());
    release();
    EXPECT_TRUE(eventually([&] {
        std::lock_guard lock(mutex);
        return decoded.size() >= 4 && sounds.size() >= 1;
    }));
    // A worker counts its picture done just after the decoder returns: the frame that sees it
    // may come a little later, still well before the wait for slow decoders runs out.
    for (int i = 0; i < SceneManager::kMaxDeferredFrames - 5 && scene() != "PreloadTo"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        game.frames(1);
    }
    EXPECT_EQ(scene(), "PreloadTo") << "every texture up";
    std::sort(uploaded.begin(), uploaded.end());
    EXPECT_EQ(uploaded, (std::vector<std::string>{"to/a", "to/b", "to/c", "to/first"}));
    EXPECT_EQ(renderedTexts, (std::vector<std::string>{"Hello fonts/text 40 255"})) << "and its texts rendered";
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(sounds, (std::vector<std::string>{"music/loop"})) << "and its sounds decoded";
    }
    // After the switch one worker decodes what shows soon, then what the scene holds hidden.
    eventually([&] {
        std::lock_guard lock(mutex);
        return decodedHidden.size() >= 2;
    });
    std::lock_guard lock(mutex);
    EXPECT_EQ(decodedHidden, (std::vector<std::string>{"to/soon", "to/panel"}));
}

TEST_F(PreloadAhead, ABrokenListFileIsSaidInTheLogAndScenesStillOpen) {
    writeLists("{\"PreloadTo\": [");
    eng::Assets::setDir(dir / "again");  // read again: the lists are kept per assets folder
    std::filesystem::create_directories(dir / "again" / "pictures");
    std::filesystem::copy_file(dir / "pictures" / "scene-pictures.json", dir / "again" / "pictures" / "scene-pictures.json");
    ASSERT_TRUE(eng::Engine::get().scenes.load("PreloadTo"));
    game.frames(1);
    EXPECT_EQ(scene(), "PreloadTo");
    EXPECT_EQ(decodedNow(), (std::vector<std::string>{"to/a", "to/b", "to/c"}));
    EXPECT_TRUE(eng::Log::contains("scene-pictures.json is not a list of scenes"));
}

}  // namespace
