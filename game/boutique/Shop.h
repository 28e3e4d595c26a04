#pragma once
// Buying from the boutique and what the player owns. The coins and the ownership are written in
// one store transaction, so a kill at any point leaves either both or neither.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/boutique/Catalogue.h"

namespace boutique {

enum class Sale { Bought, Owned, TooFewCoins, Unknown };

struct Outcome {
    Sale sale = Sale::Unknown;
    const Entry* entry = nullptr;  // nullptr for an unknown id
    int shortBy = 0;               // coins missing when too few
    std::string message;           // what the player reads
};

// Buys `id`: takes its price and marks it owned together, or changes nothing and says why.
Outcome buy(std::string_view id, const Catalogue& c = Catalogue::shared());

bool owns(std::string_view id);
// Whether a palette (by its palette id, "pastel") has been bought; false for one the boutique
// does not sell.
bool ownsPalette(std::string_view palette, const Catalogue& c = Catalogue::shared());
// Every id the player owns, in the order they were bought (ids the catalogue no longer has
// included: they are kept, never lost).
std::vector<std::string> ownedIds();
// Owned and never worn yet: the wardrobe marks it new.
bool isNew(std::string_view id);
void markWorn(std::string_view id);

// Purchases made in this run: what shows bought items (the wardrobe) refreshes when it moves.
int purchases();

// Logs each owned id the catalogue no longer has (the store keeps it as it is).
void reportStrays(const Catalogue& c = Catalogue::shared());

// For tests: runs between the coins taken and the item marked owned, inside the transaction.
std::function<void()>& betweenDebitAndMark();

}  // namespace boutique
