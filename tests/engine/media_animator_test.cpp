/*
 * Checks keyframe playback and timed events on an Animator by stepping it with known times and
 * reading back the results. The fixture builds one host object carrying an event receiver and an
 * Animator. Clip events call the receiver's ops, which append to one shared list of strings, so a
 * test compares both which events fired and in what order. Time is fed either through whole engine
 * frames, which obey the clock and the enabled flag, or straight to one animator with advance().
 * Tracks are judged by the transforms, colour and active flags they leave on the host and its
 * children.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ops.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"

using namespace eng;

namespace {

// Shared by every test, so SetUp empties it; a test that plays several rounds must empty it
// between them too.
std::vector<std::string> g_heard;

// Receives the animation events of the object it sits on.
class EventEar : public Behaviour {
    FS_BEHAVIOUR(EventEar)
public:
    void Mark(int n) { g_heard.push_back(std::to_string(n)); }
    void Say(std::string s) { g_heard.push_back(s); }
    // Calls play() on the animator that is still handing out this event. The word is noted before
    // the call, so it stands ahead of anything B says.
    void SwitchToB() {
        g_heard.push_back("switch");
        obj().get<Animator>()->play("B");
    }
};
// Clips name their events by string, and these are the names they use.
FS_OPS(EventEar, FS_OP(EventEar, Mark)FS_OP(EventEar, Say)FS_OP(EventEar, SwitchToB))

class Swatch : public Cloneable<Swatch, Graphic> {
public:
    // Nothing needs painting: the tests only read the colour that Alpha tracks write.
    void draw(Painter&, const Affine&) override {}
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before creating the host, so it belongs to the fresh engine. The log is emptied
        // because one test counts matching lines exactly.
        Engine::reset();
        Log::setEnabled(true);
        Log::clear();
        g_heard.clear();
        host = Object::create("Host");
        host->add<EventEar>();
        anim = host->add<Animator>();
    }
    void TearDown() override { Engine::reset(); }
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) Engine::get().frame(dt);
    }
    static Clip marked(bool loop) {
        // One second long, so normalized time and seconds are the same number in the tests that
        // use it.
        Clip c(1.0f, loop);
        c.event(0.5f, "Mark", 50).event(1.0f, "Mark", 100).event(0.0f, "Mark", 0);  // out of order on purpose
        return c;
    }
    Object* host = nullptr;
    Animator* anim = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameLength) {
    // Where a loop wraps, the end event of one pass comes before the start event of the next. The
    // last 50 falls exactly on 2.5 s and still counts.
    const Strings twoAndAHalfLoops{"0", "50", "100", "0", "50", "100", "0", "50"};
    struct Case {
        float dt;
        int frames;
    };
    // Each case adds up to 2.5 s, for example 20 frames of 0.125. The steps are exact in binary,
    // so events on a frame boundary are really hit; the single 2.5 s frame must catch up on two
    // wraps at once.
    for (Case c : {Case{0.25f, 10}, Case{0.125f, 20}, Case{0.5f, 5}, Case{2.5f, 1}}) {
        SCOPED_TRACE(c.dt);
        g_heard.clear();
        anim->addState("Loop", marked(true));
        anim->play("Loop");
        frames(c.frames, c.dt);
        EXPECT_EQ(g_heard, twoAndAHalfLoops);
        // A looping state keeps counting passes instead of wrapping back to 0.5.
        EXPECT_FLOAT_EQ(anim->normalizedTime(), 2.5f);
        EXPECT_TRUE(anim->isPlaying());
    }
}

TEST_F(AnimatorTest, AOneShotStateFiresItsStartAndEndEventsOnceThenStops) {
    anim->addState("Once", marked(false));
    anim->play("Once");
    frames(1, 0.0f);  // the start event goes out even on a frame of no time
    EXPECT_EQ(g_heard, Strings{"0"});
    // Runs to about 1.2 s, past the end: time stops at 1 and the start event is not repeated.
    frames(12, 0.1f);
    EXPECT_EQ(g_heard, (Strings{"0", "50", "100"}));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
    EXPECT_EQ(anim->currentState(), "Once");
    anim->play("Once");  // play restarts
    frames(11, 0.1f);
    EXPECT_EQ(g_heard, (Strings{"0", "50", "100", "0", "50", "100"}));
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsThePassItCameFrom) {
    Clip a(1.0f, false);
    a.track("", AnimProperty::PositionX, {{0, 0}, {1, 100}});
    // The advance below covers 0.75 s and so passes all three events, but the switch at 0.25 drops
    // the two at 0.5.
    a.event(0.25f, "SwitchToB").event(0.5f, "Mark", 50).event(0.5f, "Say", std::string("never"));
    Clip b(1.0f, false);
    b.track("", AnimProperty::PositionX, {{0, -10}, {1, -20}});
    b.event(0, "Say", std::string("b-start"));
    anim->addState("A", a);
    anim->addState("B", b);
    anim->play("A");
    anim->advance(0.75f);
    EXPECT_EQ(g_heard, Strings{"switch"});
    EXPECT_EQ(anim->currentState(), "B");
    // A alone would have left 75 here. B's start event is not heard yet; it waits for the next
    // advance.
    EXPECT_FLOAT_EQ(host->localPosition.x, -10) << "B's first values replace A's";
    anim->advance(0.5f);
    EXPECT_EQ(g_heard, (Strings{"switch", "b-start"}));
    // Halfway from -10 to -20: B starts at zero and does not inherit the 0.5 s left over from A's
    // step.
    EXPECT_FLOAT_EQ(host->localPosition.x, -15);
}

TEST_F(AnimatorTest, TracksDriveChildrenByPathWithEasedKeysFromTheFirstFrame) {
    Object* eyes = host->addChild("Face")->addChild("Eyes");
    auto* swatch = eyes->add<Swatch>();
    Object* badge = host->addChild("Badge");
    Clip c(2.0f, false);
    c.track("Face/Eyes", AnimProperty::Scale, {{0, 0.5f, Ease::OutQuad}, {1, 1.5f}})
        .track("Face/Eyes", AnimProperty::Alpha, {{0, 0}, {2, 1}})
        .track("Face", AnimProperty::Rotation, {{1, 90}, {0, 0}})  // keys sorted on add
        .track("Badge", AnimProperty::Active, {{0, 0}, {1.5f, 1}})
        .track("Missing/Child", AnimProperty::PositionY, {{0, 5}});  // not there yet
    anim->addState("Show", c);
    anim->play("Show");
    EXPECT_FLOAT_EQ(eyes->localScale.x, 0.5f) << "applied on play, before any frame";
    EXPECT_EQ(swatch->color.a, 0);
    EXPECT_FALSE(badge->activeSelf());

    anim->advance(0.5f);
    // The first key's ease shapes the stretch up to the second key, here halfway through one
    // second.
    EXPECT_FLOAT_EQ(eyes->localScale.x, 0.5f + ease(Ease::OutQuad, 0.5f));
    EXPECT_FLOAT_EQ(eyes->localScale.y, eyes->localScale.x);
    EXPECT_FLOAT_EQ(host->findChild("Face")->localRotation, 45);
    // A quarter of the way through two seconds: 0.25 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(swatch->color.a, 64);
    EXPECT_FALSE(badge->activeSelf());
    anim->advance(1.0f);  // 1.5 s: the step flips on, no blending
    EXPECT_TRUE(badge->activeSelf());
    // The track's path had no object when play() ran, so it has to be looked up again later for
    // this child to move.
    Object* late = host->addChild("Missing")->addChild("Child");  // built after play()
    anim->advance(0.25f);
    EXPECT_FLOAT_EQ(late->localPosition.y, 5);
    // Far past the end, each track holds its last key.
    anim->advance(5.0f);
    EXPECT_FLOAT_EQ(eyes->localScale.x, 1.5f);
    EXPECT_EQ(swatch->color.a, 255);
}

TEST_F(AnimatorTest, AStoppedGameClockFreezesItUnlessItRunsOnRealTime) {
    Clip slide(1.0f, false);
    slide.track("", AnimProperty::PositionX, {{0, 0}, {1, 100}});
    Object* other = Object::create("RealTime");
    auto* real = other->add<Animator>();
    real->useRealTime = true;
    anim->addState("Slide", slide);
    real->addState("Slide", slide);
    anim->play("Slide");
    real->play("Slide");
    Engine::get().clock.timeScale = 0;
    // Half a second of real time: the clock-driven slide stays at 0 while the other reaches 50.
    frames(4, 0.125f);
    EXPECT_FLOAT_EQ(host->localPosition.x, 0);
    EXPECT_FLOAT_EQ(other->localPosition.x, 50);
    Engine::get().clock.timeScale = 1;
    // Double speed turns the 0.125 s frame into 0.25 s, hence 25.
    anim->speed = 2;
    frames(1, 0.125f);
    EXPECT_FLOAT_EQ(host->localPosition.x, 25);
    anim->setEnabled(false);  // a disabled animator holds still too
    frames(2, 0.125f);
    EXPECT_FLOAT_EQ(host->localPosition.x, 25);
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedOnceAndChangesNothing) {
    anim->addState("Idle", marked(true));
    anim->play("Idle");
    anim->advance(0.25f);
    anim->play("Dance");
    anim->play("Dance");
    // Two failed plays leave one line, and the state already running keeps its time.
    EXPECT_EQ(std::count(Log::lines().begin(), Log::lines().end(), "no animation state Dance"), 1);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.25f);
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(AnimatorTest, ACopiedObjectKeepsTheStatesAndAnimatesItsOwnChildren) {
    Object* eyes = host->addChild("Eyes");
    Clip blink(1.0f, true);
    blink.track("Eyes", AnimProperty::ScaleY, {{0, 1}, {0.5f, 0}, {1, 1}});
    anim->addState("Blink", blink);
    anim->play("Blink");
    // Halfway down from 1 to 0, so the original's eyes stand at 0.5 when the copy is made.
    anim->advance(0.25f);

    Object* copy = Object::instantiate(*host);
    auto* copied = copy->get<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasState("Blink"));
    EXPECT_EQ(copied->currentState(), "Blink");
    // 0.25 + 0.25 reaches the key at 0.5 s, where the scale is 0; starting over would have given
    // 0.5.
    copied->advance(0.25f);  // carries on from where the original was
    EXPECT_FLOAT_EQ(copy->findChild("Eyes")->localScale.y, 0);
    EXPECT_FLOAT_EQ(eyes->localScale.y, 0.5f) << "the original is left alone";
    // Playing the current state again restarts it and applies the first key at once, without an
    // advance.
    copied->play("Blink");
    EXPECT_FLOAT_EQ(copy->findChild("Eyes")->localScale.y, 1);
}

}  // namespace
