/*
 * Reads boutique.json into a list of entries and answers lookups over it by id, palette and
 * wardrobe category. fromJson gives all entries or, on the first fault, none, so callers never
 * meet a half-read list. shared() runs it on first use and again when the assets folder changes,
 * unless replaceShared has put another catalogue in front. The lookups scan in file order; those
 * that return pointers point into `entries`, so the pointers last only as long as that catalogue
 * does.
 */
#include "game/boutique/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace boutique {

namespace {
// Two steps are needed: the outer macro expands FS_WARDROBE_ITEMS before the inner one turns it
// into text. With `#` alone the text would be the macro's own name.
#define FS_BOUTIQUE_ITEM_NAMES_(...) #__VA_ARGS__
#define FS_BOUTIQUE_ITEM_NAMES(...) FS_BOUTIQUE_ITEM_NAMES_(__VA_ARGS__)
// The categories' keys in the order of Item, as the wardrobe data names them.
std::vector<std::string> itemKeys() {
    std::vector<std::string> out;
    std::string all = FS_BOUTIQUE_ITEM_NAMES(FS_WARDROBE_ITEMS), word;
    for (char c : all) {
        if (c == ',') {
            out.push_back(word);
            word.clear();
        } else if (c != ' ') {
            word += c;
        }
    }
    out.push_back(word);
    return out;
}

const Catalogue*& override() {
    static const Catalogue* c = nullptr;
    return c;
}
}  // namespace

// The index becomes the Item by a plain cast, so the enum must count from 0 in the list's order.
// Keys match exactly, case included.
std::optional<Item> itemNamed(std::string_view key) {
    static const std::vector<std::string> keys = itemKeys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return Item(i);
    return std::nullopt;
}

bool Entry::hangsIn(std::string_view panel) const {
    return fits.empty() || std::find(fits.begin(), fits.end(), panel) != fits.end();
}

const Entry* Catalogue::find(std::string_view id) const {
    int i = indexOf(id);
    return i < 0 ? nullptr : &entries[std::size_t(i)];
}

// Garments may carry a palette text too, since fromJson reads it for every entry; isPalette()
// keeps them out.
const Entry* Catalogue::paletteEntry(std::string_view palette) const {
    for (const Entry& e : entries)
        if (e.isPalette() && e.palette == palette) return &e;
    return nullptr;
}

int Catalogue::indexOf(std::string_view id) const {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == id) return int(i);
    return -1;
}

// Palettes drop out by themselves: an empty optional equals no Item.
std::vector<const Entry*> Catalogue::ofItem(Item item) const {
    std::vector<const Entry*> out;
    for (const Entry& e : entries)
        if (e.item == item) out.push_back(&e);
    return out;
}

Catalogue Catalogue::fromJson(const nlohmann::json& j, std::string* fault) {
    Catalogue c;
    auto fail = [&](const std::string& why) {
        if (fault) *fault = why;
        return Catalogue{};
    };
    // A file that did not open (null) and text that did not parse both arrive as a non-object and
    // end here.
    const nlohmann::json* list = j.is_object() && j.contains("items") ? &j["items"] : nullptr;
    if (!list || !list->is_array()) return fail("items: missing or not a list");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        const std::string at = "items[" + std::to_string(i) + "]";
        if (!e.is_object()) return fail(at + ": expected an object");
        Entry x;
        auto text = [&](const char* key, std::string& into, bool needed) {
            auto it = e.find(key);
            if (it == e.end()) return !needed;
            if (!it->is_string()) return false;
            into = it->get<std::string>();
            return !needed || !into.empty();
        };
        if (!text("id", x.id, true)) return fail(at + ".id: missing or not text");
        if (!text("name", x.name, true)) return fail(at + ".name: missing or not text");
        if (!text("category", x.category, true)) return fail(at + ".category: missing or not text");
        if (!text("picture", x.picture, true)) return fail(at + ".picture: missing");
        // The result is not looked at: a palette of the wrong type stays empty, which the category
        // check below reports for palette entries.
        text("palette", x.palette, false);
        if (!seen.insert(x.id).second) return fail(at + ".id: \"" + x.id + "\" is there twice");
        auto price = e.find("price");
        if (price == e.end() || !price->is_number_integer()) return fail(at + ".price: missing or not a whole number");
        // Each kind of number is compared in its own type before narrowing. The limit keeps
        // get<int> exact: without it 4294967297 would come out as 1 in a 32-bit int.
        if (price->is_number_unsigned() ? price->get<unsigned long long>() > 1000000000ull
                                        : (price->get<long long>() < 0 || price->get<long long>() > 1000000000))
            return fail(at + ".price: " + price->dump() + " is below zero or above 1000000000");
        x.price = price->get<int>();
        for (auto [key, into] : {std::pair{"tags", &x.tags}, std::pair{"fits", &x.fits}, std::pair{"colours", &x.colours}}) {
            auto list = e.find(key);
            if (list == e.end()) continue;
            if (!list->is_array()) return fail(at + "." + key + ": expected a list");
            for (auto& t : *list) {
                if (!t.is_string()) return fail(at + "." + key + ": expected a list of texts");
                into->push_back(t.get<std::string>());
            }
        }
        if (x.category == kPaletteCategory) {
            if (x.palette.empty()) return fail(at + ".palette: a palette entry names its palette");
        } else {
            x.item = itemNamed(x.category);
            if (!x.item) return fail(at + ".category: \"" + x.category + "\" is no wardrobe category");
        }
        c.entries.push_back(std::move(x));
    }
    return c;
}

const Catalogue& Catalogue::shared() {
    if (override()) return *override();
    static std::unique_ptr<Catalogue> loaded;
    static std::filesystem::path from;
    // A failed read still leaves an empty catalogue in `loaded`, so it is not tried again until
    // the folder changes. Reloading destroys the former catalogue, and Entry pointers taken from
    // it end with it.
    if (!loaded || from != eng::Assets::dir()) {
        from = eng::Assets::dir();
        auto file = from / "data" / "boutique.json";
        std::ifstream in(file);
        auto j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        std::string fault;
        loaded = std::make_unique<Catalogue>(fromJson(j, &fault));
        if (!fault.empty()) eng::Log::line("boutique: " + file.string() + ": " + fault + "; the boutique is empty");
    }
    return *loaded;
}

// Only the pointer is kept, so the catalogue must stay alive while it is in place. nullptr brings
// back the loaded one, read again only if the folder has changed.
void Catalogue::replaceShared(const Catalogue* c) { override() = c; }

}  // namespace boutique
