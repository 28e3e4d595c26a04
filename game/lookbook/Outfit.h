#pragma once
// A look as it is kept (autosave, lookbook) and passed on (share codes): the item of every
// category, which worn items a later one covers, and the background. Items are named by their
// pictures in the kept form, so a wardrobe that gains or loses items never mixes them up.
#include <array>
#include <string>
#include <vector>

#include "game/stage/WardrobeRoom.h"

class DressUp;

namespace lookbook {

struct Outfit {
    std::array<int, kItemCount> items{};      // item number from 1, 0: none
    std::array<bool, kItemCount> covered{};   // worn, but its layer is hidden under another
    int background = 0;                       // 0: the event's own
    bool empty() const;
    bool operator==(const Outfit&) const = default;
};

// The wardrobe of one event as looks see it: how many items each category offers (0: none;
// tops and ties share pictures, but an event offers one or the other), and their pictures.
struct Shape {
    int event = 0;  // 1..8, 0: the challenge
    std::string scene, title;  // the event's scene and its title
    std::array<int, kItemCount> counts{};
    std::array<std::vector<std::string>, kItemCount> pictures;
    bool offers(Item i) const { return counts[std::size_t(i)] > 0; }
};

// What the scene shows now.
Outfit outfitOf(const DressUp& d, const Shape& shape);
// Puts `o` on the character as ONE undo step, quietly (no sound or face per item), starting
// from `bare`, the look as the scene started.
void wear(DressUp& d, const LookState& bare, const Outfit& o);

// The kept form: "bg=3;DressChange=College/Dresses/2;TopChange=College/Tops/1!" ("!": covered).
std::string toText(const Shape& shape, const Outfit& o);
struct Parsed {
    Outfit outfit;
    bool ok = false;                   // false: not a kept look at all (a corrupt row)
    std::vector<std::string> missing;  // pictures the wardrobe no longer has (left off)
};
Parsed fromText(const Shape& shape, const std::string& text);

}  // namespace lookbook
