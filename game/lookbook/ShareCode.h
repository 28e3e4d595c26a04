#pragma once
// A look as a short code a player can read out or paste: the event, the item of every category
// (skin included), which worn items are covered, the background, a version and a checksum;
// from version 2 also the boutique items (by their place in boutique.json) and the colours
// (swatch numbers). A look with neither is still written as version 1, which every build reads.
// Letters and digits that look alike (0 O, 1 I) are never used; groups of five are joined by
// dashes; a version-1 code is under 32 characters, a version-2 one under 72 (docs/playing.md).
// A CRC over the whole code catches every change of one character and every swap of two
// neighbours.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/lookbook/Outfit.h"

namespace lookbook {

inline constexpr int kCodeVersion = 2;
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
// encode()'s default: the oldest version that holds the look.
inline constexpr int kOldestThatHolds = -1;

// `version` is for tests of what another game's code does here. A boutique item the boutique
// does not list is left out of the code.
std::string encode(const Shape& shape, const Outfit& o, int version = kOldestThatHolds);

enum class Refusal { None, Empty, Mistyped, Truncated, NewerVersion, UnknownItems };
struct Decoded {
    Refusal refusal = Refusal::None;
    std::string message;  // what the player reads when refused
    const Shape* shape = nullptr;  // the event the look belongs to
    Outfit outfit;
    std::vector<std::string> dropped;  // colours this game does not have, left off (each logged)
};
// `shapeOf(event)` gives the wardrobe of an event number, nullptr for none.
Decoded decode(std::string_view code, const std::function<const Shape*(int event)>& shapeOf);

}  // namespace lookbook
