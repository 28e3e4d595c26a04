/*
 * Runs small object trees through the engine and compares the calls their behaviours receive with
 * an exact expected order. Probe hooks write the object's tag and the call's name to the shared
 * list g_calls, which is compared whole, so an extra, missing or swapped call fails as well. The
 * fixture resets the engine and empties the list before each test; tests that look at a later step
 * empty it again, so a comparison covers only what came since.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ops.h"
#include "engine/core/Routine.h"

using namespace eng;

namespace {

std::vector<std::string> g_calls;

class Probe : public Behaviour {
    FS_BEHAVIOUR(Probe)
public:
    std::string tag;
    Object* friendObj = nullptr;
    // Offers the pointer to the map while an object is being copied. Without this, a copied probe
    // would go on pointing at the original's child instead of its own.
    void remapRefs(const RefMap& m) override { m(friendObj); }
    void Ping() { g_calls.push_back(tag + ":Ping"); }
    void Count(int n) { g_calls.push_back(tag + ":Count " + std::to_string(n)); }

protected:
    void awake() override { g_calls.push_back(tag + ":awake"); }
    void onEnable() override { g_calls.push_back(tag + ":enable"); }
    void start() override { g_calls.push_back(tag + ":start"); }
    void update() override { g_calls.push_back(tag + ":update"); }
    void onDisable() override { g_calls.push_back(tag + ":disable"); }
    void onDestroy() override { g_calls.push_back(tag + ":destroy"); }
};
FS_OPS(Probe, FS_OP(Probe, Ping)FS_OP(Probe, Count))

Probe* addProbe(Object* o, std::string tag) {
    // The tag is set only after add() has returned, so a hook run inside add() logs an empty tag.
    // The tests that compare awake lines therefore use a scene build or an inactive object, where
    // waking comes later.
    auto* p = o->add<Probe>();
    p->tag = std::move(tag);
    return p;
}

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        g_calls.clear();
    }
    void frame() { Engine::get().frame(1.0f / 60); }
};

TEST_F(Lifecycle, SceneBuildWakesEverythingBeforeEnablingThenStartsBeforeFirstUpdate) {
    SceneDef def{"Test", 0, [](Scene& s) {
                     auto* a = s.createRoot("A");
                     addProbe(a, "a");
                     addProbe(a->addChild("B"), "b");
                 }};
    Engine::get().scenes.open(def);
    // Both awakes come before the first enable, so onEnable may rely on the other components of
    // the scene being awake. No start is listed yet: that belongs to the first frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:awake", "b:awake", "a:enable", "b:enable"}));
    g_calls.clear();
    frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThemAgain) {
    auto* root = Object::create("Root");
    auto* child = root->addChild("Child");
    addProbe(child, "c");
    auto* hidden = child->addChild("Hidden");
    // Switched off before the probe is added, so h has not even been awakened when the parents
    // change below.
    hidden->setActive(false);
    addProbe(hidden, "h");
    frame();
    g_calls.clear();
    // Only c reports. Hidden was already off by its own flag, so losing an active ancestor changes
    // nothing for h.
    root->setActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c:disable"}));
    frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c:disable"})) << "no updates while inactive";
    g_calls.clear();
    // Gives c a second enable but no second awake. Hidden stays off because its own flag is still
    // false.
    root->setActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c:enable"}));
    g_calls.clear();
    hidden->setActive(true);  // first activation: awake, then enable
    EXPECT_EQ(g_calls, (std::vector<std::string>{"h:awake", "h:enable"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    auto* o = Object::create("Doomed");
    addProbe(o, "d");
    frame();
    g_calls.clear();
    // Only marks the object: it can still be found and gets one more update before its disable and
    // destroy calls.
    o->destroy();
    EXPECT_NE(Object::find("Doomed"), nullptr);
    frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"d:update", "d:disable", "d:destroy"}));
    EXPECT_EQ(Object::find("Doomed"), nullptr);
}

TEST_F(Lifecycle, CopyClonesComponentsAndPointsInnerReferencesAtTheCopy) {
    auto* orig = Object::create("Char");
    auto* face = orig->addChild("Face");
    auto* outside = Object::create("Outside");
    auto* p = addProbe(orig, "o");
    // One reference points inside the copied tree and the other outside it. The first must move to
    // the copy's Face, the second must stay as it is.
    p->friendObj = face;
    auto* q = addProbe(face, "f");
    q->friendObj = outside;
    auto* copy = Object::instantiate(*orig);
    auto* cp = copy->get<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->friendObj, copy->findChild("Face"));
    EXPECT_EQ(copy->findChild("Face")->get<Probe>()->friendObj, outside);
    EXPECT_EQ(copy->name, "Char(Clone)");
}

TEST_F(Lifecycle, FindByNameSkipsInactiveObjectsAndFollowsPaths) {
    auto* a = Object::create("Panel");
    a->addChild("Button");
    auto* b = Object::create("Other");
    b->addChild("Button")->tag = "MainCamera";
    a->setActive(false);
    EXPECT_EQ(Object::find("Panel"), nullptr);
    // Panel's Button has its own flag on but is inactive through its parent, so the search passes
    // over it and returns the one under Other.
    EXPECT_EQ(Object::find("Button"), b->child(0));
    EXPECT_EQ(Object::find("Other/Button"), b->child(0));
    EXPECT_EQ(Object::findAny("Panel"), a);
    EXPECT_EQ(Object::findWithTag("MainCamera"), b->child(0));
}

TEST_F(Lifecycle, OperationsAreCalledByNameWithArgumentsAndMessagesReachEveryBehaviour) {
    auto* o = Object::create("O");
    auto* p = addProbe(o, "x");
    addProbe(o, "y");
    g_calls.clear();
    // The argument is text while Count takes an int, so "7" has to be converted to 7 on the way.
    EXPECT_TRUE(OpRegistry::invoke(*p, "Count", OpArg{std::string("7")}));
    EXPECT_FALSE(OpRegistry::invoke(*p, "Nope"));
    // Unlike invoke, which calls the one behaviour it is given, this reaches both probes in the
    // order they were added.
    o->sendMessage("Ping");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x:Count 7", "x:Ping", "y:Ping"}));
}

TEST_F(Lifecycle, PersistentObjectsSurviveASceneLoad) {
    SceneDef one{"One", 0, [](Scene& s) {
                     s.createRoot("Keep")->dontDestroyOnLoad();
                     s.createRoot("Drop");
                 }};
    SceneDef two{"Two", 1, [](Scene& s) { s.createRoot("New"); }};
    SceneCatalogue::add(one);
    SceneCatalogue::add(two);
    // open() switches at once, while load() below only files a request that the next frame carries
    // out.
    Engine::get().scenes.open(one);
    EXPECT_TRUE(Engine::get().scenes.load("Two"));
    EXPECT_EQ(Engine::get().scenes.activeName(), "One") << "a load waits for the end of the frame";
    frame();
    EXPECT_EQ(Engine::get().scenes.activeName(), "Two");
    EXPECT_NE(Object::find("Keep"), nullptr);
    EXPECT_EQ(Object::find("Drop"), nullptr);
    EXPECT_NE(Object::find("New"), nullptr);
    // A name that was not added to the catalogue is refused by the call itself, with no frame
    // needed.
    EXPECT_FALSE(Engine::get().scenes.load("Nowhere"));
}

}  // namespace
