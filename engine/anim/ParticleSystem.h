#pragma once
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Sprites (or plain coloured squares when no sprite is named) emitted from the owner's origin,
// simulated in game time by default and drawn in tree order like any graphic. Particles live
// in fixed storage of `maxParticles`; a frame allocates nothing.
class ParticleSystem : public Cloneable<ParticleSystem, Graphic> {
public:
    struct Burst {
        float time = 0;  // seconds into each emission cycle
        int count = 0;
    };
    enum class Shape { Point, Circle, Box };
    enum class Space { Local, World };

    // Emission.
    float duration = 5;  // one emission cycle, seconds
    bool loop = true;
    bool playOnAwake = true;  // plays each time the component becomes active and enabled
    int maxParticles = 1000;
    float rateOverTime = 10;  // particles per second
    std::vector<Burst> bursts;
    ClockKind clock = ClockKind::Game;

    // Each particle's start.
    float startLifetimeMin = 5, startLifetimeMax = 5;  // seconds
    float startSpeedMin = 100, startSpeedMax = 100;    // design px/s
    float direction = 90;  // degrees, 0 along +x, 90 up
    float spread = 0;      // full width of the emission cone, degrees (360: all round)
    Shape shape = Shape::Point;
    float shapeRadius = 0;   // Circle: start points spread over the disc
    Vec2 shapeBox{0, 0};     // Box: width and height around the origin
    float startSizeMin = 20, startSizeMax = 20;  // width in design px; height keeps the sprite's aspect
    float startRotationMin = 0, startRotationMax = 0;  // degrees
    float rotationSpeedMin = 0, rotationSpeedMax = 0;  // degrees/s
    std::vector<Color> startColors;    // one at random per particle; empty: white
    std::vector<std::string> sprites;  // one at random per particle; empty: coloured squares

    // Over each particle's life.
    Vec2 gravity{0, 0};          // acceleration, design px/s² (y up, so {0, -900} falls)
    float endSizeMultiplier = 1;  // size at death relative to start
    float endAlpha = 1;           // alpha at death relative to start (0: fades out)
    Space simulationSpace = Space::Local;

    ParticleSystem() { raycastTarget = false; }  // effects never catch the pointer

    // Starts a new emission cycle from its beginning (particles alive stay).
    void play();
    void stop();   // stops emitting; particles alive live out their lives
    void clear();  // removes every particle at once
    void emit(int count);
    bool isPlaying() const { return run_.emitting; }  // emitting
    bool isAlive() const { return run_.emitting || run_.count > 0; }
    int particleCount() const { return run_.count; }
    // Moves the simulation on by `dt` seconds (what update() does each frame).
    void simulate(float dt);

    void draw(Painter& p, const Affine& world) override;

    // One live particle, in simulation space (read by tests and tools).
    struct Particle {
        Vec2 pos, vel;
        float age = 0, lifetime = 1;
        float size = 1;
        float rotation = 0, rotationSpeed = 0;
        Color color;
        int sprite = -1;
    };
    const Particle* particles() const { return run_.pool.data(); }

protected:
    void onEnable() override;
    void update() override;

private:
    // The running state, which a copy of the object does not share: copies start empty.
    struct Run {
        std::vector<Particle> pool;  // the first `count` are alive
        int count = 0;
        bool emitting = false;
        bool cycleStart = false;  // bursts at the very start of the cycle are still due
        float cycleTime = 0;
        float rateCarry = 0;
        // Sprite textures, looked up again whenever `sprites` changes.
        std::vector<std::string> names;
        std::vector<std::uint32_t> textures;
        std::vector<float> aspects;  // height / width of the picture's canvas
        std::vector<Rect> trims;     // the part of the canvas the texture covers, in fractions
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    };
    void ensureCapacity();
    void resolveSprites();
    void emitSpan(float from, float to, bool includeFrom);
    void spawn();

    Run run_;
};

}  // namespace eng
