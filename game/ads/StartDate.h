#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The stored form of "StartDate": a signed 64-bit decimal of 100-nanosecond ticks since
// 0001-01-01 00:00:00 UTC with the top bit set to mark a local time (so it reads negative).
// Reading clears the two top bits to get the UTC ticks back. Other platforms' builds of the
// game read and write the same text, so the form must not change.
namespace start_date {

std::string Encode(std::chrono::system_clock::time_point t);
// Nothing when the text is not such a number.
std::optional<std::chrono::system_clock::time_point> Decode(std::string_view text);
// Days from `from` to `to`, with the fraction.
double DaysBetween(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to);

}  // namespace start_date
