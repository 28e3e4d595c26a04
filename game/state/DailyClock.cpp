/*
 * Turns moments into local calendar fields and text, and text back into moments. Now() asks a
 * replaceable function held in a single static, while formatting and parsing work from what they
 * are given and the device's time zone. Formatting splits a moment into whole seconds and a
 * fraction of seven digits. Parsing rebuilds both parts, turns the date into UTC seconds by one of
 * three routes, and adds the fraction last.
 */
#include "game/state/DailyClock.h"

#include <cstdio>
#include <ctime>

namespace daily {

std::function<TimePoint()>& TimeSource() {
    // Built on the first call and handed out by reference, so assigning to the result changes what
    // later calls of Now() return.
    static std::function<TimePoint()> source = [] { return Clock::now(); };
    return source;
}

TimePoint Now() { return TimeSource()(); }

std::tm LocalFields(TimePoint t) {
    // Rounds down, not towards zero, so a moment half a second before 1970 falls in second -1.
    std::time_t tt = Clock::to_time_t(std::chrono::floor<std::chrono::seconds>(t));
    std::tm local{};
    localtime_r(&tt, &local);
    return local;
}

namespace {

// A calendar date and time of day as the C library takes it (no zone yet).
std::tm Fields(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return tm;
}

}  // namespace

TimePoint LocalMoment(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm = Fields(year, month, day, hour, minute, second);
    tm.tm_isdst = -1;  // whatever daylight saving the zone has then
    return Clock::from_time_t(std::mktime(&tm));
}

std::string FormatRoundTrip(TimePoint t) {
    using namespace std::chrono;
    // Rounding down keeps the fraction between 0 and 9999999 even before 1970, so it never prints
    // a sign of its own.
    auto secs = floor<seconds>(t);
    long long ticks = duration_cast<duration<long long, std::ratio<1, 10000000>>>(t - secs).count();
    std::tm local = LocalFields(secs);
    long off = local.tm_gmtoff / 60;
    char sign = off < 0 ? '-' : '+';
    // The sign is printed on its own, so the minutes must be positive here: -210 becomes '-' with
    // 03:30.
    if (off < 0) off = -off;
    char buf[128];  // room for any value the fields can hold, so nothing is ever cut
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02ld:%02ld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ticks, sign, off / 60,
                  off % 60);
    return buf;
}

namespace {

bool Digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
    if (at + n > s.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<TimePoint> ParseRoundTrip(std::string_view s) {
    int Y, M, D, h, m, sec;
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != ' ') || s[13] != ':' ||
        s[16] != ':')
        return std::nullopt;
    if (!Digits(s, 0, 4, Y) || !Digits(s, 5, 2, M) || !Digits(s, 8, 2, D) || !Digits(s, 11, 2, h) ||
        !Digits(s, 14, 2, m) || !Digits(s, 17, 2, sec))
        return std::nullopt;
    if (M < 1 || M > 12 || D < 1 || D > 31 || h > 23 || m > 59 || sec > 60) return std::nullopt;
    std::size_t i = 19;
    long long ticks = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        int n = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // Digits past the seventh are read over but dropped.
            if (n < 7) ticks = ticks * 10 + (s[i] - '0'), ++n;
            ++i;
        }
        if (n == 0) return std::nullopt;
        // Pads a short fraction to seven places: ".5" gives 5, then 5000000 ticks, which is half a
        // second.
        for (; n < 7; ++n) ticks *= 10;
    }
    std::tm tm = Fields(Y, M, D, h, m, sec);
    std::time_t base;
    if (i == s.size()) {
        base = Clock::to_time_t(LocalMoment(Y, M, D, h, m, sec));  // no offset: the device's local time
    } else if (s[i] == 'Z' && i + 1 == s.size()) {
        base = timegm(&tm);
    } else if ((s[i] == '+' || s[i] == '-') && s.size() == i + 6 && s[i + 3] == ':') {
        int oh, om;
        if (!Digits(s, i + 1, 2, oh) || !Digits(s, i + 4, 2, om) || oh > 14 || om > 59) return std::nullopt;
        long off = (oh * 60L + om) * 60L;
        // A zone ahead of UTC shows a later clock, so its offset is taken away: 14:05 at +01:00 is
        // 13:05 UTC.
        base = timegm(&tm) - (s[i] == '-' ? -off : off);
    } else {
        return std::nullopt;
    }
    return Clock::from_time_t(base) +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<long long, std::ratio<1, 10000000>>(ticks));
}

std::string FormatSpan(Clock::duration d) {
    using namespace std::chrono;
    long long total = d.count() <= 0 ? 0 : duration_cast<seconds>(d).count();
    char buf[32];
    // 90061 seconds print as 25:01:01; the hours alone may grow past two digits.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return buf;
}

}  // namespace daily
