#pragma once
// What the judges want, in the event's own words: a garment group as the event's wardrobe calls
// it ("a tutu" where the unicorn event's skirts are tutus), a choice of garments worn together,
// one group of choices. The task card (drawn from the same words by tools/artgen/taskcards.py,
// which also writes them into the events table), the failure card and the judges' card all say
// it this way, so they name the same garments.
#include <cstdint>
#include <string>

#include "game/state/Events.h"

namespace rules {

// "a tutu": what `event` calls the garment group `bit` (one events::Wear bit). Without an event,
// or for a group its wardrobe does not have, the plain word ("a skirt").
std::string garmentWord(const events::Event* event, std::uint32_t bit);
// Whether the event's wardrobe has every garment of the choice (any wardrobe, without an event),
// and whether it can dress a step of a rule (each of its groups has a choice it offers).
bool offers(const events::Event* event, std::uint32_t choice);
bool dressable(const events::Event* event, const events::Condition& when);
// "a dress with a tutu": the garments of one choice, worn together.
std::string choiceWords(const events::Event* event, std::uint32_t choice);
// "a top or a tutu", "a dress, a gown or a top": one of the group's choices, of those the event's
// wardrobe offers (all of them when it offers none). Choices of several garments are set apart
// with commas ("a dress with a tutu, or jeans").
std::string groupWords(const events::Event* event, const events::Group& group);

}  // namespace rules
