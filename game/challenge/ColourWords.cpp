/*
 * Names a colour by its lightness, saturation and hue. The tests run from black, white and grey
 * through brown and beige to the plain hue words, and the first match wins, so their order is part
 * of the rule. The text form only parses its digits and passes the three channels to the numeric
 * form.
 */
#include "game/challenge/ColourWords.h"

#include <algorithm>
#include <cmath>

namespace challenge {

std::vector<std::string> colourWords(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8) {
    const double r = r8 / 255.0, g = g8 / 255.0, b = b8 / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double chroma = hi - lo, light = (hi + lo) / 2;
    // Saturation and hue as HLS has them.
    const double sat = chroma == 0 ? 0 : light <= 0.5 ? chroma / (hi + lo) : chroma / (2 - hi - lo);
    double hue = 0;
    if (chroma > 0) {
        // The strongest channel picks the part of the colour circle. Only the red case can fall
        // below zero: #ff0033 gives -0.2, then -12 degrees, and wraps to 348, a red.
        if (hi == r)
            hue = std::fmod((g - b) / chroma, 6.0);
        else if (hi == g)
            hue = (b - r) / chroma + 2;
        else
            hue = (r - g) / chroma + 4;
        hue *= 60;
        if (hue < 0) hue += 360;
    }
    // Nearly colourless tones count as black up to a higher lightness than tinted ones.
    if (light < 0.2 || (chroma < 0.12 && light < 0.25)) return {"black"};
    if (chroma < 0.12) return {light > 0.85 ? "white" : "grey"};
    if (light > 0.88 && chroma < 0.25) return {"white"};
    // Brown and beige share their hues with orange and yellow, so they must be tested first.
    // #8b5a2b has hue 29, lightness 0.36 and saturation 0.53: brown, not orange.
    if (hue >= 15 && hue < 50 && light < 0.65 && sat < 0.6) return {"brown"};
    if (hue >= 28 && hue < 50 && light >= 0.7 && sat < 0.8) return {"beige"};
    std::string name;
    if (hue < 12 || hue >= 345)
        name = light >= 0.73 ? "pink" : "red";
    else if (hue < 42)
        name = "orange";
    else if (hue < 68)
        name = "yellow";
    else if (hue < 165)
        name = "green";
    else if (hue < 255)
        name = "blue";
    else if (hue < 300)
        name = "purple";
    else if (hue < 330)
        name = light >= 0.55 ? "pink" : "purple";
    else
        name = light >= 0.5 ? "pink" : "red";
    // #ffc0cb has lightness 0.88 and chroma 0.25, just short of white, and becomes "pink",
    // "pastel".
    if (light >= 0.74 && chroma >= 0.12) return {name, "pastel"};
    return {name};
}

std::optional<std::vector<std::string>> colourWords(std::string_view hex) {
    if (hex.empty() || hex[0] != '#') return std::nullopt;
    hex.remove_prefix(1);
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // A lone "#" passes this test and is refused by its length below.
    if (std::any_of(hex.begin(), hex.end(), [&](char c) { return digit(c) < 0; })) return std::nullopt;
    int rgb[3];
    // In the short form a digit stands for itself twice: f is 15 * 17 = 255, the same as ff.
    if (hex.size() == 6)
        for (int i = 0; i < 3; ++i) rgb[i] = digit(hex[std::size_t(2 * i)]) * 16 + digit(hex[std::size_t(2 * i + 1)]);
    else if (hex.size() == 3)
        for (int i = 0; i < 3; ++i) rgb[i] = digit(hex[std::size_t(i)]) * 17;
    else
        return std::nullopt;
    return colourWords(std::uint8_t(rgb[0]), std::uint8_t(rgb[1]), std::uint8_t(rgb[2]));
}

}  // namespace challenge
