/*
 * Reads wishes from JSON into bit masks and words, tests them against the events' wardrobes and
 * judges a look against one wish. The parse step fills a Catalogue and stops at the first fault;
 * check expects that catalogue together with offers built by offerOf, and judge expects a look
 * such as lookOf builds. Garment groups travel as bits given by wearNamed, while colours and tags
 * are compared as plain strings, so the wish and the item must spell them alike. Nothing is
 * remembered between calls, and faults come back as text, with nullopt or an empty string for
 * none.
 */
#include "game/challenge/Wish.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <set>

#include "game/challenge/ColourWords.h"
#include "game/rules/StyleRules.h"
#include "game/rules/WishWords.h"
#include "game/state/Palettes.h"

namespace challenge {

namespace {

using nlohmann::json;

// Anything but a list gives no words, and entries that are not text are dropped, so a gap in a
// wardrobe file reads as an item without words instead of throwing.
std::vector<std::string> strings(const json& j) {
    std::vector<std::string> out;
    if (j.is_array())
        for (const json& e : j)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

bool has(const std::vector<std::string>& words, const std::string& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

// The single bits of `mask`, lowest first: 10 (binary 1010) gives 2 and 8. The test of `b` itself
// ends the loop once the shift has pushed the top bit out; without it a mask with bit 31 set would
// loop for ever, since 0 <= mask holds.
std::vector<std::uint32_t> bitsOf(std::uint32_t mask) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t b = 1; b && b <= mask; b <<= 1)
        if (mask & b) out.push_back(b);
    return out;
}

// The separator depends on the position: three parts give "x, y and z", two give "x and y", one
// stands alone and none gives an empty text.
std::string joinAnd(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return out;
}

// The groups of `mask` in the wish's own order, then any it does not order.
std::vector<std::uint32_t> inOrder(const Wish& w, std::uint32_t mask) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t b : w.wearOrder)
        if (mask & b) out.push_back(b);
    // A Wish not filled by parse may have groups that wearOrder does not name; they follow here,
    // lowest bit first, so no group of the mask is lost from the text.
    for (std::uint32_t b : bitsOf(mask))
        if (std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    return out;
}

// Two items of one group set the same bit and so count once; an item with wear 0 adds nothing.
std::uint32_t wornGroups(const Look& look) {
    std::uint32_t w = 0;
    for (const Worn& x : look) w |= x.wear;
    return w;
}

// Counts from 0 to 7 are written as words; others fall back to digits, so 8 gives "8".
const char* kNumbers[] = {"no", "one", "two", "three", "four", "five", "six", "seven"};
std::string number(int n) { return n >= 0 && n < int(std::size(kNumbers)) ? kNumbers[n] : std::to_string(n); }

// A list of group names: every one known, none twice.
std::optional<std::string> groups(const json& j, const std::string& at, std::uint32_t& out,
                                  std::vector<std::uint32_t>* order = nullptr) {
    if (!j.is_array() || j.empty()) return at + ": expected a list of garment groups";
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string w = at + "[" + std::to_string(i) + "]";
        if (!j[i].is_string()) return w + ": expected text";
        const std::uint32_t bit = wearNamed(j[i].get<std::string>());
        if (!bit) return w + ": \"" + j[i].get<std::string>() + "\" is no garment group";
        // `out` doubles as the record of the names seen so far, so it must be 0 when the call
        // begins. After a fault it keeps the bits read before it.
        if (out & bit) return w + ": \"" + j[i].get<std::string>() + "\" is named twice";
        out |= bit;
        if (order) order->push_back(bit);
    }
    return std::nullopt;
}

// A missing key is no fault and leaves `out` as it was. An empty text is refused, because an empty
// field is how the rest of the code reads "not asked for".
std::optional<std::string> word(const json& wish, const char* key, const std::string& at, std::string& out) {
    auto it = wish.find(key);
    if (it == wish.end()) return std::nullopt;
    if (!it->is_string() || it->get<std::string>().empty()) return at + "." + key + ": expected a word";
    out = it->get<std::string>();
    return std::nullopt;
}

