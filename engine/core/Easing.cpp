/*
 * Turns linear progress into eased progress, clamped to 0..1 on the way in, and finds curves by
 * their text names.
 */
#include "engine/core/Easing.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness; each branch shifts t to its own arc's lowest point before
// squaring. For t = 0.5 the second applies: t becomes about -0.0455, giving 0.0156 + 0.75 =
// 0.7656.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
}  // namespace

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        // u runs from -1 to 0. At t = 0.5 the result is 1 - 0.338 + 0.425, about 1.088, so callers
        // must accept values above 1.
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::OutBounce: return outBounce(t);
        case Ease::OutElastic: {
            // The ends are returned exactly; the formula would leave t = 1 at about 1.0005.
            if (t == 0 || t == 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        }
    }
    return t;
}

std::optional<Ease> easeByName(std::string_view n) {
    struct Named {
        std::string_view name;
        Ease e;
    };
    static constexpr Named names[] = {
        {"linear", Ease::Linear},       {"in-quad", Ease::InQuad},       {"out-quad", Ease::OutQuad},
        {"in-out-quad", Ease::InOutQuad}, {"in-sine", Ease::InSine},     {"out-sine", Ease::OutSine},
        {"in-out-sine", Ease::InOutSine}, {"in-back", Ease::InBack},     {"out-back", Ease::OutBack},
        {"out-bounce", Ease::OutBounce},  {"out-elastic", Ease::OutElastic},
    };
    // The match is exact, including case.
    for (auto& x : names)
        if (x.name == n) return x.e;
    return std::nullopt;
}

}  // namespace eng
