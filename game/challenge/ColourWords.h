#pragma once
// What a colour is called by the daily challenge's wishes: one hue word (or white, grey, black,
// brown, beige), then "pastel" for a light, tinted colour. The one rule for an item's drawn
// colour (the wardrobe files give it as "#rrggbb") and for a swatch it is worn in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace challenge {

std::vector<std::string> colourWords(std::uint8_t r, std::uint8_t g, std::uint8_t b);
// The same of "#rrggbb" (or "#rgb"); nothing for a text that is no colour.
std::optional<std::vector<std::string>> colourWords(std::string_view hex);

}  // namespace challenge
