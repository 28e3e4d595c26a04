#pragma once
// The computer opponent's outfit for a match: drawn at random from the same picture arrays the
// player dresses from, event by event, with the last pictures of some arrays never chosen and
// some slots showing another category than their name says (a tie on the scarf slot, capes on
// the wings slot). The plan is pure data; the match puts it on the opponent's slots.
#include <string>
#include <vector>

#include "game/multiplayer/MatchRules.h"

class WardrobeRoom;

namespace multi {

enum class Slot {
    Character, Dress, Tights, Wings, Shoes, Jacket, Scarf, Glasses, Neclace, Earings, Braclet, Bag, Crown,
    Bouquet, SkinTone, BlushOn, EyeShade, Lips, Wigs, RightHand, LeftHand
};

struct Pick {
    enum class How {
        SetAndShow,    // the picture on the slot's image, and the slot shown
        PictureOnly,   // the picture on the slot's image; shown or hidden as it was
        BothChildren,  // the same picture on the slot's children 0 and 1, and the slot shown
        ShowOnly,      // the slot shown, its picture untouched
    };
    Slot slot;
    std::string picture;
    How how = How::SetAndShow;
    // Where the picture came from, for checks: index into the array, and the array's length.
    int index = -1;
    int of = 0;
};

// Draws the opponent's outfit for the event, in the order the game draws it.
std::vector<Pick> planOpponent(Event e, const WardrobeRoom& wardrobe);

}  // namespace multi
