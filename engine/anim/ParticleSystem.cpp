/*
 * Emits, moves and draws particles kept in a pool of fixed size. simulate() first ages and moves
 * the living ones, then splits the step at the ends of emission cycles and hands each stretch to
 * emitSpan(), which turns rate and bursts into a number of spawns. draw() derives size and colour
 * from each particle's age and refreshes the cached sprite data when the list of names has
 * changed.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/media/Resources.h"

namespace eng {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// A frame spanning more emission cycles than this emits only the last few of them.
constexpr int kMaxCyclesPerStep = 8;

// Multiplies two channels as fractions of 255, rounded to nearest: 10 and 20 give 1, where plain
// division would give 0, and 255 leaves the other value unchanged.
std::uint8_t mul(std::uint8_t a, std::uint8_t b) { return std::uint8_t((unsigned(a) * unsigned(b) + 127) / 255); }
}  // namespace

// Runs before the pool is filled or stepped, so a changed maxParticles takes effect there.
// Shrinking drops the particles beyond the new end, and a negative maximum counts as zero.
void ParticleSystem::ensureCapacity() {
    auto cap = std::size_t(std::max(maxParticles, 0));
    if (run_.pool.size() == cap) return;
    run_.pool.resize(cap);
    run_.count = std::min(run_.count, int(cap));
}

void ParticleSystem::play() {
    ensureCapacity();
    run_.emitting = true;
    // Lets a burst at time 0 fire in the first span.
    run_.cycleStart = true;
    run_.cycleTime = 0;
    run_.rateCarry = 0;
}

void ParticleSystem::stop() { run_.emitting = false; }

void ParticleSystem::clear() { run_.count = 0; }

// Works whether or not the system is playing. A full pool drops the excess: with 990 of 1000
// alive, emit(50) adds 10.
void ParticleSystem::emit(int n) {
    ensureCapacity();
    for (int i = 0; i < n && run_.count < int(run_.pool.size()); ++i) spawn();
}

void ParticleSystem::onEnable() {
    if (!playOnAwake) return;
    // play() keeps living particles, so the old ones are removed first.
    clear();
    play();
}

void ParticleSystem::update() {
    const Clock& c = Engine::get().clock;
    simulate(clock == ClockKind::Real ? c.realDeltaTime : c.deltaTime);
}

void ParticleSystem::simulate(float dt) {
    ensureCapacity();
    dt = std::max(dt, 0.0f);
    auto& pool = run_.pool;

    // Age and move what is alive; the dead swap with the last alive.
    const Vec2 g = gravity * dt;
    for (int i = 0; i < run_.count;) {
        Particle& p = pool[std::size_t(i)];
        p.age += dt;
        // The index stays put after a removal because the particle moved into this slot has not
        // been aged yet. This changes the order in the pool, and with it the drawing order.
        if (p.age >= p.lifetime) {
            p = pool[std::size_t(--run_.count)];
            continue;
        }
        p.vel = p.vel + g;
        p.pos = p.pos + p.vel * dt;
        p.rotation += p.rotationSpeed * dt;
        ++i;
    }

    // Emission follows movement, so new particles start at age 0 and first move in the next step.
    if (!run_.emitting) return;
    const float d = std::max(duration, 0.0f);
    float from = run_.cycleTime, left = dt;
    int cycles = 0;
    // With a looping duration of 5, a cycle time of 4.5 and a step of 1, this emits for 4.5 to 5
    // and then for 0 to 0.5 of the next cycle.
    for (;;) {
        float end = from + left;
        if (end < d || (d == 0 && loop)) {  // a looping zero-length cycle just streams at its rate
            emitSpan(from, end, run_.cycleStart);
            run_.cycleStart = false;
            run_.cycleTime = d == 0 ? 0 : end;
            break;
        }
        emitSpan(from, d, run_.cycleStart);
        // A cycle of zero length that does not loop also ends here, after firing its bursts at
        // time 0 once.
        if (!loop) {
            run_.emitting = false;
            run_.cycleTime = d;
            break;
        }
        left = end - d;
        from = 0;
        run_.cycleStart = true;
        if (++cycles >= kMaxCyclesPerStep) left = std::fmod(left, d);
    }
}

// The fraction left over is carried on, or a low rate would never emit: 10 per second at steps of
// 0.016 s adds 0.16 each time and yields the first particle on the seventh. Bursts include the end
// of the span but not its start unless asked, so one lying between two spans fires once.
void ParticleSystem::emitSpan(float from, float to, bool includeFrom) {
    run_.rateCarry += std::max(rateOverTime, 0.0f) * (to - from);
    int n = int(run_.rateCarry);
    run_.rateCarry -= float(n);
    for (auto& b : bursts)
        if (b.time <= to && (b.time > from || (includeFrom && b.time == from))) n += std::max(b.count, 0);
    emit(n);
}

// Needs a free slot in the pool; emit() checks for one.
void ParticleSystem::spawn() {
    Particle& p = run_.pool[std::size_t(run_.count++)];
    p.age = 0;
    // draw() divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(Random::range(startLifetimeMin, startLifetimeMax), 1e-4f);
    // A direction of 90 with a spread of 30 gives angles from 75 to 105 degrees.
    float angle = (direction + Random::range(-spread / 2, spread / 2)) * kDegToRad;
    float speed = Random::range(startSpeedMin, startSpeedMax);
    p.vel = {std::cos(angle) * speed, std::sin(angle) * speed};
    switch (shape) {
        case Shape::Point: p.pos = {0, 0}; break;
        case Shape::Circle: {
            float r = shapeRadius * std::sqrt(Random::range(0, 1));  // even over the disc
            float a = Random::range(0, 360) * kDegToRad;
            p.pos = {std::cos(a) * r, std::sin(a) * r};
            break;
        }
        case Shape::Box:
            p.pos = {Random::range(-shapeBox.x / 2, shapeBox.x / 2), Random::range(-shapeBox.y / 2, shapeBox.y / 2)};
            break;
    }
    p.size = Random::range(startSizeMin, startSizeMax);
    p.rotation = Random::range(startRotationMin, startRotationMax);
    p.rotationSpeed = Random::range(rotationSpeedMin, rotationSpeedMax);
    p.color = startColors.empty() ? Color{} : startColors[std::size_t(Random::draw(0, int(startColors.size())))];
    p.sprite = sprites.empty() ? -1 : Random::draw(0, int(sprites.size()));
    if (simulationSpace == Space::World && gameObject()) {
        // Emitted where the emitter is now; afterwards the particle ignores the emitter's moves.
        Affine w = gameObject()->worldMatrix();
        p.pos = w.apply(p.pos);
        float r = w.rotationDeg() * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        // Only the emitter's rotation reaches the velocity, not its scale or position. Turned by
        // 90 degrees, {1, 0} becomes {0, 1}.
        p.vel = {cs * p.vel.x - sn * p.vel.y, sn * p.vel.x + cs * p.vel.y};
        p.rotation += w.rotationDeg();
    }
}

// Trims are turned into fractions measured from the bottom: on a canvas 100 high, a rect at y 10
// with height 30 starts at 0.6 and is 0.3 high.
void ParticleSystem::resolveSprites() {
    if (run_.names == sprites) return;
    run_.names = sprites;
    run_.textures.assign(sprites.size(), 0);
    run_.aspects.assign(sprites.size(), 1.0f);
    run_.trims.assign(sprites.size(), Rect{0, 0, 1, 1});
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        run_.textures[i] = Resources::picture(sprites[i]);
        Vec2 canvas = Resources::pictureSize(sprites[i]);
        if (canvas.x <= 0 || canvas.y <= 0) continue;
        run_.aspects[i] = canvas.y / canvas.x;
        // A trimmed picture covers only part of its canvas (y measured down from the top).
        if (const SpriteTrim* t = Resources::trim(sprites[i]); t && t->canvas.x > 0 && t->canvas.y > 0)
            run_.trims[i] = {t->rect.x / t->canvas.x, 1 - (t->rect.y + t->rect.h) / t->canvas.y, t->rect.w / t->canvas.x,
                             t->rect.h / t->canvas.y};
    }
}

void ParticleSystem::draw(Painter& painter, const Affine& world) {
    if (run_.count == 0) return;
    resolveSprites();
    // World-space particles are stored in scene coordinates: undo the emitter's own transform
    // but keep whatever the canvas and camera add on top.
    Affine base = world;
    if (simulationSpace == Space::World && gameObject()) base = world * gameObject()->worldMatrix().inverse();
    for (int i = 0; i < run_.count; ++i) {
        const Particle& p = run_.pool[std::size_t(i)];
        float t = p.age / p.lifetime;
        float w = p.size * lerp(1.0f, endSizeMultiplier, t);
        float alpha = float(mul(p.color.a, color.a)) * std::clamp(lerp(1.0f, endAlpha, t), 0.0f, 1.0f);
        Color tint{mul(p.color.r, color.r), mul(p.color.g, color.g), mul(p.color.b, color.b), std::uint8_t(std::lround(alpha))};
        if (tint.a == 0 || w <= 0) continue;
        // The index can lie past the end if `sprites` was shortened after the particle was
        // spawned; such a particle is not drawn.
        bool sprite = p.sprite >= 0 && std::size_t(p.sprite) < run_.textures.size();
        float h = w * (sprite ? run_.aspects[std::size_t(p.sprite)] : 1.0f);
        Affine m = base * Affine::trs({p.pos.x, p.pos.y, 0}, p.rotation, {1, 1, 1});
        if (p.sprite < 0) {
            painter.fillRect({-w / 2, -h / 2, w, h}, m, tint);
        } else if (sprite && run_.textures[std::size_t(p.sprite)] != 0) {
            // Places the texture where it sits on the full canvas: with h = 20, a trim from 0.6
            // with height 0.3 starts at y = 2 and is 6 high.
            const Rect& f = run_.trims[std::size_t(p.sprite)];
            painter.drawTexture(run_.textures[std::size_t(p.sprite)], nullptr,
                                {-w / 2 + f.x * w, -h / 2 + f.y * h, f.w * w, f.h * h}, m, tint);
        }
    }
}

}  // namespace eng
