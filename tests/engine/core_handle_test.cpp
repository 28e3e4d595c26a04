// A handle reads its object or component while it lives and nullptr from the moment it is
// destroyed, however it goes: on its own, with its owner, or with the scene.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

using namespace eng;

namespace {

// Does nothing of its own: it is just a component for a handle to point at.
class Held : public Behaviour {
    FS_BEHAVIOUR(Held)
};

class Handles : public ::testing::Test {
protected:
    void SetUp() override { Engine::reset(); }
    static void frame() { Engine::get().frame(1.0f / 60); }
};

TEST_F(Handles, ReadNullptrOnceTheirTargetIsDestroyedWhicheverWayItGoes) {
    struct Case {
        const char* how;
        // Receives all three pointers so that each row can choose what to destroy.
        std::function<void(Object* parent, Object* child, Held* behaviour)> destroy;
        bool childGoes, behaviourGoes;
    };
    // The first row shows that handles follow their own target: the behaviour goes and its object
    // stays.
    const Case cases[] = {
        {"the behaviour alone", [](Object*, Object*, Held* b) { b->destroy(); }, false, true},
        {"the child with its behaviour", [](Object*, Object* c, Held*) { c->destroy(); }, true, true},
        {"the parent, with its child", [](Object* p, Object*, Held*) { p->destroy(); }, true, true},
        {"the scene, with everything", [](Object*, Object*, Held*) { Engine::get().scenes.open({"Next", 0, [](Scene&) {}}); },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // SetUp runs once per test, not once per row, so each row clears the engine itself.
        Engine::reset();
        Object* parent = nullptr;
        // The scene is built before `open` returns here, which is why `parent` can be used on the
        // next line.
        Engine::get().scenes.open({"Test", 0, [&](Scene& s) { parent = s.createRoot("Parent"); }});
        Object* child = parent->addChild("Child");
        Held* behaviour = child->add<Held>();
        Handle<Object> heldChild(child);
        Handle<Held> heldBehaviour(behaviour);
        // A copy must go empty together with the handle it was made from.
        Handle<Object> copied = heldChild;
        EXPECT_EQ(heldChild.get(), child);
        EXPECT_EQ(heldBehaviour.get(), behaviour);
        c.destroy(parent, child, behaviour);
        // The handles are read after two whole frames, so the test does not fix the exact point
        // within a frame at which a destroy takes effect.
        frame();
        frame();
        EXPECT_EQ(heldChild.get() == nullptr, c.childGoes);
        EXPECT_EQ(copied.get() == nullptr, c.childGoes);
        EXPECT_EQ(heldBehaviour.get() == nullptr, c.behaviourGoes);
        EXPECT_EQ(bool(heldBehaviour), !c.behaviourGoes);
    }
}

TEST_F(Handles, AnEmptyOrResetHandleReadsNullptr) {
    Object* o = nullptr;
    Engine::get().scenes.open({"Test", 0, [&](Scene& s) { o = s.createRoot("O"); }});
    Handle<Object> none;
    Handle<Object> fromNull(nullptr);
    Handle<Object> held(o);
    held.reset();
    // Walks over pointers, so the three handles themselves are read and not copies of them.
    for (const Handle<Object>* h : {&none, &fromNull, &held}) {
        EXPECT_EQ(h->get(), nullptr);
        EXPECT_FALSE(*h);
    }
    EXPECT_TRUE(o->activeSelf()) << "resetting a handle leaves its object alone";
}

}  // namespace
