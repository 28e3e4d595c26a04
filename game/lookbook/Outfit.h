#pragma once
// A look as it is kept (autosave, lookbook) and passed on (share codes): the item of every
// category (a seed item by number, or a boutique item by its id), the colour it is worn in, which
// worn items a later one covers, and the background. Items are named by their pictures in the
// kept form, so a wardrobe that gains or loses items never mixes them up.
#include <array>
#include <string>
#include <vector>

#include "game/stage/WardrobeRoom.h"

class DressUp;

namespace lookbook {

struct Outfit {
    std::array<int, kItemCount> items{};      // item number from 1, 0: none
    std::array<bool, kItemCount> covered{};   // worn, but its layer is hidden under another
    // The boutique item worn in the category (its id in boutique.json), empty: a seed item or
    // none. When set it wins over `items`.
    std::array<std::string, kItemCount> boutique{};
    // The swatch the category's item is worn in (palettes.json, from 1), 0: as drawn.
    std::array<int, kItemCount> colour{};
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

// The kept form: "look1;bg=3;DressChange=College/Dresses/2;TopChange=College/Tops/1!" ("!":
// covered), and for a category worn in a colour or from the boutique "DressChange.colour=5",
// "DressChange.boutique=ID" (left out when not set, so a look without them reads as before).
std::string toText(const Shape& shape, const Outfit& o);
struct Parsed {
    Outfit outfit;
    bool ok = false;                   // false: not a kept look at all (a corrupt row)
    std::vector<std::string> missing;  // pictures the wardrobe no longer has (left off)
    std::vector<std::string> dropped;  // colours left off, with the cause (each also logged)
};
Parsed fromText(const Shape& shape, const std::string& text);

}  // namespace lookbook
