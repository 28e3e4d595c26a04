#pragma once
// "For the theme" with the day's wish: the dice's own search (dice::roll) with the wish's needs
// added to each condition it aims at, and the wish's colour, tag or "only" colour kept by the
// items the dice may pick. The tests prove every wish possible with it; in the challenge the dice
// dress for it.
#include <utility>
#include <vector>

#include "game/challenge/Wish.h"
#include "game/dressup/Dice.h"

namespace challenge {

struct WishRoll {
    dice::Roll roll;
    bool metWish = false;  // the look the roll leaves meets the wish (and reaches the target)
};

// `wornNow`: the item (from 1) each category wears before the roll (0: none), which the roll's
// changes then replace. Tries each need of the wish against each condition of `target` a few
// times; the first roll that reaches the target and meets the wish wins. None: what the dice
// alone would roll, with metWish false.
WishRoll rollFor(const Wish& wish, const events::Event& event, const Offer& offer, const std::vector<dice::Slot>& slots,
                 const dice::Clashes& clashes, const dice::Target& target,
                 const std::vector<std::pair<Item, int>>& wornNow = {});

}  // namespace challenge
