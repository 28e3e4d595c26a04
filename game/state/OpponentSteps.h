#pragma once
// How the match's opponent is dressed: the steps that draw its pictures, slot by slot.

namespace events {

// The opponent's objects ("Other" + the name), each showing one picture.
enum class OpponentSlot {
    Character, Dress, Tights, Wings, Shoes, Jacket, Scarf, Glasses, Neclace, Earings, Braclet, Bag, Crown,
    Bouquet, SkinTone, BlushOn, EyeShade, Lips, Wigs, RightHand, LeftHand
};
// How a drawn picture reaches its slot.
enum class PickHow {
    SetAndShow,    // the picture on the slot's image, and the slot shown
    PictureOnly,   // the picture on the slot's image; shown or hidden as it was
    BothChildren,  // the same picture on the slot's children 0 and 1, and the slot shown
    ShowOnly,      // the slot shown, its picture untouched
};
// One step of dressing the opponent: a picture drawn from a wardrobe list for a slot, or
// (without a list) the slot only shown.
struct OpponentStep {
    OpponentSlot slot;
    const char* array;  // the wardrobe list ("DressesAssign"); nullptr: the slot is only shown
    bool fromFirst;     // draw from the first `bound` pictures; otherwise never from the last `bound`
    int bound;
    PickHow how;
    bool hands;  // the hands follow the drawn skin tone
};

// The steps that dress the opponent of the event's match, in draw order.
struct OpponentPlan {
    const OpponentStep* first;
    int count;
    constexpr const OpponentStep* begin() const { return first; }
    constexpr const OpponentStep* end() const { return first + count; }
};

}  // namespace events
