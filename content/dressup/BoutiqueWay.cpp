// The boutique in a dress-up scene: bought items in the wardrobe's panels after the seed's; in
// free mode the coin counter opens the boutique, and the game clock stands still while it is
// open, as with the other pop-ups. A match has no way in: its clocks run.
#include "content/BoutiqueParts.h"
#include "content/dressup/SceneParts.h"
#include "content/dressup/WardrobeData.h"
#include "game/boutique/Boutique.h"
#include "game/boutique/BoutiqueWardrobe.h"
#include "game/boutique/Shop.h"
#include "game/boutique/TryOnBar.h"
#include "game/challenge/DailyWish.h"
#include "game/dressup/DressUp.h"
#include "game/dressup/SwatchRow.h"
#include "game/dressup/popupopen.h"
#include "game/state/Events.h"

namespace dressup {

namespace {

// A bought item's button, drawn like a seed item's: its slot, its thumbnail, and the "new" mark.
eng::Object* boughtButton(BoutiqueWardrobe* shelf, eng::Object* panel, const boutique::Entry& e, float cell) {
    auto* btn = ui::button(panel, "", {0, 0}, {cell, cell}, shelf, "WearBought", e.id);
    btn->obj().get<eng::Image>()->color = ui::colors::clear;
    ui::image(&btn->obj(), "Slot", "ui/ItemSlot", {0, 0}, {cell, cell})->raycastTarget = false;
    auto* thumb = ui::image(&btn->obj(), "Thumb", boutique::cardPicture(e), {0, 0}, {cell * 0.82f, cell * 0.82f});
    thumb->raycastTarget = false;
    thumb->preserveAspect = true;
    auto* mark = ui::image(&btn->obj(), "NewBadge", "ui/NewBadge", {cell * 0.28f, cell * 0.36f}, {cell * 0.5f, cell * 0.23f});
    mark->raycastTarget = false;
    return &btn->obj();
}

void addBoughtItems(const SceneParts& parts, DressUp* d) {
    const events::Event* e = events::byScene(parts.sceneName);
    const Wardrobe& w = wardrobeFor(e ? std::string(e->wardrobe) : std::string(events::kChallengeWardrobe));
    auto* shelf = parts.stage->add<BoutiqueWardrobe>();
    const auto& panels = d->flowRoom().AllSubScrollers;
    for (const WardrobeTab& t : w.tabs) {
        const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t.change);
        if (!c || t.tab < 0 || std::size_t(t.tab) >= panels.size() || !panels[std::size_t(t.tab)]) continue;
        if (boutique::Catalogue::shared().ofItem(c->item).empty()) continue;
        shelf->Panels.push_back({panels[std::size_t(t.tab)], c->item, t.change, int(w.pictures(t.array).size()), t.remove, {},
                                 t.category});
    }
    shelf->makeButton = [shelf](eng::Object* panel, const boutique::Entry& entry) {
        return boughtButton(shelf, panel, entry, 200);
    };
}

// The try-on bar, low beside the character, clear of the judges' list and the wardrobe.
void addTryOnBar(const SceneParts& parts) {
    auto* bar = parts.stage->add<TryOnBar>();
    auto* card = ui::image(parts.canvas, "TryOnBar", "ui/PanelSmall", {-372, -455}, {556, 130});
    bar->Bar = &card->obj();
    bar->Label = ui::text(bar->Bar, "TryOnText", "", {-92, 4}, {330, 96}, 32, ui::colors::ink);
    auto* buy = ui::captionButton(bar->Bar, "ui/ButtonGreenSmall", "Buy", {166, 4}, {196, 86}, bar, "BuyTryOn");
    bar->BuyCaption = buy->obj().child(0)->get<eng::Text>();
    bar->Bar->setActive(false);
}

}  // namespace

void addBoutiqueParts(const SceneParts& parts) {
    DressUp* d = parts.controller;
    if (!d) return;
    WardrobeRoom::boutiquePicture = &BoutiqueWardrobe::pictureOf;
    WardrobeRoom::boutiqueOwned = [](const std::string& id) { return boutique::owns(id); };
    WardrobeRoom::paletteItem = [](std::string_view palette) {
        const boutique::Entry* e = boutique::Catalogue::shared().paletteEntry(palette);
        return e ? e->id : std::string();
    };
    SwatchRow::ownsPalette = [](std::string_view palette) { return boutique::ownsPalette(palette); };
    DailyWish::boughtLook = [](const std::string& id) {
        const boutique::Entry* e = boutique::Catalogue::shared().find(id);
        return e ? challenge::itemLook(e->colours, e->tags) : challenge::ItemLook{};
    };
    addBoughtItems(parts, d);
    addTryOnBar(parts);
    if (parts.sceneName.find("Multi") != std::string::npos) return;
    eng::Object* counter = d->flowRoom().CoinsPanel;
    if (!counter) return;
    Boutique* shop = content::boutiquePanel(parts.canvas, d->sceneCues().SoundsArray);
    shop->Panel->add<popupopen>();
    counter->get<eng::Image>()->raycastTarget = true;
    counter->add<eng::Button>()->addListener(shop, "Open");
    ui::image(counter, "BoutiqueBag", "ui/Boutique", {-118, -34}, {58, 58})->raycastTarget = false;
}

}  // namespace dressup
