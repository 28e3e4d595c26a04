// Taps aimed at one screen never land on the next: not across a scene switch, and not on a
// button or panel that has just appeared under the finger. A press counts only for what has
// been on the screen for a whole frame before it came in, and for the event system's aim time.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/UiLayer.h"
#include "tests/engine/ui_support.h"

using namespace eng;

namespace {

class PressGuards : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        pics.add("btn", 8, 8, {255, 255, 255, 255});
        ui = UiLayer::make(painter);
        ui->install();
        open("First", "old");
    }
    void TearDown() override { Engine::reset(); }

    // Opens a scene holding one full-screen canvas with a button in the middle.
    Object* open(const std::string& scene, const std::string& button) {
        SceneDef def{scene, -1, [this, button](Scene& s) {
                         Object* c = s.createRoot("Canvas");
                         c->size = {1920, 1080};
                         c->add<Canvas>();
                         add(c, button);
                     }};
        Engine::get().scenes.open(def);
        return Engine::get().scenes.active().roots().front().get();
    }
    Object* add(Object* parent, const std::string& name) {
        Object* o = parent->addChild(name);
        o->size = {300, 200};
        o->add<Image>()->sprite = "btn";
        o->add<Button>()->addListener([this, name] { ++clicks[name]; });
        return o;
    }
    void frame(float dt = 1.0f / 60) { Engine::get().frame(dt); }
    void wait(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) frame();
    }
    void push(PointerEvent::Type t) { Engine::get().input.pushPointer({t, 0, {0, 0}}); }
    void tap() {
        push(PointerEvent::Type::Press), frame();
        push(PointerEvent::Type::Release), frame();
    }
    int total() const {
        int n = 0;
        for (auto& [name, count] : clicks) n += count;
        return n;
    }

    uitest::TestPictures pics;
    uitest::RecordingPainter painter;
    std::shared_ptr<UiLayer> ui;
    std::map<std::string, int> clicks;
};

TEST_F(PressGuards, APressInOneSceneNeverClicksInTheNext) {
    wait(0.5);
    push(PointerEvent::Type::Press), frame();
    open("Second", "new");
    push(PointerEvent::Type::Release), frame();
    EXPECT_EQ(total(), 0);

    // Input queued before the switch goes nowhere either.
    open("Third", "next");
    push(PointerEvent::Type::Press), push(PointerEvent::Type::Release), frame();
    EXPECT_EQ(total(), 0);
    wait(0.5);
    tap();
    EXPECT_EQ(clicks["next"], 1);
}

// What a press lands on must have been seen first: in the frame after its first draw the press
// came in while that frame was still being made or shown, however long it took; and no one aims
// at a button quicker than the aim time. Alike for a new scene and for a button that shows up in a
// scene that has been up for a while (a panel, a card that replaces another).
TEST_F(PressGuards, AButtonTakesAPressOnlyOnceThePlayerCouldHaveSeenIt) {
    struct Case {
        const char* what;
        float firstFrame;  // the real time of the frame that first draws the button
        float waitAfter;   // then, before the press
        bool clicks;
    };
    const Case cases[] = {
        {"in the frame after its first draw", 1.0f / 60, 0, false},
        {"in the frame after a slow first draw", 0.1f, 0, false},
        {"two frames on, within the aim time", 1.0f / 60, 1.0f / 60, false},
        {"once the aim time has gone", 1.0f / 60, 0.2f, true},
    };
    for (bool scene : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(scene ? "a new scene, " : "a button just shown, ") + c.what);
            clicks.clear();
            Object* root = open("Base", "base");
            wait(1);
            if (scene) {
                open("Next", "target");
                push(PointerEvent::Type::Press), push(PointerEvent::Type::Release);
                frame(c.firstFrame);  // the switch's first frame: the old scene's input is dropped
            } else {
                Object* shown = add(root, "target");  // on top of "base", where the finger is
                shown->setActive(false);
                frame();
                shown->setActive(true);
                frame(c.firstFrame);
            }
            if (c.waitAfter > 0) wait(c.waitAfter);
            tap();
            EXPECT_EQ(clicks["target"], c.clicks ? 1 : 0);
            EXPECT_EQ(clicks["base"], 0) << "the button below took the press";
        }
    }
}

TEST_F(PressGuards, APanelThatHasJustShownIgnoresPressesForAMoment) {
    wait(0.5);
    Object* root = Engine::get().scenes.active().roots().front().get();
    Object* panel = add(root, "panel");  // on top of "old", where the finger is
    panel->add<PressGuard>();
    panel->setActive(false);
    frame();

    panel->setActive(true);
    frame();
    wait(0.2);  // seen, but the panel's own guard holds a while longer
    tap();
    EXPECT_EQ(clicks["panel"] + clicks["old"], 0);
    wait(0.3);
    tap();
    EXPECT_EQ(clicks["panel"], 1);
    EXPECT_EQ(clicks["old"], 0);

    // Shown again, it guards again.
    panel->setActive(false);
    frame();
    panel->setActive(true);
    frame();
    wait(0.15);
    tap();
    EXPECT_EQ(clicks["panel"], 1);
}

}  // namespace
