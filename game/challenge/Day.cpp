#include "game/challenge/Day.h"

#include <array>
#include <chrono>
#include <cstdint>

namespace challenge {

namespace {

using namespace std::chrono;

// A well-mixed number of a date and a purpose: the same on every machine.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

constexpr int kEvents = events::kEventCount;

// The order of the events in the block of eight days `block`, before its first day is mended.
std::array<int, kEvents> rawOrder(long long block) {
    std::array<int, kEvents> order{};
    for (int i = 0; i < kEvents; ++i) order[std::size_t(i)] = i;
    std::uint64_t h = mix(std::uint64_t(block) ^ 0x636f6c6f7572ull);
    for (int i = kEvents - 1; i > 0; --i) {
        h = mix(h);
        std::swap(order[std::size_t(i)], order[std::size_t(h % std::uint64_t(i + 1))]);
    }
    return order;
}

long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int eventOfDay(int day) {
    const long long block = floorDiv(day, kEvents);
    const int at = int(day - block * kEvents);
    std::array<int, kEvents> order = rawOrder(block);
    // A block's first day never repeats the day before it (the last of the block before, whose
    // last place no mending touches).
    if (order[0] == rawOrder(block - 1)[kEvents - 1]) std::swap(order[0], order[1]);
    return order[std::size_t(at)];
}

}  // namespace

int dayOf(daily::TimePoint t) {
    const std::tm local = daily::LocalFields(t);
    const year_month_day date{year{local.tm_year + 1900}, month{unsigned(local.tm_mon + 1)}, std::chrono::day{unsigned(local.tm_mday)}};
    return int(sys_days(date).time_since_epoch().count());
}

int dateKey(int day) {
    const year_month_day date{sys_days(days(day))};
    return int(date.year()) * 10000 + int(unsigned(date.month())) * 100 + int(unsigned(date.day()));
}

std::optional<int> dayOfKey(long long key) {
    if (key < 10000101 || key > 99991231) return std::nullopt;
    const year_month_day date{year{int(key / 10000)}, month{unsigned(key / 100 % 100)}, std::chrono::day{unsigned(key % 100)}};
    if (!date.ok()) return std::nullopt;
    return int(sys_days(date).time_since_epoch().count());
}

daily::TimePoint endOfDay(daily::TimePoint t) {
    const std::tm local = daily::LocalFields(t);
    return daily::LocalMoment(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday + 1, 0, 0, 0);
}

Today challengeOf(int day, const Catalogue& catalogue) {
    Today t;
    t.day = day;
    t.event = &events::kEvents[eventOfDay(day)];
    std::vector<const Wish*> fitting;
    for (const Wish& w : catalogue.wishes)
        if (w.comesWith(*t.event)) fitting.push_back(&w);
    if (!fitting.empty()) t.wish = fitting[mix(std::uint64_t(std::int64_t(day)) ^ 0x77697368ull) % fitting.size()];
    return t;
}

}  // namespace challenge
