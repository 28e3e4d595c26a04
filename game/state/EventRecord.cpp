/*
 * Turns an event's stored numbers into what its card can show. Each read goes through one range
 * check that logs a bad value and yields nothing, and the callers then choose the fallback. In
 * free play the count is checked first, since the best score and its medal matter only once there
 * is a play.
 */
#include "game/state/EventRecord.h"

#include <climits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace events {
namespace {

// The stored whole number under `key` when it lies in [lo, hi]; a missing key reads 0. Anything
// else is logged, saying what `shows` instead, and reads nullopt.
std::optional<int> stored(const char* key, int lo, int hi, const char* card, const char* shows) {
    if (!eng::Prefs::hasKey(key)) return 0;
    constexpr int kNotWhole = INT_MIN;
    const int v = eng::Prefs::getInt(key, kNotWhole);
    std::string why;
    // A value read as INT_MIN under one default and as 0 under the other is just the defaults
    // coming back; a stored INT_MIN reads the same twice and goes on to the range check.
    if (v == kNotWhole && eng::Prefs::getInt(key, 0) == 0)
        why = "is not a whole number";
    else if (v < lo || v > hi)
        why = "holds " + std::to_string(v) + ", outside " + std::to_string(lo) + " to " + std::to_string(hi);
    else
        return v;
    eng::Log::line(std::string("event card ") + card + ": stored " + key + " " + why + "; the card shows " + shows);
    return std::nullopt;
}

}  // namespace

Medal medalFor(int bestScore) {
    const ScoreRange high = styleScores(LookClass::High), medium = styleScores(LookClass::Medium);
    if (bestScore == high.hi) return Medal::Gold;
    if (bestScore >= high.lo && bestScore < high.hi) return Medal::Silver;
    // Scores between the classes earn nothing: 4 to 6 is bronze, 8 silver and 9 gold, so 7 falls
    // through to None.
    if (bestScore >= medium.lo && bestScore <= medium.hi) return Medal::Bronze;
    return Medal::None;
}

const char* medalName(Medal m) {
    switch (m) {
        case Medal::Bronze: return "Bronze";
        case Medal::Silver: return "Silver";
        case Medal::Gold: return "Gold";
        case Medal::None: break;
    }
    return "";
}

FreeRecord freeRecord(const Event& e) {
    FreeRecord r;
    const std::optional<int> played = stored(e.levelPlayed, 0, INT_MAX, e.scene, "it as never played");
    if (!played || *played == 0) return r;
    r.played = *played;
    if (std::optional<int> best = stored(e.bestScore, 0, styleScores(LookClass::High).hi, e.scene, "no score"))
        r.best = *best;
    r.medal = medalFor(r.best);
    return r;
}

MatchRecord matchRecord(const Event& e) {
    MatchRecord r;
    r.played = stored(e.multiPlayed, 0, INT_MAX, e.multiScene, "no matches").value_or(0);
    r.won = stored(e.multiWon, 0, INT_MAX, e.multiScene, "no wins").value_or(0);
    if (r.won > r.played) {
        eng::Log::line(std::string("event card ") + e.multiScene + ": stored " + e.multiWon + " holds " +
                       std::to_string(r.won) + " wins of " + std::to_string(r.played) + " matches; the card shows " +
                       std::to_string(r.played));
        // 5 wins of 3 matches become 3; a rejected match count is 0, so it takes the wins to 0
        // too.
        r.won = r.played;
    }
    return r;
}

}  // namespace events