// Fills `w` field by field and returns the first fault, prefixed with its path `at`. After a fault
// `w` is only partly filled, and parse does not add it to the catalogue.
std::optional<std::string> parseWish(const json& j, const std::string& at, Wish& w) {
    if (!j.is_object()) return at + ": expected an object";
    if (!j.contains("id") || !j["id"].is_string() || j["id"].get<std::string>().empty()) return at + ".id: missing";
    w.id = j["id"].get<std::string>();
    if (auto it = j.find("words"); it != j.end()) {
        if (!it->is_string()) return at + ".words: expected text";
        w.words = it->get<std::string>();
    }
    auto reward = j.find("reward");
    if (reward == j.end()) return at + ".reward: missing";
    if (!reward->is_number_integer()) return at + ".reward: expected a whole number of coins";
    // The range is tested on the wide type before the cast to int, so the cast cannot change the
    // number. Both 0 and 100000 are accepted.
    const long long coins = reward->get<long long>();
    if (coins < 0) return at + ".reward: is below zero";
    if (coins > 100000) return at + ".reward: is more than 100000 coins";
    w.reward = int(coins);
    if (auto it = j.find("events"); it != j.end()) {
        if (!it->is_array()) return at + ".events: expected a list of event numbers";
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& e = (*it)[i];
            // The type is tested first because get would throw on a text or a list; dump can print
            // the value in the message whatever its type.
            if (!e.is_number_integer() || e.get<long long>() < 1 || e.get<long long>() > events::kEventCount)
                return at + ".events[" + std::to_string(i) + "]: " + e.dump() + " is no event's number (1 to " +
                       std::to_string(events::kEventCount) + ")";
            w.events.push_back(int(e.get<long long>()));
        }
    }
    if (auto it = j.find("wear"); it != j.end())
        if (auto fault = groups(*it, at + ".wear", w.wear, &w.wearOrder)) return fault;
    // The first pair is written out so that the list has a type to deduce; the other two are
    // converted to it. Each key is tied to the field it fills.
    for (auto [key, field] : {std::pair{"colour", &w.colour}, {"only", &w.only}, {"tag", &w.tag}})
        if (auto fault = word(j, key, at, *field)) return fault;
    if (auto it = j.find("count"); it != j.end()) {
        if (!it->is_object() || !it->contains("of") || !it->contains("at_least"))
            return at + ".count: expected {\"of\": [groups], \"at_least\": N}";
        if (auto fault = groups((*it)["of"], at + ".count.of", w.countOf)) return fault;
        const json& n = (*it)["at_least"];
        // popcount gives the number of groups named, since `groups` has refused doubles: with
        // three groups, 1 to 3 is accepted. countOf must therefore be read before this line.
        if (!n.is_number_integer() || n.get<long long>() < 1 || n.get<long long>() > std::popcount(w.countOf))
            return at + ".count.at_least: expected a whole number from 1 to the groups named";
        w.atLeast = int(n.get<long long>());
    }
    // A wish without any demand would find nothing lacking in judge, and so be met by every look.
    if (!w.wear && w.colour.empty() && w.only.empty() && w.tag.empty() && !w.countOf)
        return at + ": asks for nothing (give wear, colour, only, tag or count)";
    return std::nullopt;
}

// An event as the messages name it: by the number the data files use, with its scene to find it by.
std::string eventName(const events::Event& e) { return "event " + std::to_string(e.number) + " (" + e.scene + ")"; }

// Whether the category of `bit` has an item that `ok` accepts.
template <class F>
bool anyItem(const Offer& offer, std::uint32_t bit, F ok) {
    for (const CategoryOffer& c : offer)
        if (c.wear == bit)
            for (const ItemLook& i : c.items)
                if (ok(i)) return true;
    return false;
}

// The rule's passing steps, of those `event`'s wardrobe can dress.
std::vector<const events::Condition*> passing(const events::Event& event) {
    // The pointers lead into the table that stepsOf returns by reference; the conditions are not
    // copied and must not be used after that table is gone.
    std::vector<const events::Condition*> out;
    const events::ClassRuleSteps& steps = events::stepsOf(event.classRule);
    for (int i = 0; i < steps.count; ++i)
        if (steps.steps[i].cls != events::LookClass::Fail && rules::dressable(&event, steps.steps[i].when))
            out.push_back(&steps.steps[i].when);
    return out;
}

