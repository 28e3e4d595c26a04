/*
 * Steps the engine clock by hand and checks when routines, delayed calls and tweens run, pause,
 * stop and vanish with their object. Timer's routines write to its own log as they pass each wait,
 * so the log shows how far they got. At the default step of 1/60 s, a wait of 0.1 s is over after
 * about 6 frames and one of 0.5 s after about 30. Tests run a few frames more than that, since the
 * sums are not exact.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ops.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

using namespace eng;

namespace {

class Timer : public Behaviour {
    FS_BEHAVIOUR(Timer)
public:
    std::vector<std::string> log;
    // "begin" is logged while the routine is being started, before any frame, so a routine stopped
    // during its wait leaves exactly that one line.
    Routine Waits(float s, ClockKind k) {
        log.push_back("begin");
        if (k == ClockKind::Game)
            co_await WaitSeconds{s};
        else
            co_await WaitRealSeconds{s};
        log.push_back("after wait");
    }
    // Notes the frame number at both points, which shows whether the two waits end in the same
    // frame.
    Routine Frames() {
        co_await NextFrame{};
        log.push_back("frame " + std::to_string(Engine::get().clock.frameCount));
        co_await EndOfFrame{};
        log.push_back("end of frame " + std::to_string(Engine::get().clock.frameCount));
    }
    Routine Child() {
        co_await WaitSeconds{0.1f};
        log.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent resumed");
    }
    // A chain `depth` routines deep below this one; the deepest waits, then logs.
    Routine Chain(int depth) {
        if (depth == 0) {
            co_await WaitSeconds{0.1f};
            log.push_back("deepest done");
            co_return;
        }
        // Each level waits for the one below, so lines come from the bottom up. Chain(2) logs
        // "deepest done", "level 1 resumed", "level 2 resumed": depth + 1 lines.
        co_await Chain(depth - 1);
        log.push_back("level " + std::to_string(depth) + " resumed");
    }
    void Fire() { log.push_back("fired"); }
};
FS_OPS(Timer, FS_OP(Timer, Fire))

class Scheduling : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the object is made, so that obj and t belong to the fresh engine.
        Engine::reset();
        obj = Object::create("T");
        t = obj->add<Timer>();
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Engine::get().frame(dt);
    }
    Object* obj;
    Timer* t;
};

TEST_F(Scheduling, GameTimeWaitsStandStillWhileTheClockIsPausedRealTimeWaitsDoNot) {
    Engine::get().clock.timeScale = 0;
    t->startRoutine(t->Waits(0.5f, ClockKind::Game));
    auto* other = obj->add<Timer>();
    other->startRoutine(other->Waits(0.5f, ClockKind::Real));
    // One second of real time, well past 0.5 s, while game time has not moved. The 31 frames
    // further down give the game wait about 0.52 s.
    frames(60);
    EXPECT_EQ(t->log, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(other->log, (std::vector<std::string>{"begin", "after wait"}));
    Engine::get().clock.timeScale = 1;
    frames(31);
    EXPECT_EQ(t->log.back(), "after wait");
}

TEST_F(Scheduling, DeactivatingTheObjectStopsItsRoutines) {
    t->startRoutine(t->Waits(0.1f, ClockKind::Game));
    // Switching off drops the routine for good; switching on again does not resume it, even after
    // 20 frames, three times its wait.
    obj->setActive(false);
    obj->setActive(true);
    frames(20);
    EXPECT_EQ(t->log, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(Engine::get().scheduler.routineCount(), 0u);
}

TEST_F(Scheduling, StopOneLeavesTheOthersRunning) {
    auto a = t->startRoutine(t->Waits(0.1f, ClockKind::Game));
    t->startRoutine(t->Waits(0.1f, ClockKind::Game));
    // Both routines run the same code on the same behaviour, so only the handle tells which one is
    // meant.
    t->stopRoutine(a);
    frames(10);
    EXPECT_EQ(t->log, (std::vector<std::string>{"begin", "begin", "after wait"}));
}

TEST_F(Scheduling, StoppingARoutineStopsTheWholeChainItAwaits) {
    for (int depth : {1, 2, 3}) {
        SCOPED_TRACE("chain of " + std::to_string(depth) + " below the stopped routine");
        t->log.clear();
        auto other = t->startRoutine(t->Chain(depth));
        auto top = t->startRoutine(t->Chain(depth));
        // A chain counts one routine per level plus the deepest, and there are two chains: depth 3
        // gives 2 * 4 = 8.
        EXPECT_EQ(Engine::get().scheduler.routineCount(), std::size_t(2 * (depth + 1)));
        // Two frames are about 0.03 s, short of the 0.1 s wait, so the stop arrives while the
        // deepest routine is still waiting.
        frames(2);
        // The handle names only the outermost routine. If the ones below it were left alone,
        // "deepest done" would be counted twice.
        t->stopRoutine(top);
        EXPECT_FALSE(Engine::get().scheduler.running(top));
        frames(20);
        // Only the chain left running logs: once from its deepest routine, once per level above.
        EXPECT_EQ(std::count(t->log.begin(), t->log.end(), "deepest done"), 1);
        EXPECT_EQ(t->log.size(), std::size_t(depth + 1));
        EXPECT_FALSE(Engine::get().scheduler.running(other));
        EXPECT_EQ(Engine::get().scheduler.routineCount(), 0u);
    }
}

TEST_F(Scheduling, NextFrameAndEndOfFrameResumeInTheirPhases) {
    t->startRoutine(t->Frames());  // started before frame 1
    frames(1);
    EXPECT_EQ(t->log, (std::vector<std::string>{"frame 1", "end of frame 1"}));
}

TEST_F(Scheduling, AwaitingAChildRoutineResumesTheParentWhenItEnds) {
    t->startRoutine(t->Parent());
    frames(3);
    EXPECT_TRUE(t->log.empty());
    frames(5);
    EXPECT_EQ(t->log, (std::vector<std::string>{"child done", "parent resumed"}));
}

TEST_F(Scheduling, DelayedCallsFireOnceAndReschedulingReplaces) {
    t->invoke("Fire", 0.5f);
    frames(20);
    // By the end of the next 20 frames the first call would have been due at 0.5 s, but only 0.33
    // s have passed since this one. The 11 frames after that bring it to 0.52 s.
    t->invoke("Fire", 0.5f);  // replaces: due 0.5 s from now
    EXPECT_TRUE(t->isInvoking("Fire"));
    frames(20);
    EXPECT_TRUE(t->log.empty());
    frames(11);
    EXPECT_EQ(t->log, (std::vector<std::string>{"fired"}));
    EXPECT_FALSE(t->isInvoking("Fire"));
    t->invoke("Fire", 0.1f);
    t->cancelInvoke("Fire");
    frames(20);
    EXPECT_EQ(t->log.size(), 1u);
}

TEST_F(Scheduling, WorkOfADestroyedObjectIsDroppedNotRun) {
    t->invoke("Fire", 0.1f);
    t->startRoutine(t->Waits(0.1f, ClockKind::Real));
    // With the delayed call and the routine, this makes one piece of pending work of each kind.
    // The counts are read from the engine because t goes away with its object.
    Tweens::moveLocal(obj, {100, 0, 0}, 1.0f);
    obj->destroy();
    frames(30);
    EXPECT_EQ(Engine::get().scheduler.routineCount(), 0u);
    EXPECT_EQ(Engine::get().tweens.count(), 0u);
}

TEST(Easing, CurvesStartAtZeroAndEndAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InSine, Ease::OutSine,
                   Ease::InOutSine, Ease::InBack, Ease::OutBack, Ease::OutBounce, Ease::OutElastic}) {
        EXPECT_NEAR(ease(e, 0), 0, 1e-5);
        EXPECT_NEAR(ease(e, 1), 1, 1e-5);
    }
    // Results are not limited to 0 to 1, so whatever uses a curve must accept values outside the
    // range.
    EXPECT_GT(ease(Ease::OutBack, 0.8f), 1.0f) << "out-back overshoots";
    EXPECT_LT(ease(Ease::InBack, 0.2f), 0.0f) << "in-back pulls back first";
    EXPECT_EQ(easeByName("out-elastic"), Ease::OutElastic);
    EXPECT_FALSE(easeByName("wobbly"));
}

TEST_F(Scheduling, TweenFirstStepZeroDurationAndCompletion) {
    int done = 0;
    Tweens::moveLocal(obj, {60, 0, 0}, 1.0f).onComplete([&] { ++done; });
    // 60 units in 60 frames is 1 unit a frame. The tween already moves in the first frame after it
    // was made.
    frames(1);
    EXPECT_NEAR(obj->localPosition.x, 1.0f, 1e-3) << "first step covers one frame";
    frames(59);
    EXPECT_NEAR(obj->localPosition.x, 60.0f, 1e-3);
    EXPECT_EQ(done, 1);
    auto* o2 = Object::create("Z");
    // No fraction can be worked out from a duration of zero, so the target has to be set directly.
    Tweens::scale(o2, 0.0f, 0.0f);
    frames(1);
    EXPECT_EQ(o2->localScale, (Vec3{0, 0, 0})) << "a zero duration jumps to the end";
}

TEST_F(Scheduling, TweenDelayPingPongSpeedRealTimeAndCancel) {
    // Three stretches of 30 frames: 0.5 s of delay at 0, 0.5 s up to 10, and 0.5 s back to 0 for
    // the one return. Then the tween is removed.
    Tweens::value(obj, 0, 10, 0.5f, [&](float v) { obj->localRotation = v; }).delay(0.5f).pingPong(1);
    frames(30);
    EXPECT_NEAR(obj->localRotation, 0.0f, 1e-3);
    frames(30);
    EXPECT_NEAR(obj->localRotation, 10.0f, 1e-3);
    frames(30);
    EXPECT_NEAR(obj->localRotation, 0.0f, 1e-3);
    EXPECT_EQ(Engine::get().tweens.count(), 0u);

    Engine::get().clock.timeScale = 0;
    // The speed sets the duration in place of the 0 given. Real time keeps it moving at a time
    // scale of 0, so 60 frames cover 60 of the 120 units.
    Tweens::moveLocal(obj, {0, 120, 0}, 0).speed(60).realTime();  // 2 s at 60 px/s
    frames(60);
    EXPECT_NEAR(obj->localPosition.y, 60.0f, 1e-2);
    // Leaves the object where it was, at 60, without jumping to either end.
    Tweens::cancel(obj);
    frames(60);
    EXPECT_NEAR(obj->localPosition.y, 60.0f, 1e-2);
}

}  // namespace
