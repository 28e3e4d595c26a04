// Pointer routing: what a press reaches, when a tap clicks, and how scroll views take drags.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayer.h"
#include "tests/engine/ui_support.h"

using namespace eng;

namespace {

// A behaviour with operations that buttons can call by name: one takes a number, the other just
// counts.
class UiProbe : public Behaviour {
    FS_BEHAVIOUR(UiProbe)
public:
    // Starts at -1 so that any index a listener passes can be told from no call at all.
    int picked = -1;
    int pokes = 0;
    void Pick(int n) { picked = n; }
    void Poke() { ++pokes; }
};
// Registers the operations under their names; "Nope", used further down, is left out and so has to
// be reported.
FS_OPS(UiProbe, FS_OP(UiProbe, Pick)FS_OP(UiProbe, Poke))

class Drag : public Component, public PointerHandler {
public:
    // Copies the whole component, the gestures seen so far included.
    std::unique_ptr<Component> clone() const override { return std::make_unique<Drag>(*this); }
    std::vector<std::string> seen;
    void pointerDown(Vec2) override { seen.push_back("down"); }
    // Only the sideways step is noted, cut to whole pixels.
    void pointerDrag(Vec2, Vec2 d) override { seen.push_back("drag " + std::to_string(int(d.x))); }
    void pointerUp(Vec2) override { seen.push_back("up"); }
    void pointerClick(Vec2) override { seen.push_back("click"); }
};

// Drives the whole engine loop with made-up pointer events. Positions are in design space with the
// origin in the middle of the canvas, and the UI layer draws into a recorder.
class UiPointer : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Log::setEnabled(true);
        Log::clear();
        pics.add("btn", 8, 8, {255, 255, 255, 255});
        // The layer is shared and outlives Engine::reset(), so a test that resets the engine
        // midway has only to install it again.
        ui = UiLayer::make(painter);
        ui->install();
    }
    void TearDown() override { Engine::reset(); }

    Object* canvas(const std::string& name, int order = 0) {
        Object* c = Engine::get().scenes.active().createRoot(name);
        c->size = {1920, 1080};
        c->add<Canvas>()->sortingOrder = order;
        return c;
    }
    // The position is relative to the parent. Nodes are placed by their middle unless a test
    // changes the pivot, so {0, 0} is the parent's centre.
    Object* node(Object* parent, const std::string& name, Vec2 pos, Vec2 size) {
        Object* o = parent->addChild(name);
        o->localPosition = {pos.x, pos.y, 0};
        o->size = size;
        return o;
    }
    // A button that counts its clicks under its name.
    Button* button(Object* parent, const std::string& name, Vec2 pos, Vec2 size = {200, 100}) {
        Object* o = node(parent, name, pos, size);
        o->add<Image>()->sprite = "btn";
        auto* b = o->add<Button>();
        // The name is captured by value, because the listener lives on in the button after this
        // call returns.
        b->addListener([this, name] { ++clicks[name]; });
        return b;
    }

    void frame() { Engine::get().frame(1.0f / 60); }
    // Only queues the event; it takes effect in the next frame, which is why the helpers below run
    // one after each push.
    void push(PointerEvent::Type t, Vec2 p, int id = 0) { Engine::get().input.pushPointer({t, id, p}); }
    void press(Vec2 p) { push(PointerEvent::Type::Press, p), frame(); }
    void dragTo(Vec2 p) { push(PointerEvent::Type::Drag, p), frame(); }
    void release(Vec2 p) { push(PointerEvent::Type::Release, p), frame(); }
    // Draws and lets the player see it: presses are tested against what was last drawn, and count
    // only for what has been on the screen for a moment (EventSystem::aimTime).
    void look() {
        // Twelve frames of 1/60 s make 0.2 s.
        for (int i = 0; i < 12; ++i) frame();
    }
    // A full click: it waits until the target may be pressed, then presses and releases at the
    // same point in separate frames.
    void tap(Vec2 p) {
        look();
        press(p);
        release(p);
    }
    // Sums over all buttons, so a check for 1 also proves that no other button was clicked.
    int total() const {
        int n = 0;
        for (auto& [k, v] : clicks) n += v;
        return n;
    }

    uitest::TestPictures pics;
    uitest::RecordingPainter painter;
    std::shared_ptr<UiLayer> ui;
    // Reading a name that never clicked through [] adds a zero, which leaves total() unchanged.
    std::map<std::string, int> clicks;
};