// What stands in the way of `wish` in one event, as far as the wardrobe alone tells; empty: nothing.
std::string obstacle(const Wish& w, const EventOffer& eo) {
    // The tests run one after another and the first obstacle is the one reported. Each demand is
    // tested by itself, so an empty answer does not prove that one look can meet them all
    // together.
    const events::Event& e = *eo.event;
    const Offer& offer = eo.offer;
    // The returned test holds its own copy of the colour word, so it does not depend on the
    // argument still being alive.
    auto hasColour = [&](const std::string& c) { return [c](const ItemLook& i) { return has(i.colours, c); }; };
    for (std::uint32_t bit : bitsOf(w.wear))
        if (!rules::offers(&e, bit)) return "its wardrobe lacks " + rules::garmentWord(nullptr, bit);
    // An item without colours is accepted here, as in judge, where such an item never counts
    // against the `only` colour.
    for (std::uint32_t bit : bitsOf(w.wear))
        if (!w.only.empty() && !anyItem(offer, bit, [&](const ItemLook& i) { return i.colours.empty() || has(i.colours, w.only); }))
            return "it has no " + w.only + " " + rules::garmentWord(&e, bit);
    auto anywhere = [&](auto ok) {
        return std::any_of(offer.begin(), offer.end(), [&](const CategoryOffer& c) {
            return std::any_of(c.items.begin(), c.items.end(), ok);
        });
    };
    // check has already found the word somewhere among all the events' items; here it must occur
    // in this event's own wardrobe.
    if (!w.colour.empty() && !anywhere(hasColour(w.colour))) return "nothing in it is " + w.colour;
    if (!w.only.empty() && !anywhere(hasColour(w.only))) return "nothing in it is " + w.only;
    if (!w.tag.empty() && !anywhere([&](const ItemLook& i) { return has(i.tags, w.tag); })) return "nothing in it is " + w.tag;
    // parse limits atLeast by the groups the wish names, but this event may offer fewer of them.
    if (w.countOf) {
        int offered = 0;
        for (std::uint32_t bit : bitsOf(w.countOf)) offered += rules::offers(&e, bit);
        if (offered < w.atLeast) return "it offers only " + std::to_string(offered) + " of the groups counted";
    }
    if (!w.only.empty()) {
        // Some passing look must be dressable in that colour alone (items without a colour do not count).
        auto fits = [&](std::uint32_t choice) {
            // A choice is a mask of garments worn together, so each of its groups needs a suitable
            // item.
            for (std::uint32_t bit : bitsOf(choice))
                if (!anyItem(offer, bit, [&](const ItemLook& i) { return i.colours.empty() || has(i.colours, w.only); }))
                    return false;
            return true;
        };
        bool any = false;
        // Within a condition each group must be met, and one choice is enough to meet a group.
        // With the groups {A, or B with C} and {D}, having A and D in the colour is enough, and so
        // is having B, C and D. One condition that works settles it; when no step passes at all,
        // `any` stays false and that is reported too.
        for (const events::Condition* c : passing(e)) {
            bool all = true;
            for (int g = 0; g < c->count && all; ++g) {
                bool one = false;
                for (int k = 0; k < c->groups[g].count; ++k) one = one || fits(c->groups[g].choices[k]);
                all = one;
            }
            any = any || all;
        }
        if (!any) return "no look that passes its judges can be all " + w.only;
    }
    return {};
}

}  // namespace

// The bit is the name's position in kWearNames: index 0 gives 1, index 3 gives 8. The order of
// that table must therefore agree with the group bits used elsewhere. No name can give 0, which
// leaves it free to mean "unknown".
std::uint32_t wearNamed(const std::string& name) {
    for (std::size_t i = 0; i < std::size(events::kWearNames); ++i)
        if (name == events::kWearNames[i]) return 1u << i;
    return 0;
}

// Words keep the order in which they first appear and are listed once, so two colours that are
// both named "pink" give one "pink". The tags are taken over as they come, doubles included.
ItemLook itemLook(const std::vector<std::string>& colours, std::vector<std::string> tags) {
    ItemLook i;
    for (const std::string& hex : colours)
        for (std::string& w : colourWords(hex).value_or(std::vector<std::string>{}))
            if (!has(i.colours, w)) i.colours.push_back(std::move(w));
    i.tags = std::move(tags);
    return i;
}

