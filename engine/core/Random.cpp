#include "engine/core/Random.h"

#include <cmath>

namespace eng {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}

void Random::seed(std::uint64_t s) { engine().seed(s); }

int Random::draw(int a, int b) {
    if (b <= a) return a;  // an empty range yields its lower bound
    std::uniform_int_distribution<int> dist(a, b - 1);
    return dist(engine());
}

float Random::range(float a, float b) {
    if (b < a) std::swap(a, b);
    // Draw on a fine integer grid so that both ends can come up.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> dist(0, kSteps);
    return a + (b - a) * (float(dist(engine())) / float(kSteps));
}

}  // namespace eng
