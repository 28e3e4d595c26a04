#pragma once
// A dress-up scene under the test driver: a fresh game per test, the scene opened, and a few
// ways to look at the character and the store.
#include <gtest/gtest.h>

#include <string>

#include "engine/automation/TestDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/media/Audio.h"
#include "engine/ui/Image.h"
#include "game/dressup/DressUp.h"
#include "game/judging/StarBar.h"
#include "game/state/GameManager.h"

class DressUpTest : public ::testing::Test {
protected:
    // The scene's hooks are cleared for the test (a test may set its own, over its own locals)
    // and the game's own are put back afterwards, after the game has closed.
    struct OwnHooks {
        stage::Hooks game = DressUp::hooks();
        OwnHooks() { DressUp::hooks() = {}; }
        ~OwnHooks() { DressUp::hooks() = game; }
    };

    explicit DressUpTest(eng::test::HeadlessOptions options = {}) : game(options) {
        GameManager::ResetForTests();
        star_gotopos::counter = -1;
        eng::Audio::resetForTests();
    }

    // Opens `scene` and runs its first frame (the controller starts there).
    DressUp& open(const std::string& scene, int eventNo = 1) {
        GameManager::Instance().EventNo = eventNo;
        EXPECT_TRUE(game.load(scene));
        game.frames(1);
        DressUp* d = DressUp::live();
        EXPECT_NE(d, nullptr) << scene;
        return *d;
    }
    // Opens the scene and lets the task panel close itself.
    DressUp& openDressing(const std::string& scene, int eventNo = 1) {
        DressUp& d = open(scene, eventNo);
        game.wait(3);
        return d;
    }
    static bool visible(const eng::Object* o) { return o && o->activeInHierarchy(); }
    static std::string sprite(const eng::Object* o) {
        auto* img = o ? o->get<eng::Image>() : nullptr;
        return img ? img->sprite : "<none>";
    }
    static int stored(const char* key) { return eng::Prefs::getInt(key); }
    ::testing::AssertionResult tap(const std::string& name) { return game.tap(name); }

    OwnHooks hooks_;
    eng::test::HeadlessGame game;
};
