#pragma once
// The boutique's "new this week" rack: a few items picked from the catalogue by the date of the
// week's Monday (local time), so every player sees the same rack all week and a new one from
// the next Monday on, whatever the game's random seed.
#include <vector>

#include "game/boutique/Catalogue.h"
#include "game/state/DailyClock.h"

namespace boutique {

inline constexpr int kWeekRackSize = 8;

// The local date of the Monday that starts the week of `t`, as yyyymmdd.
int weekOf(daily::TimePoint t);
// The week's items (garments and accessories, never a palette), in the rack's order.
std::vector<const Entry*> weekRack(const Catalogue& c, daily::TimePoint t, int count = kWeekRackSize);

}  // namespace boutique
