#pragma once
// The computer opponent's outfit for a match: drawn at random from the same picture arrays the
// player dresses from, by the event's steps in the events table, with the last pictures of some
// arrays never chosen and some slots showing another category than their name says (a tie on
// the scarf slot, capes on the wings slot). The plan is pure data; the match puts it on the
// opponent's slots.
#include <string>
#include <vector>

#include "game/rules/MatchRules.h"
#include "game/state/Events.h"

class WardrobeRoom;

namespace multi {

using Slot = events::OpponentSlot;

struct Pick {
    using How = events::PickHow;
    Slot slot;
    std::string picture;
    How how = How::SetAndShow;
    // Where the picture came from, for checks: index into the array, and the array's length.
    int index = -1;
    int of = 0;
};

// Draws the opponent's outfit for the event, in the order the game draws it.
std::vector<Pick> planOpponent(rules::Event e, const WardrobeRoom& wardrobe);
// Draws an outfit by any steps (the event's come from the events table).
std::vector<Pick> planOpponent(events::OpponentPlan steps, const WardrobeRoom& wardrobe);

}  // namespace multi
