/*
 * Each update follows the try-on the wardrobe reports, and the button buys the id that the last
 * change left in shown_.
 */
#include "game/boutique/TryOnBar.h"

#include "engine/core/Object.h"
#include "engine/core/Ops.h"
#include "game/boutique/Shop.h"
#include "game/dressup/DressUp.h"

void TryOnBar::update() {
    DressUp* d = DressUp::live();
    std::string id = d ? WardrobeRoom::tryOnAmong(d->wardrobeRoom().boutique, d->wardrobeRoom().colour) : std::string();
    // Texts are written only when the id changes, so a refusal from BuyTryOn stays on the label
    // while the same item is worn.
    if (id == shown_) return;
    shown_ = id;
    if (Bar) Bar->setActive(!id.empty());
    const boutique::Entry* e = id.empty() ? nullptr : boutique::Catalogue::shared().find(id);
    if (!e) return;
    if (Label) Label->text = "Trying on: " + e->name;
    if (BuyCaption) BuyCaption->text = "Buy " + std::to_string(e->price);
}

void TryOnBar::BuyTryOn() {
    if (shown_.empty()) return;
    if (DressUp* d = DressUp::live()) d->sceneCues().click();
    boutique::Outcome o = boutique::buy(shown_);
    if (Label) Label->text = o.message;
    // Bought: the bar goes on the next frame, as the item is no longer a try-on.
}

FS_OPS_LIST(TryOnBar, FS_TRYONBAR_OPS)
