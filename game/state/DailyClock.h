#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The daily gift's idea of time: the device's wall clock, which tests replace to move it by
// hours and days, and the round-trip text of a moment ("2026-12-24T14:05:00.0000000+01:00"),
// which carries the local offset so a moment stored in another zone, or before a daylight-saving
// change, still compares right.
namespace daily {

using Clock = std::chrono::system_clock;
using TimePoint = Clock::time_point;

// The time source; by default the system clock.
std::function<TimePoint()>& TimeSource();
TimePoint Now();

std::string FormatRoundTrip(TimePoint t);
// Reads what FormatRoundTrip writes, with or without fraction; "Z" or an offset, or none (local
// time). Nothing when the text is no moment.
std::optional<TimePoint> ParseRoundTrip(std::string_view text);

// "{0:D2}:{1:D2}:{2:D2}" of a time span; a span of a day or more shows its whole hours (30:00:00),
// a negative one shows 00:00:00.
std::string FormatSpan(Clock::duration d);

}  // namespace daily
