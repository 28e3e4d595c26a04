#pragma once
// What the judges of a dress-up scene want, as the checklist beside the wardrobe shows it: the
// garment groups of the best class, each with whether the look holds it now. Everything is read
// from the rule that judges the look (the class steps of the events table in a free-mode event,
// the match's "wins for certain" condition in a "Multi-" twin) and worded by the judges' card, so
// a tick can never disagree with the score, the verdict or the card.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/Events.h"

namespace checklist {

enum class Kind {
    Style,      // a free-mode event: the groups of its best class
    Match,      // a "Multi-" twin: what a look must wear to win for certain
    Challenge,  // the challenge scene, whose judges fail every look: no ticks
};

// One line of the checklist: the groups it stands for hold together or not at all. A line is
// one group of the rule, except that a match's five make-up garments share one ("full make-up").
struct Row {
    std::string words;  // in the event's own words: "a gown", "an accessory", "make-up"
    std::vector<events::Group> groups;
    bool met = false;
};

struct Wishes {
    Kind kind = Kind::Challenge;
    std::string title;  // "Judges want"
    std::string note;   // the challenge's line; empty elsewhere
    std::vector<Row> rows;
    // Of the best class's ways to dress (a dress or a top, …), the one the rows show; -1: none.
    int step = -1;
    bool allMet() const;
    int metCount() const;
};

// The checklist of the scene `scene` (an event, its "Multi-" twin or any other scene: the
// challenge) for a look wearing the events::Wear groups `worn`. Where the best class can be
// reached more than one way, the rows show the way the look is nearest to: the fewest groups
// lacking, then the most held, then the first in the rule.
Wishes wishesFor(std::string_view scene, std::uint32_t worn);

}  // namespace checklist
