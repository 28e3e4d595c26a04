#pragma once
#include <optional>
#include <string_view>

namespace eng {

// Standard easing curves (Penner's equations): each maps progress t in [0, 1] to a value that
// starts at 0 and ends at 1; out-back and out-elastic overshoot on the way.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, InBack, OutBack, OutBounce, OutElastic };

float ease(Ease curve, float t);
std::optional<Ease> easeByName(std::string_view name);  // "linear", "out-back", …

}  // namespace eng