// Reads leniently: without a list of tabs the offer is empty, and a tab that is no object or has
// no text under "change" is skipped without a message.
Offer offerOf(const json& file) {
    Offer out;
    auto tabs = file.find("tabs");
    if (tabs == file.end() || !tabs->is_array()) return out;
    for (const json& t : *tabs) {
        // contains comes before each operator[], because on a const object that operator must not
        // be given a missing key.
        if (!t.is_object() || !t.contains("change") || !t["change"].is_string()) continue;
        const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t["change"].get<std::string>());
        if (!c) continue;  // the background
        CategoryOffer cat{c->item, c->wear, {}};
        // The count decides how many items there are, not the length of the word lists: a count of
        // 3 with two colour lists gives three items, the third without colours. This keeps an
        // item's position in step with its number.
        const int count = t.value("count", 0);
        // A named empty list, so that both branches below are lvalues and the references bind
        // without copying the JSON.
        const json none = json::array();
        const json& colours = t.contains("colours") ? t["colours"] : none;
        const json& tags = t.contains("tags") ? t["tags"] : none;
        auto nth = [](const json& list, std::size_t i) {
            return list.is_array() && i < list.size() ? strings(list[i]) : std::vector<std::string>{};
        };
        // The limit of 10000 bounds the work and memory a huge count could cause; a count of zero
        // or less gives a category without items.
        for (int n = 0; n < count && n < 10000; ++n)
            cat.items.push_back(itemLook(nth(colours, std::size_t(n)), nth(tags, std::size_t(n))));
        out.push_back(std::move(cat));
    }
    return out;
}

// The words are settled in layers, and their order matters: first the free item's own, then the
// bought item's in their place, then the paint, which replaces the colours only and leaves the
// tags.
Look lookOf(const Offer& offer, const std::vector<std::pair<Item, int>>& worn,
            const std::vector<std::pair<Item, int>>& painted,
            const std::vector<std::pair<Item, ItemLook>>& bought) {
    Look out;
    for (auto [item, num] : worn) {
        if (num < 1) continue;
        Worn w{item, WardrobeRoom::wearOf(item), {}};
        bool coloured = false;
        for (const CategoryOffer& c : offer)
            if (c.item == item) {
                // Numbers start at 1, so number 1 reads items[0]. With five items, number 6 is
                // still worn but keeps an empty look unless `bought` supplies one.
                if (std::size_t(num) <= c.items.size()) w.look = c.items[std::size_t(num - 1)];
                // Asked of the whole category, not of the worn item: an item without colours can
                // still take a swatch's colour if another item of its category has one.
                coloured = std::any_of(c.items.begin(), c.items.end(), [](const ItemLook& i) { return !i.colours.empty(); });
            }
        for (const auto& [b, words] : bought)
            if (b == item) w.look = words;
        // A swatch that cannot be found leaves the colours as they were.
        for (auto [p, swatch] : painted)
            if (p == item && coloured)
                if (const palettes::Swatch* s = palettes::swatch(swatch)) w.look.colours = colourWords(s->r, s->g, s->b);
        out.push_back(std::move(w));
    }
    return out;
}

bool Wish::comesWith(const events::Event& e) const {
    return events.empty() || std::find(events.begin(), events.end(), e.number) != events.end();
}

// `out` is emptied first, but on a fault it holds the wishes read before it, so use it only when
// nullopt comes back.
std::optional<std::string> parse(const json& file, Catalogue& out) {
    out = {};
    if (!file.is_object()) return std::string("expected an object");
    auto list = file.find("wishes");
    if (list == file.end()) return std::string("wishes: missing");
    if (!list->is_array() || list->empty()) return std::string("wishes: expected a list of at least one wish");
    std::set<std::string> ids;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = "wishes[" + std::to_string(i) + "]";
        Wish w;
        if (auto fault = parseWish((*list)[i], at, w)) return fault;
        // insert reports whether the id was new, so this one call both tests it and remembers it
        // for the wishes that follow.
        if (!ids.insert(w.id).second) return at + ".id: \"" + w.id + "\" is used twice";
        out.wishes.push_back(std::move(w));
    }
    return std::nullopt;
}