// The canvas order decides first, and within one canvas the later sibling wins. Taps go where
// buttons overlap, so exactly one of them may count.
TEST_F(UiPointer, ThePressGoesToTheTopMostTargetAcrossCanvasesAndSiblings) {
    Object* high = canvas("High", 5);  // first in the tree, but sorted above
    button(high, "high", {0, 0});
    Object* low = canvas("Low", 0);
    button(low, "under", {0, 0});
    button(low, "over", {0, 0});
    // The nested canvas spans the screen and sorts above everything, yet has no graphic of its
    // own, so a tap at 0, 0 falls through it to "high".
    Object* nested = node(low, "Nested", {0, 0}, {1920, 1080});
    nested->add<Canvas>()->sortingOrder = 10;
    button(nested, "nested", {500, 0});
    button(low, "laterSibling", {500, 0});  // after the nested canvas in the tree, yet below it

    struct Case {
        Vec2 at;
        const char* expected;
    };
    // The second point lies inside both "nested" and "laterSibling" (400 to 600 across); the third
    // hits no button, and the null name then asks for no click.
    for (Case c : {Case{{0, 0}, "high"}, Case{{520, 20}, "nested"}, Case{{-400, 0}, nullptr}}) {
        clicks.clear();
        tap(c.at);
        if (c.expected) {
            EXPECT_EQ(clicks[c.expected], 1) << c.expected;
            EXPECT_EQ(total(), 1) << c.expected;
        } else {
            EXPECT_EQ(total(), 0);
        }
    }
    // With the upper canvas gone the same tap reaches the lower one, where "over" was added after
    // "under" and covers it.
    high->setActive(false);
    clicks.clear();
    tap({0, 0});
    EXPECT_EQ(clicks["over"], 1);
    EXPECT_EQ(total(), 1);
}

TEST_F(UiPointer, APanelOnTopKeepsTapsFromButtonsBelowIt) {
    Object* c = canvas("Menu");
    button(c, "Play", {0, 0});
    Object* label = node(c, "Label", {0, 0}, {400, 200});
    label->add<Text>()->text = "Play";  // texts let taps through
    tap({0, 0});
    EXPECT_EQ(clicks["Play"], 1);

    Object* modal = canvas("Modal", 3);
    Object* panel = node(modal, "Panel", {0, 0}, {1920, 1080});
    panel->add<Image>()->color = {0, 0, 0, 0};  // invisible, still in the way
    button(panel, "Close", {600, 300});
    clicks.clear();
    // The first tap meets the full-screen panel above "Play" and is swallowed; the second lands on
    // the panel's own button, which still works.
    tap({0, 0});
    tap({600, 300});
    EXPECT_EQ(clicks["Play"], 0);
    EXPECT_EQ(clicks["Close"], 1);

    modal->setActive(false);
    tap({0, 0});
    EXPECT_EQ(clicks["Play"], 1);
}

TEST_F(UiPointer, OnlyAnInteractableButtonOnAnActiveObjectClicks) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*spoil)(Button&);
    };
    const Case cases[] = {
        {"fine", [](Button&) {}},
        {"not interactable", [](Button& b) { b.interactable = false; }},
        {"disabled", [](Button& b) { b.setEnabled(false); }},
        {"parent inactive", [](Button& b) { b.obj().parent()->setActive(false); }},
    };
    for (const Case& k : cases) {
        // Every case starts from an empty scene, so the layer must be installed again and the
        // counts cleared.
        Engine::reset();
        ui->install();
        clicks.clear();
        Object* c = canvas("C");
        Object* holder = node(c, "Holder", {0, 0}, {400, 400});
        Button* b = button(holder, "B", {0, 0});
        k.spoil(*b);
        // Both ways to click are tried, the direct call and a real tap, so an intact button counts
        // 2 and a spoilt one must refuse both.
        b->click();
        tap({0, 0});
        int expected = std::string(k.name) == "fine" ? 2 : 0;
        EXPECT_EQ(clicks["B"], expected) << k.name;
    }
}

TEST_F(UiPointer, ATapClicksOnlyWhenReleasedOverThePressedButtonWhichShrinksMeanwhile) {
    Object* c = canvas("C");
    button(c, "A", {0, 0});
    button(c, "B", {400, 0});
    look();
    press({0, 0});
    // While held the button draws at its pressed scale.
    auto drawn = painter.calls;
    ASSERT_FALSE(drawn.empty());
    EXPECT_NEAR(drawn[0].m.scaleX(), 0.94f, 1e-4);
    // Released over B after pressing A: neither may click, and A is back at full size in the same
    // frame.
    release({400, 0});
    EXPECT_EQ(total(), 0);
    EXPECT_NEAR(painter.calls[0].m.scaleX(), 1.0f, 1e-4);
    // Off the centre but still inside the 200 x 100 button, so it clicks.
    tap({10, 10});
    EXPECT_EQ(clicks["A"], 1);
}

