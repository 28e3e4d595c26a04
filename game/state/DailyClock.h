#pragma once
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The game's idea of time: the device's wall clock, which tests replace to move it by hours and
// days (the daily gift counts by it, photos are named after it), and the round-trip text of a moment ("2026-12-24T14:05:00.0000000+01:00"),
// which carries the local offset so a moment stored in another zone, or before a daylight-saving
// change, still compares right.
namespace daily {

using Clock = std::chrono::system_clock;
using TimePoint = Clock::time_point;

// The time source; by default the system clock.
std::function<TimePoint()>& TimeSource();
TimePoint Now();

// A moment as the device's local time shows it, and the moment a local date and time names (the
// device's zone, daylight saving as it applies then).
std::tm LocalFields(TimePoint t);
TimePoint LocalMoment(int year, int month, int day, int hour, int minute, int second);

std::string FormatRoundTrip(TimePoint t);
// Reads what FormatRoundTrip writes, with or without fraction; "Z" or an offset, or none (local
// time). Nothing when the text is no moment.
std::optional<TimePoint> ParseRoundTrip(std::string_view text);

// "{0:D2}:{1:D2}:{2:D2}" of a time span; a span of a day or more shows its whole hours (30:00:00),
// a negative one shows 00:00:00.
std::string FormatSpan(Clock::duration d);

}  // namespace daily
