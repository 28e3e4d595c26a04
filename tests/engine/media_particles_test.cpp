/*
 * Steps a particle system by hand and checks how many particles live, where they are drawn and in
 * what tint. The fixture turns off every automatic source of particles and seeds the random
 * generator, so each test switches on just what it measures. Time moves only through simulate(),
 * mostly by way of run(). Drawing goes to a painter that records quads instead of showing them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/anim/ParticleSystem.h"

using namespace eng;

namespace {

// Remembers where each quad of a frame lands in design space.
class RecordingPainter : public Painter {
public:
    // Both lists grow together, one entry per quad, so the same index describes the same particle.
    std::vector<Vec2> centres;
    std::vector<Color> tints;
    void drawTexture(TextureId, const Rect*, const Rect& dst, const Affine& m, Color tint) override { add(dst, m, tint); }
    void fillRect(const Rect& dst, const Affine& m, Color c) override { add(dst, m, c); }
    void pushClip(const Rect&) override {}
    void popClip() override {}

private:
    void add(const Rect& r, const Affine& m, Color c) {
        // The centre is taken before the transform, so it does not depend on the quad's size, nor
        // on rotation or scaling about its middle.
        centres.push_back(m.apply({r.x + r.w / 2, r.y + r.h / 2}));
        tints.push_back(c);
    }
};

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Random::seed(7);
        emitter = Object::create("CoinsParticle");
        ps = emitter->add<ParticleSystem>();
        ps->playOnAwake = false;
        // No steady stream, no looping and a cycle of one second: particles come only from bursts
        // or emit() unless a test says otherwise.
        ps->rateOverTime = 0;
        ps->loop = false;
        ps->duration = 1;
    }
    void TearDown() override { Engine::reset(); }
    void run(float seconds, float dt = 0.05f) {
        // The small margin stops rounding in the summed time from adding a step: run(0.5f, 0.25f)
        // makes exactly two.
        for (float t = 0; t < seconds - 1e-4f; t += dt) ps->simulate(dt);
    }
    Object* emitter = nullptr;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticlesTest, BurstsComeOutOncePerCycleCappedByTheStorage) {
    ps->bursts = {{0, 30}, {0.5f, 20}, {1.0f, 5}, {1.5f, 1000}};  // the last lies past the cycle
    // Lives far longer than the test, so the count only grows and equals everything emitted so
    // far.
    ps->startLifetimeMin = ps->startLifetimeMax = 100;
    ps->play();
    ps->simulate(0);
    EXPECT_EQ(ps->particleCount(), 30) << "a burst at the start comes out on the first step";
    run(0.5f, 0.25f);
    EXPECT_EQ(ps->particleCount(), 50);
    // The burst at 1.0 falls right on the cycle's end and still comes out: 30 + 20 + 5 = 55. The
    // one at 1.5 would show as a far larger count.
    run(2.0f, 0.25f);
    EXPECT_EQ(ps->particleCount(), 55);
    EXPECT_FALSE(ps->isPlaying());

    ps->clear();
    ps->loop = true;
    ps->bursts = {{0, 10}};
    ps->play();
    run(3.0f, 0.25f);  // cycles start at 0, 1, 2 and 3
    EXPECT_EQ(ps->particleCount(), 40);

    ps->clear();
    ps->maxParticles = 100;
    // Three times the storage: the surplus is dropped, not queued.
    ps->bursts = {{0, 300}};
    ps->play();
    ps->simulate(0.01f);
    EXPECT_EQ(ps->particleCount(), 100);
}

TEST_F(ParticlesTest, EachParticleDiesWhenItsOwnLifetimeIsUp) {
    ps->startLifetimeMin = 1;
    ps->startLifetimeMax = 2;
    ps->emit(200);
    std::vector<float> lifetimes;
    // Lifetimes are noted while all 200 are alive, as the reference for the runs below.
    for (int i = 0; i < ps->particleCount(); ++i) lifetimes.push_back(ps->particles()[i].lifetime);
    ASSERT_EQ(lifetimes.size(), 200u);
    EXPECT_GT(*std::max_element(lifetimes.begin(), lifetimes.end()) - *std::min_element(lifetimes.begin(), lifetimes.end()),
              0.5f)
        << "lifetimes are drawn from the range";
    for (float at : {0.95f, 1.25f, 1.5f, 1.75f, 2.05f}) {
        ps->clear();
        // The same seed as in SetUp draws the same 200 lifetimes again, so the survivors can be
        // predicted from the list.
        Random::seed(7);
        ps->emit(200);
        run(at);
        auto survivors = std::count_if(lifetimes.begin(), lifetimes.end(), [&](float l) { return l > at + 1e-3f; });
        // Allows 6 particles of 200. At 0.95 nobody may have died yet, since the shortest life is
        // 1; at 2.05 all must have.
        EXPECT_NEAR(ps->particleCount(), survivors, 200 * 0.03) << at;  // steps of 0.05 s blur the edge
    }
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticlesTest, StoppingLetsTheLiveParticlesFinish) {
    ps->loop = true;
    ps->rateOverTime = 100;
    ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
    ps->play();
    run(1.0f);
    EXPECT_NEAR(ps->particleCount(), 50, 5);  // 100/s for half a second each
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isAlive());
    int before = ps->particleCount();
    run(0.25f);
    EXPECT_LT(ps->particleCount(), before);
    EXPECT_GT(ps->particleCount(), 0);
    // Together with the 0.25 s above this is 0.55 s since the stop, past the 0.5 s that even the
    // youngest particle lives.
    run(0.3f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticlesTest, WorldSpaceParticlesStayBehindWhenTheEmitterMoves) {
    for (auto space : {ParticleSystem::Space::Local, ParticleSystem::Space::World}) {
        ps->clear();
        ps->simulationSpace = space;
        ps->startSpeedMin = ps->startSpeedMax = 0;
        ps->startLifetimeMin = ps->startLifetimeMax = 10;
        // The particle is born at 100, then the emitter moves on to 300, 50. Drawing with the new
        // matrix must carry a local particle along and leave a world one at 100, 0.
        emitter->localPosition = {100, 0, 0};
        ps->emit(1);
        emitter->localPosition = {300, 50, 0};
        RecordingPainter painter;
        ps->draw(painter, emitter->worldMatrix());
        ASSERT_EQ(painter.centres.size(), 1u);
        Vec2 expected = space == ParticleSystem::Space::World ? Vec2{100, 0} : Vec2{300, 50};
        EXPECT_NEAR(painter.centres[0].x, expected.x, 1e-3);
        EXPECT_NEAR(painter.centres[0].y, expected.y, 1e-3);
    }
}

TEST_F(ParticlesTest, GravityFallsAndTheFadeReachesTheEndAlpha) {
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->startLifetimeMin = ps->startLifetimeMax = 1;
    ps->gravity = {0, -1000};
    ps->endAlpha = 0;
    ps->startColors = {{255, 0, 0, 255}};
    ps->emit(1);
    run(0.5f);
    RecordingPainter painter;
    ps->draw(painter, emitter->worldMatrix());
    ASSERT_EQ(painter.centres.size(), 1u);
    EXPECT_LT(painter.centres[0].y, -100);  // ½·1000·0.5² = 125, give or take the steps
    EXPECT_GT(painter.centres[0].y, -150);
    EXPECT_EQ(painter.tints[0].r, 255);
    // Halfway through a life of one second the alpha is halfway from 255 to 0, about 128, while
    // the red stays whole.
    EXPECT_NEAR(painter.tints[0].a, 128, 2);
}

}  // namespace
