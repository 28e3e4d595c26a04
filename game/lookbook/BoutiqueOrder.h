#pragma once
// The boutique's items in the order boutique.json lists them. The file is only ever appended
// to, so an item's place in it is stable: share codes name a boutique item by that place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lookbook {

// Where the order comes from: the boutique's catalogue, set when a scene with the boutique is
// built. Asked once, on first use.
using BoutiqueOrderSource = std::vector<std::string> (*)();
void setBoutiqueOrderSource(BoutiqueOrderSource source);
// The ids in the catalogue's order; empty before a source is set.
const std::vector<std::string>& boutiqueOrder();
// The place (from 0) of `id`, -1 when the boutique has no such item.
int boutiqueIndex(std::string_view id);
// Replaces the order (tests); an empty list puts the file's back, as the next test expects.
void setBoutiqueOrderForTests(std::optional<std::vector<std::string>> ids);

}  // namespace lookbook