// Gathers the colours and tags of all the offers first, so that a misspelt word is reported under
// its own key and not as an obstacle in one event. Only the events in `offers` are looked at.
std::string check(const Catalogue& catalogue, const std::vector<EventOffer>& offers) {
    std::set<std::string> colours, tags;
    for (const EventOffer& eo : offers)
        for (const CategoryOffer& c : eo.offer)
            for (const ItemLook& i : c.items) {
                colours.insert(i.colours.begin(), i.colours.end());
                tags.insert(i.tags.begin(), i.tags.end());
            }
    for (std::size_t i = 0; i < catalogue.wishes.size(); ++i) {
        const Wish& w = catalogue.wishes[i];
        const std::string at = "wishes[" + std::to_string(i) + "]";
        for (auto [key, value] : {std::pair{"colour", &w.colour}, {"only", &w.only}})
            if (!value->empty() && !colours.count(*value))
                return at + "." + key + ": \"" + *value + "\" is the colour of no item";
        if (!w.tag.empty() && !tags.count(w.tag)) return at + ".tag: \"" + w.tag + "\" is the tag of no item";
        for (const EventOffer& eo : offers)
            if (w.comesWith(*eo.event))
                if (std::string why = obstacle(w, eo); !why.empty())
                    return at + ": \"" + w.id + "\" cannot come true in " + eventName(*eo.event) + ": " + why;
    }
    // A wish with an empty event list comes with every event, so a single such wish satisfies this
    // loop.
    for (const EventOffer& eo : offers)
        if (std::none_of(catalogue.wishes.begin(), catalogue.wishes.end(), [&](const Wish& w) { return w.comesWith(*eo.event); }))
            return "wishes: none comes with " + eventName(*eo.event);
    return {};
}

// The wish's own words win. Otherwise they are built from its garments, and a wish that has
// neither gives an empty text.
std::string wordsOf(const Wish& wish, const events::Event* event) {
    if (!wish.words.empty()) return wish.words;
    std::vector<std::string> garments;
    for (std::uint32_t bit : inOrder(wish, wish.wear)) garments.push_back(rules::garmentWord(event, bit));
    std::string words = joinAnd(garments);
    // Only a plain a to z is raised; a digit or the first byte of a longer UTF-8 character stays
    // as it is.
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z') words[0] = char(words[0] - 'a' + 'A');
    return words;
}

// Collects every lack instead of stopping at the first, so `why` can name them all, joined by ";
// ". `event` serves only the garment words and does not affect the result.
Verdict judge(const Wish& wish, const Look& look, const events::Event* event) {
    std::vector<std::string> lacks;
    const std::uint32_t worn = wornGroups(look);
    // Keeps the bits asked for but not worn: wear 6 (binary 110) with 2 (binary 010) worn leaves
    // 4.
    if (std::uint32_t missing = wish.wear & ~worn) {
        std::vector<std::string> garments;
        for (std::uint32_t bit : inOrder(wish, missing)) garments.push_back(rules::garmentWord(event, bit));
        lacks.push_back("missing " + joinAnd(garments));
    }
    auto anyWorn = [&](auto ok) { return std::any_of(look.begin(), look.end(), [&](const Worn& x) { return ok(x.look); }); };
    if (!wish.colour.empty() && !anyWorn([&](const ItemLook& i) { return has(i.colours, wish.colour); }))
        lacks.push_back("nothing " + wish.colour + " worn");
    // Two ways to fail: a coloured item that lacks the colour, or no item that has it. The second
    // catches an empty look or one made up of uncoloured items, where nothing is off colour but
    // the wish is not met either.
    if (!wish.only.empty()) {
        std::vector<std::string> off;
        for (const Worn& x : look)
            if (!x.look.colours.empty() && !has(x.look.colours, wish.only))
                off.push_back(x.wear ? rules::garmentWord(event, x.wear) : "the bouquet");
        if (!off.empty())
            lacks.push_back("not " + wish.only + ": " + joinAnd(off));
        else if (!anyWorn([&](const ItemLook& i) { return has(i.colours, wish.only); }))
            lacks.push_back("nothing " + wish.only + " worn");
    }
    if (!wish.tag.empty() && !anyWorn([&](const ItemLook& i) { return has(i.tags, wish.tag); }))
        lacks.push_back("nothing " + wish.tag + " worn");
    if (wish.countOf) {
        // Only groups that are both worn and counted matter. With three groups named, atLeast 2
        // and one of them worn, the text is "only one of the two worn".
        const int n = std::popcount(worn & wish.countOf);
        if (n < wish.atLeast) lacks.push_back("only " + number(n) + " of the " + number(wish.atLeast) + " worn");
    }
    Verdict v;
    v.met = lacks.empty();
    for (std::size_t i = 0; i < lacks.size(); ++i) v.why += (i ? "; " : "") + lacks[i];
    return v;
}

}  // namespace challenge
