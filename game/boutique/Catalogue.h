#pragma once
// What the boutique sells (assets/data/boutique.json, in its order, which only ever grows at the
// end: share codes name a boutique item by its place in it): garments and accessories drawn like
// the wardrobes' items, and colour palettes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/stage/WardrobeRoom.h"

namespace boutique {

inline constexpr const char* kPaletteCategory = "palette";

struct Entry {
    std::string id;        // stable: what the store and share codes keep
    std::string name;      // what the rack shows
    std::string category;  // a wardrobe category's key ("Dress"), or "palette"
    std::string picture;   // the item's picture (its thumbnail is "thumbs/" + picture)
    std::string palette;   // a palette entry's palette id
    int price = 0;
    std::vector<std::string> tags;
    // Its main colour as drawn ("#rrggbb"), as the wardrobe files give their items'; none for a
    // palette.
    std::vector<std::string> colours;
    // The item panels it hangs in, by the panel's own name for the category ("Trousers",
    // "Sandals"): an event whose trousers panel holds capes gets no trousers from the boutique.
    // Empty: every panel of its category.
    std::vector<std::string> fits;
    std::optional<Item> item;  // the wardrobe category; none for a palette
    bool isPalette() const { return !item; }
    bool hangsIn(std::string_view panel) const;
};

class Catalogue {
public:
    std::vector<Entry> entries;

    // The entry of an id, or nullptr.
    const Entry* find(std::string_view id) const;
    // The entry that sells a palette (its palettes.json id), or nullptr.
    const Entry* paletteEntry(std::string_view palette) const;
    // Where an id sits in the file's order (-1: none).
    int indexOf(std::string_view id) const;
    // The entries of one wardrobe category, in the file's order.
    std::vector<const Entry*> ofItem(Item item) const;

    // Reads the file's form; a fault (the first one, named by where it sits) leaves it empty.
    static Catalogue fromJson(const nlohmann::json& j, std::string* fault = nullptr);
    // The game's catalogue, read from the assets' data folder on first use.
    static const Catalogue& shared();
    // For tests: replaces what shared() gives (nullptr: read the file again).
    static void replaceShared(const Catalogue* c);
};

// The wardrobe category a catalogue's category names ("Dress" → Item::Dress).
std::optional<Item> itemNamed(std::string_view key);

}  // namespace boutique
