#pragma once
// The daily challenge's wishes (assets/data/challenges.json): one extra thing the judges ask of
// the day's look, read from what the look wears and from its items' colour words and style tags
// (the wardrobe files carry both). Pure functions over plain records, so the start-up check, the
// dress-up scene and the tests all read a look the same way.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/stage/WardrobeRoom.h"
#include "game/state/Events.h"

namespace challenge {

// One item as a wish reads it.
struct ItemLook {
    std::vector<std::string> colours;  // "pink", "pastel"; empty: no colour to speak of
    std::vector<std::string> tags;     // the style tags ("glam")
};

// An item's words from its colours as drawn ("#rrggbb", each named by colourWords; a text that is
// no colour is left out) and its style tags: how the wardrobe files' items and the boutique's read.
ItemLook itemLook(const std::vector<std::string>& colours, std::vector<std::string> tags);

// One category of an event's free wardrobe: its items, numbered from 1.
struct CategoryOffer {
    Item item = Item::Dress;
    std::uint32_t wear = 0;  // its events::Wear group; 0: none (bouquets)
    std::vector<ItemLook> items;
};
using Offer = std::vector<CategoryOffer>;

// The categories of a wardrobe file (assets/data/wardrobes/<Scene>.json) with their items' words:
// each item's colours ("#rrggbb") named by colourWords, its style tags as they stand.
Offer offerOf(const nlohmann::json& wardrobeFile);

// One worn category of a look, as it shows on the character now. The words are the item's own
// unless something (a recolouring) says otherwise.
struct Worn {
    Item item = Item::Dress;
    std::uint32_t wear = 0;
    ItemLook look;
};
using Look = std::vector<Worn>;

// The look of item numbers per category (0: none) over a wardrobe: a number without an entry in
// the offer (an item added after the free wardrobe) is worn with no words, unless `bought` gives
// the category's words (a boutique item's own). A category `painted` in a swatch (palettes.json,
// from 1) reads as the swatch's colour, where the wishes read the category's colours at all (not
// hair).
Look lookOf(const Offer& offer, const std::vector<std::pair<Item, int>>& worn,
            const std::vector<std::pair<Item, int>>& painted = {},
            const std::vector<std::pair<Item, ItemLook>>& bought = {});

struct Wish {
    std::string id;
    std::string words;  // as the card says it; empty: the garments of `wear` ("A hat and a bag")
    int reward = 0;
    std::vector<int> events;          // the numbers of the events it may come with; empty: every event
    std::uint32_t wear = 0;           // every one of these groups worn
    std::vector<std::uint32_t> wearOrder;  // the same, in the order the data names them (for the words)
    std::string colour;               // at least one worn item of this colour
    std::string only;                 // every worn item that has a colour has this one (and one is worn)
    std::string tag;                  // at least one worn item with this style tag
    std::uint32_t countOf = 0;        // at least `atLeast` of these groups worn
    int atLeast = 0;

    bool comesWith(const events::Event& e) const;
};

struct Catalogue {
    std::vector<Wish> wishes;
};

// The wishes of challenges.json; the first fault (named by where it sits, "wishes[2].reward: …")
// when the file cannot be read as wishes.
std::optional<std::string> parse(const nlohmann::json& file, Catalogue& out);

// One event's free wardrobe, for the check below.
struct EventOffer {
    const events::Event* event = nullptr;
    Offer offer;
};
// What keeps a sound catalogue from working with these wardrobes: a tag or colour no item has, a
// wish that cannot come true in an event it comes with, an event no wish comes with. Empty: none.
std::string check(const Catalogue& catalogue, const std::vector<EventOffer>& offers);

// "A hat and a bag": the card's words of a wish in `event`'s own garment words.
std::string wordsOf(const Wish& wish, const events::Event* event);

struct Verdict {
    bool met = false;
    std::string why;  // what is missing, when not met ("nothing pink is worn")
};
Verdict judge(const Wish& wish, const Look& look, const events::Event* event);

// The name of an events::Wear group as the data files write it ("eyeShade"); 0 for an unknown name.
std::uint32_t wearNamed(const std::string& name);

}  // namespace challenge
