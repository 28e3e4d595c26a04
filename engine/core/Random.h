#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one random source of the game. draw(a, b) is an integer in [a, b); range(a, b) is a
// real number with both ends included. A seed makes a run repeat exactly.
class Random {
public:
    static void seed(std::uint64_t s);
    static int draw(int a, int b);
    static float range(float a, float b);
    static std::mt19937_64& engine();
};

}  // namespace eng
