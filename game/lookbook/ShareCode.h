#pragma once
// A look as a short code a player can read out or paste: the event, the item of every category
// (skin included), which worn items are covered, the background, a version and a checksum.
// Letters and digits that look alike (0 O, 1 I) are never used; groups of five are joined by
// dashes; a code is under 32 characters. A CRC over the whole code catches every change of one
// character and every swap of two neighbours.
#include <functional>
#include <string>
#include <string_view>

#include "game/lookbook/Outfit.h"

namespace lookbook {

inline constexpr int kCodeVersion = 1;
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

// `version` is for tests of what a newer game's code does here.
std::string encode(const Shape& shape, const Outfit& o, int version = kCodeVersion);

enum class Refusal { None, Empty, Mistyped, Truncated, NewerVersion, UnknownItems };
struct Decoded {
    Refusal refusal = Refusal::None;
    std::string message;  // what the player reads when refused
    const Shape* shape = nullptr;  // the event the look belongs to
    Outfit outfit;
};
// `shapeOf(event)` gives the wardrobe of an event number, nullptr for none.
Decoded decode(std::string_view code, const std::function<const Shape*(int event)>& shapeOf);

}  // namespace lookbook