TEST_F(UiPointer, PersistentListenersCallOperationsByNameAndReportMissingOnes) {
    Object* c = canvas("C");
    auto* probe = c->add<UiProbe>();
    Button* b = button(c, "MainSelectionButton 7", {0, 0});
    b->addListener(probe, "Pick", 7);
    // The unknown name sits between two good ones to show that it is logged and does not keep the
    // later listener from being called.
    b->addListener(probe, "Nope");
    b->addListener(probe, "Poke");
    tap({0, 0});
    EXPECT_EQ(probe->picked, 7);
    EXPECT_EQ(probe->pokes, 1);
    EXPECT_TRUE(Log::contains("no operation Nope on UiProbe"));

    // A copy's listeners call the copy's behaviour (which starts with the original's count).
    Object* copy = Object::instantiate(*c);
    // Clicked directly, without a tap. The copy took over one poke and adds its own, which makes
    // 2, while the original stays at 1.
    copy->findChild("MainSelectionButton 7")->get<Button>()->click();
    EXPECT_EQ(copy->get<UiProbe>()->pokes, 2);
    EXPECT_EQ(probe->pokes, 1);
}

// The handler sits on the parent, and one gesture must arrive complete and in order: down, drag,
// up, click. The release at 30 is still inside the 200-wide handle.
TEST_F(UiPointer, PointerHandlersGetTheWholeGesture) {
    Object* c = canvas("C");
    Object* handle = node(c, "Handle", {0, 0}, {200, 200});
    handle->add<Image>();
    auto* d = handle->add<Drag>();
    Object* child = node(handle, "Knob", {0, 0}, {50, 50});
    child->add<Image>();  // the press lands on the child and walks up to the handler
    look();
    press({0, 0});
    dragTo({30, 0});
    release({30, 0});
    EXPECT_EQ(d->seen, (std::vector<std::string>{"down", "drag 30", "up", "click"}));
}

// --- Scroll views ----------------------------------------------------------------------

class UiScroll : public UiPointer {
protected:
    // Builds a view 1000 wide over content 3000 wide, so 2000 can be scrolled. The base SetUp has
    // to run first, as it resets the engine and installs the layer.
    void SetUp() override {
        UiPointer::SetUp();
        Object* c = canvas("C");
        view = node(c, "View", {0, 0}, {1000, 300});
        view->add<Image>();
        scroll = view->add<ScrollView>();
        content = node(view, "Content", {0, 0}, {3000, 300});
        // With the pivot on the left edge, localPosition.x is that edge itself: -500 at the start
        // and -2500 when scrolled to the end.
        content->pivot = {0, 0.5f};
        content->localPosition = {-500, 0, 0};  // left edges together
        scroll->content = content;
        // Items are 250 wide and 300 apart, measured from the content's left edge. Item 0 has its
        // middle at -500 + 150 = -350, which is where the drags below begin.
        for (int i = 0; i < 10; ++i) button(content, "Item " + std::to_string(i), {150.0f + 300 * i, 0}, {250, 250});
    }
    Object* view;
    Object* content;
    ScrollView* scroll;
};

TEST_F(UiScroll, ADragScrollsAndCancelsTheTapWhileAJitterStillTaps) {
    // Without coasting the content stays where the finger leaves it, so its position can be
    // checked exactly.
    scroll->inertia = false;
    look();
    press({-350, 0});
    dragTo({-345, 0});  // within the slop
    release({-345, 0});
    EXPECT_EQ(clicks["Item 0"], 1);

    press({-350, 0});
    // 20 pixels from the press, enough to turn the tap into a scroll. The step from -370 to -550
    // then moves the content by 180.
    dragTo({-370, 0});
    dragTo({-550, 0});
    release({-550, 0});
    EXPECT_EQ(total(), 1);  // no new click
    // 12 design pixels of slop are not carried over: 180 of the 200 moved the content.
    EXPECT_NEAR(content->localPosition.x, -500 - 180, 1e-3);
}

