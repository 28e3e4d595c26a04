#include "game/boutique/WeekRack.h"

#include <cstdint>
#include <utility>

namespace boutique {

int weekOf(daily::TimePoint t) {
    std::tm d = daily::LocalFields(t);
    // Back to Monday at noon, so that a daylight-saving change in between cannot move the date.
    int back = (d.tm_wday + 6) % 7;
    daily::TimePoint monday =
        daily::LocalMoment(d.tm_year + 1900, d.tm_mon + 1, d.tm_mday - back, 12, 0, 0);
    std::tm m = daily::LocalFields(monday);
    return (m.tm_year + 1900) * 10000 + (m.tm_mon + 1) * 100 + m.tm_mday;
}

std::vector<const Entry*> weekRack(const Catalogue& c, daily::TimePoint t, int count) {
    std::vector<const Entry*> pool;
    for (const Entry& e : c.entries)
        if (!e.isPalette()) pool.push_back(&e);
    // A generator of its own (splitmix64) seeded by the week: the game's random source is seeded
    // per run and must not decide what every player sees.
    std::uint64_t state = std::uint64_t(weekOf(t)) * 0x9E3779B97F4A7C15ull;
    auto next = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    std::vector<const Entry*> out;
    for (int i = 0; i < count && !pool.empty(); ++i) {
        std::size_t pick = std::size_t(next() % pool.size());
        out.push_back(pool[pick]);
        pool.erase(pool.begin() + std::ptrdiff_t(pick));
    }
    return out;
}

}  // namespace boutique
