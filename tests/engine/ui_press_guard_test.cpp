// Taps aimed at one screen never land on the next: not across a scene switch, and not on a
// panel that has just replaced another under the finger.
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
    void frame() { Engine::get().frame(1.0f / 60); }
    void wait(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) frame();
    }
    void push(PointerEvent::Type t) { Engine::get().input.pushPointer({t, 0, {0, 0}}); }
    void tap() {
        frame();
        push(PointerEvent::Type::Press), frame();
        push(PointerEvent::Type::Release), frame();
    }

    uitest::TestPictures pics;
    uitest::RecordingPainter painter;
    std::shared_ptr<UiLayer> ui;
    std::map<std::string, int> clicks;
};

TEST_F(PressGuards, APressInOneSceneNeverClicksInTheNext) {
    wait(0.5);
    frame();
    push(PointerEvent::Type::Press), frame();
    open("Second", "new");
    push(PointerEvent::Type::Release), frame();
    EXPECT_EQ(clicks["old"] + clicks["new"], 0);

    // Input queued before the switch, and taps in the first moment of the new scene, go nowhere.
    open("Third", "next");
    push(PointerEvent::Type::Press), push(PointerEvent::Type::Release), frame();
    tap();
    EXPECT_EQ(clicks["next"], 0);
    wait(0.3);
    tap();
    EXPECT_EQ(clicks["next"], 1);
}

TEST_F(PressGuards, APanelThatHasJustShownIgnoresPressesForAMoment) {
    wait(0.5);
    Object* root = Engine::get().scenes.active().roots().front().get();
    Object* panel = add(root, "panel");  // on top of "old", where the finger is
    panel->add<PressGuard>();
    panel->setActive(false);
    frame();

    panel->setActive(true);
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
    tap();
    EXPECT_EQ(clicks["panel"], 1);
}

}  // namespace
