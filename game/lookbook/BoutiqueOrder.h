#pragma once
// The boutique's items in the order boutique.json lists them. The file is only ever appended
// to, so an item's place in it is stable: share codes name a boutique item by that place.
#include <string>
#include <string_view>
#include <vector>

namespace lookbook {

// Read once from data/boutique.json (its "items", each with an "id"); empty without the file.
const std::vector<std::string>& boutiqueOrder();
// The place (from 0) of `id`, -1 when the boutique has no such item.
int boutiqueIndex(std::string_view id);
// Replaces the order (tests); an empty list puts the file's back, as the next test expects.
void setBoutiqueOrderForTests(std::vector<std::string> ids);

}  // namespace lookbook
