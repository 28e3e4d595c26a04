/*
 * Sells catalogue entries for coins and keeps what the player owns and has worn in two stored id
 * lists. buy() turns down an unknown, owned or too dear item before it changes the store, then
 * pays and marks in one transaction. Ownership is read from the store at each question, so a
 * purchase counts at once; purchases() lets other code notice one by comparing numbers.
 */
#include "game/boutique/Shop.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/state/Coins.h"
#include "game/state/Keys.h"

namespace boutique {

namespace {
// A list of ids kept as one text: "id1,id2". Ids are lower-case words joined by dashes, so a
// comma never sits inside one.
std::vector<std::string> readList(const char* key) {
    std::vector<std::string> out;
    std::string all = eng::Prefs::getString(key), word;
    for (char ch : all) {
        if (ch == ',') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word += ch;
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

// Whole ids are compared: a plain text search for "cape" would also hit "red-cape".
bool listHas(const char* key, std::string_view id) {
    auto l = readList(key);
    return std::find(l.begin(), l.end(), id) != l.end();
}

// Appends without looking for duplicates; buy() and markWorn() check the list first.
void addToList(const char* key, std::string_view id) {
    std::string all = eng::Prefs::getString(key);
    eng::Prefs::setString(key, all.empty() ? std::string(id) : all + "," + std::string(id));
}
}  // namespace

namespace {
int purchaseCount = 0;
}  // namespace

int purchases() { return purchaseCount; }

std::function<void()>& betweenDebitAndMark() {
    static std::function<void()> hook;
    return hook;
}

Outcome buy(std::string_view id, const Catalogue& c) {
    Outcome o;
    o.entry = c.find(id);
    if (!o.entry) {
        o.sale = Sale::Unknown;
        o.message = "The boutique has no item \"" + std::string(id) + "\".";
        eng::Log::line("Boutique.Buy: no item \"" + std::string(id) + "\" in the catalogue; nothing paid");
        return o;
    }
    const Entry& e = *o.entry;
    // Asked before the coins, so an owned item is reported as owned even when the balance is below
    // its price.
    if (owns(e.id)) {
        o.sale = Sale::Owned;
        o.message = "You already own " + e.name + ".";
        return o;
    }
    if (coins::balance() < e.price) {
        o.sale = Sale::TooFewCoins;
        o.shortBy = e.price - coins::balance();
        o.message = e.name + " costs " + std::to_string(e.price) + " coins: " + std::to_string(o.shortBy) + " more to go.";
        return o;
    }
    // Paying and marking belong together: done apart, a stop between them could take the coins and
    // leave no item.
    eng::Prefs::transaction([&] {
        coins::spend(e.price);
        if (auto& hook = betweenDebitAndMark()) hook();
        addToList(keys::BoutiqueOwned, e.id);
    });
    o.sale = Sale::Bought;
    // Raised after the item is stored, so whoever sees the new number also finds the id in
    // ownedIds().
    ++purchaseCount;
    o.message = e.name + " is yours!";
    eng::Log::line("Boutique: bought " + e.id + " for " + std::to_string(e.price) + " coins; " +
                   std::to_string(coins::balance()) + " left");
    return o;
}

bool owns(std::string_view id) { return listHas(keys::BoutiqueOwned, id); }

bool ownsPalette(std::string_view palette, const Catalogue& c) {
    const Entry* e = c.paletteEntry(palette);
    return e && owns(e->id);
}

std::vector<std::string> ownedIds() { return readList(keys::BoutiqueOwned); }

bool isNew(std::string_view id) { return owns(id) && !listHas(keys::BoutiqueWorn, id); }

// An item put on without being bought is not recorded, and wearing a bought one again writes
// nothing.
void markWorn(std::string_view id) {
    if (owns(id) && !listHas(keys::BoutiqueWorn, id)) addToList(keys::BoutiqueWorn, id);
}

// Only logs: the id stays stored, so the item shows again if the catalogue lists it once more.
void reportStrays(const Catalogue& c) {
    for (const std::string& id : ownedIds())
        if (!c.find(id))
            eng::Log::line("boutique: the stored item \"" + id +
                           "\" is not in the catalogue any more; kept in the store, not shown");
}

}  // namespace boutique
