#pragma once
// The dice of the dressing room, as a plan over the event's categories: which unlocked ones to
// fill, with which items, and in which order, so that no item the roll puts on is hidden by
// another (the clash rules of WardrobeRoom::hiddenBy) and no locked item is touched or hidden.
// Pure over its inputs and the game's one random source, so a seeded run repeats its rolls.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/stage/WardrobeRoom.h"
#include "game/state/Events.h"

namespace dice {

// One category tab of the event.
struct Slot {
    Item item = Item::Dress;
    int count = 0;          // its items are numbered 1 to count
    std::vector<int> fits;  // the items whose art fits the event (from the wardrobe's tags); empty: all
    bool locked = false;    // kept as it is
    bool worn = false;      // its flag is up (bouquets: its layer shows)
    bool shown = false;     // its layer shows
};

enum class Mode {
    Surprise,  // a random set of categories, any items
    Theme,     // exactly the categories the event's rule wants for its best class, items that fit
};

// One step of the roll: item `num` put on, or the category taken off (num 0).
struct Change {
    Item item = Item::Dress;
    int num = 0;
    friend bool operator==(const Change&, const Change&) = default;
};

struct Roll {
    bool allLocked = false;  // nothing may change: the roll changes nothing
    std::vector<Change> changes;  // take-offs first, then items in an order that hides none of them
    bool reachesTarget = false;   // Theme: the look holds the target afterwards
};

// What "For the theme" aims at: any one of these conditions (the rule's high steps, or a match's
// certain win).
using Target = std::vector<const events::Condition*>;
// The target of a scene: a match wants everything that makes a win certain; a single-player
// event the conditions of its rule's high class; the challenge has none (empty).
Target targetOf(std::string_view scene);

// Who hides whom in a scene: hides[a] lists the slots (by index) that putting on slot a hides.
using Clashes = std::vector<std::vector<int>>;
Clashes clashesOf(const std::vector<Slot>& slots, std::string_view scene);

Roll roll(Mode mode, const std::vector<Slot>& slots, const Clashes& clashes, const Target& target);

// The events::Wear groups the slots wear (after a roll, or now).
std::uint32_t wornOf(const std::vector<Slot>& slots);

}  // namespace dice
