/*
 * Reads and rewrites one stored integer; additions are clamped, and a refused spend writes
 * nothing.
 */
#include "game/state/Coins.h"

#include <algorithm>
#include <limits>

#include "engine/core/Prefs.h"
#include "game/state/Keys.h"

namespace coins {

int balance() { return eng::Prefs::getInt(keys::TotalCoins); }

int sum(int balance, std::int64_t amount) {
    // Widened to 64 bits before adding, so 2147483647 + 5 reaches the clamp as 2147483652 instead
    // of overflowing an int.
    std::int64_t v = std::int64_t(balance) + amount;
    return int(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

int add(int amount) {
    int now = sum(balance(), amount);
    eng::Prefs::setInt(keys::TotalCoins, now);
    return now;
}

bool spend(int amount) {
    if (amount < 0 || balance() < amount) return false;
    eng::Prefs::setInt(keys::TotalCoins, balance() - amount);
    return true;
}

}  // namespace coins
