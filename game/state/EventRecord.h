#pragma once
// What the player has done in one event, as its selection card and the profile show it: read
// from the event's stored keys each time it is asked for, checked, never written.
#include "game/state/Events.h"

namespace events {

// A free-mode best score earns a medal by its class: bronze for a medium look's score, silver
// for a high look's lower score, gold for the top one.
enum class Medal { None, Bronze, Silver, Gold };
Medal medalFor(int bestScore);
// "Bronze", "Silver", "Gold"; "" for none. The medal pictures are "medals/" and this name.
const char* medalName(Medal m);

struct FreeRecord {
    int played = 0;  // successful plays
    int best = 0;    // the kept best style score; 0 when there is none to show
    Medal medal = Medal::None;
    bool fresh() const { return played == 0; }
};
struct MatchRecord {
    int played = 0, won = 0;
    bool fresh() const { return played == 0; }
};

// A stored value that is not a whole number or is out of its range is logged with its cause
// and read as never played (a bad count) or as no score (a bad best score).
FreeRecord freeRecord(const Event& e);
// A bad count reads as none; more wins than matches read as a win in every match.
MatchRecord matchRecord(const Event& e);

}  // namespace events
