#pragma once
// The rules of a multiplayer match, from the one table of the events: which scenes are matches
// (whole names), when a look counts as dressed, what a look must wear to win for certain, and
// the draws that follow the verdict. Pure functions over the outfit flags, so the rules can be
// checked as tables.
#include <cstdint>
#include <string_view>

#include "game/state/Keys.h"

namespace rules {

// In event order, the same as keys::kEvents.
enum class Event { HighSchoolDress, HighSchoolCasual, PromNight, College, Beach, FairyDress, Unicorn, Shopping };

// What the player wears: only whether a category is worn counts, never the item.
struct Look {
    bool dress = false, top = false, skirt = false, jeans = false, shoes = false, necklace = false,
         bracelet = false, earrings = false, bag = false, crown = false, wings = false, stick = false,
         jacket = false, hoodie = false, glasses = false;
    bool skin = false, blush = false, lips = false, eyeShade = false, wig = false;

    bool fullMakeUp() const { return skin && blush && lips && eyeShade && wig; }
    std::uint32_t worn() const;
};

struct MatchEvent {
    Event event;
    const keys::EventKeys* keys;  // multiScene, multiBestScore, multiPlayed, the match rules
};

// The match of a scene named exactly like one of the eight "Multi-" scenes; nullptr otherwise.
const MatchEvent* matchFor(std::string_view sceneName);
const MatchEvent& matchOf(Event e);

// A look the judges accept at all: without it the hand-in is refused.
bool dressed(Event e, const Look& l);
// A look that wears everything the event asks for (and full make-up) always wins.
bool wearsAll(Event e, const Look& l);

// Any other dressed look wins with probability 7/9.
bool chanceWin();
inline constexpr int kChanceNumerator = 7, kChanceDenominator = 9;

// Scores drawn to match the verdict: the winner always has the higher score.
struct Scores {
    int mine = 0, other = 0;
};
Scores drawScores(bool playerWins);

// Coins of a finished match, won or lost: a multiple of 3 from 45 to 87.
int drawMatchCoins();

// How long the opponent dresses: 40 to 59 seconds.
int drawOpponentTime();
// An opponent with more than kHurryAbove seconds left when the player hands in early hurries:
// 3 to 5 seconds are left.
inline constexpr int kHurryAbove = 6;
int drawHurry();

}  // namespace rules
