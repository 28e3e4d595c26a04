/*
 * Converts a clock time to the stored decimal text and back, and measures the days between two
 * times. Decode undoes Encode by masking the flag bits and subtracting the same epoch offset.
 */
#include "game/ads/StartDate.h"

#include <charconv>
#include <cstdint>

namespace start_date {
namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochTicks = 621355968000000000LL;
constexpr std::uint64_t kLocalBit = 0x8000000000000000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
}  // namespace

std::string Encode(std::chrono::system_clock::time_point t) {
    std::int64_t ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count() + kEpochTicks;
    // The top bit is the sign bit, so 1970-01-01 is stored as -8602016068854775808.
    auto stored = std::int64_t(std::uint64_t(ticks) | kLocalBit);
    return std::to_string(stored);
}

std::optional<std::chrono::system_clock::time_point> Decode(std::string_view text) {
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check rejects trailing characters: the whole text must be one number.
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    auto ticks = std::int64_t(std::uint64_t(v) & kTicksMask) - kEpochTicks;
    // A clock counts in nanoseconds from 1970, which holds about ±292 years; a date outside
    // that cannot be the first start of this game.
    constexpr std::int64_t kRange = 90000000000000000LL;
    // The limit is 9e9 seconds, about 285 years either side of 1970, so the conversion to
    // nanoseconds below cannot overflow.
    if (ticks > kRange || ticks < -kRange) return std::nullopt;
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        Ticks(ticks)));
}

double DaysBetween(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to) {
    return std::chrono::duration<double, std::ratio<86400>>(to - from).count();
}

}  // namespace start_date
