#pragma once
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Routine.h"

namespace ads {

// The wait before load attempt n + 1 after n failures in a row: 2^n seconds, with no bound.
// The exponent is held below the double's limit and the counter saturates, so neither can
// overflow however long the failures go on (2^1023 s is forever in practice).
inline double RetryWaitSeconds(int failures) { return std::ldexp(1.0, std::clamp(failures, 0, 1023)); }
inline int NextFailureCount(int failures) { return failures < INT_MAX ? failures + 1 : failures; }

// Waits `seconds` of real time in steps a float can hold.
inline eng::Routine WaitRealLong(double seconds) {
    while (seconds > 0) {
        double step = std::min(seconds, 1.0e6);
        co_await eng::WaitRealSeconds{float(step)};
        seconds -= step;
    }
}

}  // namespace ads
