#pragma once
// Which challenge a day has: a local calendar day (midnight to midnight on the game's clock,
// daily::Now) picks one of the eight events and one of the wishes that come with it, by the date
// alone, so every player sees the same challenge that day and a run repeats it whatever its seed.
#include <optional>

#include "game/challenge/Wish.h"
#include "game/state/DailyClock.h"

namespace challenge {

// The local calendar day of a moment, counted in days from 1 January 1970.
int dayOf(daily::TimePoint t);
// 20270105 for 5 January 2027, the form the store keeps; and back (nothing for no such date).
int dateKey(int day);
std::optional<int> dayOfKey(long long key);
// The local midnight that ends the day of `t`.
daily::TimePoint endOfDay(daily::TimePoint t);

struct Today {
    int day = 0;
    const events::Event* event = nullptr;
    const Wish* wish = nullptr;  // nullptr only for a catalogue without a wish for the event
};
// The challenge of a day. Every run of eight days holds each event once, and two days in a row
// never have the same event.
Today challengeOf(int day, const Catalogue& catalogue);

}  // namespace challenge
