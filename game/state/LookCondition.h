#pragma once
// What a look wears and the conditions on it that the events' rules are written in.
#include <cstdint>

namespace events {

// What a look wears, one bit per garment group; only whether a group is worn counts.
enum Wear : std::uint32_t {
    Dress = 1u << 0, Top = 1u << 1, Skirt = 1u << 2, Jeans = 1u << 3, Shoes = 1u << 4, Necklace = 1u << 5,
    Bracelet = 1u << 6, Earrings = 1u << 7, Bag = 1u << 8, Crown = 1u << 9, Wings = 1u << 10, Stick = 1u << 11,
    Jacket = 1u << 12, Hoodie = 1u << 13, Glasses = 1u << 14, Skin = 1u << 15, Blush = 1u << 16, Lips = 1u << 17,
    EyeShade = 1u << 18, Wig = 1u << 19,
};

// One of the choices must be worn in full.
struct Group {
    int count = 0;
    std::uint32_t choices[6] = {};
    constexpr bool holds(std::uint32_t worn) const {
        for (int i = 0; i < count; ++i)
            if ((worn & choices[i]) == choices[i]) return true;
        return false;
    }
};
// Every group must hold.
struct Condition {
    int count = 0;
    Group groups[20] = {};
    constexpr bool holds(std::uint32_t worn) const {
        for (int i = 0; i < count; ++i)
            if (!groups[i].holds(worn)) return false;
        return true;
    }
};

}  // namespace events