TEST_F(UiScroll, ContentStaysInsideTheViewAndTheNormalizedPositionFollows) {
    EXPECT_NEAR(scroll->horizontalNormalized(), 0, 1e-5);
    scroll->setHorizontalNormalized(1);
    EXPECT_NEAR(content->localPosition.x, -500 - 2000, 1e-3);
    scroll->setHorizontalNormalized(0.25f);
    // A quarter of the 2000 that can be scrolled is 500.
    EXPECT_NEAR(content->localPosition.x, -500 - 500, 1e-3);
    EXPECT_NEAR(scroll->horizontalNormalized(), 0.25f, 1e-5);

    look();
    press({0, 0});
    dragTo({100, 0});
    // Much further than the content can follow; it has to stop with the left edges together
    // instead of opening a gap.
    dragTo({5000, 0});  // far past the left end
    release({5000, 0});
    EXPECT_NEAR(content->localPosition.x, -500, 1e-3);
    EXPECT_NEAR(scroll->horizontalNormalized(), 0, 1e-5);
    EXPECT_FLOAT_EQ(content->localPosition.y, 0);  // not a vertical scroller
}

// The vertical position is 1 at the top and 0 at the bottom. Here too 3000 of content in a view of
// 1000 leaves 2000 to scroll.
TEST_F(UiScroll, AVerticalListCountsFromTheBottom) {
    Object* c = canvas("List");
    Object* v = node(c, "ListView", {0, 0}, {300, 1000});
    auto* list = v->add<ScrollView>();
    list->horizontal = false;
    list->vertical = true;
    // With the pivot at the top, y is the list's upper edge; 500 puts it level with the upper edge
    // of the view, which is 1000 high around 0.
    Object* items = node(v, "Items", {0, 500}, {300, 3000});
    items->pivot = {0.5f, 1};  // hangs from the top of the view
    list->content = items;
    EXPECT_NEAR(list->verticalNormalized(), 1, 1e-5);  // showing the top end
    list->setVerticalNormalized(0);
    // Showing the bottom end lifts the list by the full range: 500 + 2000 = 2500.
    EXPECT_NEAR(items->localPosition.y, 2500, 1e-3);
    list->dragBy({400, -5000});  // sideways is ignored, down stops at the top end
    EXPECT_NEAR(items->localPosition.y, 500, 1e-3);
    EXPECT_FLOAT_EQ(items->localPosition.x, 0);
}

TEST_F(UiScroll, ItCoastsAfterAFlingInRealTimeAndStops) {
    Engine::get().clock.timeScale = 0;  // a paused game does not stop a scroll view
    // Starts in the middle, so there are 1000 pixels of room and the coasting is not cut short by
    // an end.
    scroll->setHorizontalNormalized(0.5f);
    look();
    press({0, 0});
    // From -50 to -200 in steps of 30 a frame, which is 1800 pixels a second at 60 frames. The
    // release follows at the last drag's position and adds no movement.
    for (int i = 1; i <= 6; ++i) dragTo({-20.0f - 30 * i, 0});
    float atRelease = content->localPosition.x;
    release({-200, 0});
    EXPECT_LT(scroll->velocity.x, -500);
    // Half a second of coasting must carry the content on in the direction of the fling.
    for (int i = 0; i < 30; ++i) frame();
    float coasted = atRelease - content->localPosition.x;
    EXPECT_GT(coasted, 50);
    // Ten more seconds are ample to come to rest; the speed must then be exactly 0, not merely
    // small, and the next frame may not move anything.
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_EQ(scroll->velocity.x, 0);
    float stopped = content->localPosition.x;
    frame();
    EXPECT_EQ(content->localPosition.x, stopped);
}

TEST_F(UiScroll, ItemsOutsideTheViewAreClippedAndCannotBeTapped) {
    // One frame is drawn first so that the recorder holds the clip rectangle, which has to match
    // the view: 1000 x 300 around the origin.
    frame();
    bool clipped = false;
    for (auto& call : painter.calls)
        if (call.kind == uitest::Call::Kind::PushClip) {
            clipped = true;
            EXPECT_FLOAT_EQ(call.dst.x, -500);
            EXPECT_FLOAT_EQ(call.dst.w, 1000);
            EXPECT_FLOAT_EQ(call.dst.y, -150);
            EXPECT_FLOAT_EQ(call.dst.h, 300);
        }
    EXPECT_TRUE(clipped);
    // Item 3 has its middle at -500 + 150 + 900 = 550 and spans 425 to 675, while the view ends at
    // 500. The point is on the button but outside the view, so the tap must find nothing.
    tap({650, 0});  // "Item 3" lies here, beyond the view's right edge
    EXPECT_EQ(total(), 0);
}

}  // namespace
