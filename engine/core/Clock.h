#pragma once
#include <cstdint>

namespace eng {

// Which clock a wait, tween or delayed call runs on.
enum class ClockKind { Game, Real };

// Game time is real time times the time scale; a time scale of 0 stops it.
struct Clock {
    float timeScale = 1.0f;
    double time = 0;          // game time since start
    double realTime = 0;      // real time since start
    float deltaTime = 0;      // game time of this frame
    float realDeltaTime = 0;  // real time of this frame
    std::uint64_t frameCount = 0;

    void advance(float realDt) {
        realDeltaTime = realDt;
        deltaTime = realDt * timeScale;
        realTime += realDt;
        time += deltaTime;
        ++frameCount;
    }
    double now(ClockKind k) const { return k == ClockKind::Game ? time : realTime; }
};

}  // namespace eng
