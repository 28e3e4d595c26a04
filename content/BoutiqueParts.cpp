/*
 * Builds two windows of the same size, a shop and a closet, as trees of UI objects, and hands
 * their behaviours the pointers to the parts they will fill in. The shop's builder returns its
 * behaviour, which the closet's builder takes as an argument, so the shop comes first. Buttons
 * reach the behaviours through a method name given as text, often with a slot or chip number. That
 * number is a position in the lists filled here, so the order of the push_back calls is part of
 * the contract.
 */
#include "content/BoutiqueParts.h"

#include <string>

#include <map>

#include "content/dressup/WardrobeData.h"
#include "content/kit/AdButtons.h"
#include "content/kit/Pieces.h"
#include "game/boutique/Boutique.h"
#include "game/boutique/Closet.h"
#include "game/state/Events.h"

namespace content {

namespace {

using eng::Object;
using eng::Vec2;

// Offsets inside a panel run from its centre with y upwards, so x stays within 910 and y within
// 520 either way.
constexpr Vec2 kPanelSize{1820, 1040};
// The grid in boutiquePanel steps by 410 and 300, which leaves 20 between cards both ways; change
// the sizes and the steps together.
constexpr float kCardW = 390, kCardH = 280;

// Makes one blank card for a place on the page, not for a particular item. The pictures and texts
// start empty, and the returned pointers are how the shop fills them later.
Boutique::Card card(Object* parent, Boutique* shop, int slot, Vec2 at) {
    Boutique::Card c;
    c.root = &ui::image(parent, "Card" + std::to_string(slot), "ui/ItemSlot", at, {kCardW, kCardH})->obj();
    c.picture = ui::image(c.root, "Picture", "", {0, 48}, {160, 160});  // a thumbnail's own size
    c.picture->preserveAspect = true;
    c.picture->raycastTarget = false;
    c.name = ui::text(c.root, "Name", "", {0, -42}, {kCardW - 24, 46}, 34, ui::colors::ink);
    c.price = ui::node(c.root, "Price", {-92, -98}, {150, 60});
    ui::image(c.price, "Coin", "ui/CoinSmall", {-48, 0}, {50, 50})->raycastTarget = false;
    c.priceText = ui::text(c.price, "PriceText", "", {22, 0}, {100, 50}, 34, ui::colors::ink, "fonts/display");
    // The button passes the slot, so BuyCard has to work out which item that slot shows on the
    // current page. The method name is text: the compiler will not notice if it is renamed in
    // Boutique.
    c.buy = &ui::captionButton(c.root, "ui/ButtonGreenSmall", "Buy", {92, -96}, {180, 80}, shop, "BuyCard", slot)->obj();
    c.owned = ui::node(c.root, "Owned", {0, -98}, {300, 60});
    ui::image(c.owned, "Tick", "ui/Tick", {-70, 0}, {54, 54})->raycastTarget = false;
    ui::text(c.owned, "OwnedText", "Owned", {30, 0}, {160, 50}, 34, eng::Color{28, 138, 76, 255}, "fonts/display");
    c.isNew = &ui::image(c.root, "NewBadge", "ui/NewBadge", {120, 100}, {136, 62})->obj();
    ui::text(c.isNew, "NewText", "NEW", {12, 2}, {92, 46}, 34, ui::colors::white, "fonts/display");
    // The owned mark covers the same strip as the price and the Buy button, so the two sides must
    // not show together. A new card starts on the price side.
    c.owned->setActive(false);
    c.isNew->setActive(false);
    return c;
}

// The closet's categories, in chip order, with their icons (the boutique's and the events' own).
const std::pair<Item, const char*> kClosetCategories[] = {
    {Item::Dress, "tabs/Dresses"},     {Item::Top, "tabs/Tops"},           {Item::Ties, "tabs/Ties"},
    {Item::Skirt, "tabs/Skirts"},      {Item::Jeans, "tabs/Jeans"},        {Item::Jacket, "tabs/Jackets"},
    {Item::Hoodie, "tabs/Hoodies"},    {Item::Wings, "tabs/Wings"},        {Item::Shoes, "tabs/Shoes"},
    {Item::Bag, "tabs/Bags"},          {Item::Necklace, "tabs/Necklaces"}, {Item::Earrings, "tabs/Earrings"},
    {Item::Bracelet, "tabs/Bracelets"}, {Item::Glasses, "tabs/Glasses"},   {Item::Crown, "tabs/Crowns"},
    {Item::Hair, "tabs/Hairs"},        {Item::Sticks, "tabs/Wands"},       {Item::Bouquet, "tabs/Bouquets"},
};

// What the events' own wardrobes hold, each picture once (the bouquets are shared).
void listSeed(Closet* closet) {
    // Picture to its index in Seed. An index stays valid when push_back moves the vector's
    // storage, where a pointer would not.
    std::map<std::string, std::size_t> at;
    for (const events::Event& e : events::kEvents) {
        const dressup::Wardrobe& w = dressup::wardrobeFor(e.wardrobe);
        Closet::EventDef def{e.number, e.scene, dressup::eventInfo(e.scene).title, {}, {}};
        // The title becomes the label of the event's chip, so an event without one falls back on
        // its scene name.
        if (def.title.empty()) def.title = e.scene;
        for (const dressup::WardrobeTab& t : w.tabs) {
            const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t.change);
            bool listed = c && std::any_of(std::begin(kClosetCategories), std::end(kClosetCategories),
                                           [&](auto& k) { return k.first == c->item; });
            // A tab with no known category, or one without a chip in kClosetCategories, is left
            // out along with its pictures.
            if (!listed) continue;
            // items and kinds grow together: the same index in both means the same tab.
            def.items.push_back(c->item);
            def.kinds.push_back(t.category);
            const auto& pics = w.pictures(t.array);
            for (std::size_t k = 0; k < pics.size(); ++k) {
                auto [it, fresh] = at.emplace(pics[k], closet->Seed.size());
                // Seed.size() was read before this push, so a fresh picture's stored index is the
                // entry added here. The tab and the number, counted from 1, come from the first
                // event that has the picture; a later event adds its own number to that entry. A
                // picture first met in event 1 and again in event 3 gives one entry with events
                // {1, 3}.
                if (fresh) closet->Seed.push_back({pics[k], c->item, t.change, int(k) + 1, {}});
                closet->Seed[it->second].events.push_back(e.number);
            }
        }
        closet->Events.push_back(std::move(def));
    }
}

}  // namespace

Boutique* boutiquePanel(Object* root, const std::vector<eng::AudioSource*>& sounds) {
    // The behaviour stays on an object that never hides, so scripts and the closet find it shut.
    auto* shop = ui::node(root, "BoutiqueShop")->add<Boutique>();
    Object* panel = ui::popup(root, "BoutiquePanel", "Boutique", kPanelSize);
    // Relies on the popup's child order: child 0 is the panel's face, and the face's own child 0
    // is the title.
    Object* p = panel->child(0);
    p->get<eng::Image>()->sprite = "ui/PanelShop";  // its own size: never scaled
    shop->Panel = panel;
    shop->SoundsArray = sounds;
    Object* title = p->child(0);
    // The title spans x -840 to -280, leaving the rest of the header for the video (-170 to 130),
    // the coins (370 to 670) and the close button (745 to 855).
    title->localPosition = {-560, 425, 0};
    title->size = {560, 90};
    ui::image(title, "TitleIcon", "ui/Boutique", {-230, 0}, {90, 90})->raycastTarget = false;

    auto* coins = ui::image(p, "BoutiqueCoins", "ui/CoinsPanel", {520, 425}, {300, 96});
    coins->raycastTarget = false;
    shop->CoinsAre = ui::text(&coins->obj(), "BoutiqueCoinsText", "00", {34, 0}, {190, 70}, 46, ui::colors::ink,
                              "fonts/display");
    auto* close = ui::button(p, "ui/Close", {800, 425}, {110, 110}, shop, "Close", {}, "CloseBoutique");
    ui::backPresses(panel, close);

    // The racks' tabs: white with a grey icon, purple for the rack shown.
    auto racks = boutique::racksOf(boutique::Catalogue::shared());
    // Up to 14 racks keep the full step of 116; 15 shrink it to about 109 so that the row stays
    // within 1640. The minimum of 1 avoids a division by zero when there are no racks.
    float step = std::min(116.0f, 1640.0f / float(std::max<std::size_t>(racks.size(), 1)));
    // Centres the row: 14 racks start at -754 and end at 754.
    float x0 = -step * float(racks.size() - 1) / 2;
    for (std::size_t i = 0; i < racks.size(); ++i) {
        auto* tab = ui::button(p, "ui/Tab", {x0 + step * float(i), 300}, {step - 8, step - 8}, shop, "ShowRack", int(i));
        auto* icon = ui::image(&tab->obj(), "Icon", racks[i].icon, {0, 4}, {step - 40, step - 40},
                               racks[i].palettes || racks[i].week ? ui::colors::white : ui::colors::grey);
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        // Tabs[i] belongs to rack i, the same number its button sends to ShowRack.
        shop->Tabs.push_back(tab->obj().get<eng::Image>());
    }
    shop->RackTitle = ui::text(p, "RackTitle", "", {0, 210}, {900, 64}, 52, ui::colors::purple, "fonts/display");
    shop->RackNote = ui::text(p, "RackNote", "", {0, 161}, {900, 44}, 34, ui::colors::grey);

    for (int slot = 0; slot < Boutique::kPerPage; ++slot) {
        // Four to a row: slot 5 is column 1, row 1, at (-205, -290). A third row would be centred
        // at -590, below the panel's edge.
        Vec2 at{-615.0f + 410.0f * float(slot % 4), 10.0f - 300.0f * float(slot / 4)};
        shop->Cards.push_back(card(p, shop, slot, at));
    }
    shop->PrevButton = ui::button(p, "ui/Back", {-860, -140}, {90, 90}, shop, "PrevPage");
    shop->NextButton = ui::button(p, "ui/Next", {860, -140}, {90, 90}, shop, "NextPage");
    shop->PageText = ui::text(p, "PageText", "", {860, -230}, {140, 50}, 34, ui::colors::ink);
    shop->Message = ui::text(p, "BoutiqueMessage", "", {-180, -440}, {1100, 60}, 34, ui::colors::pink);
    // Coins short: the +100 coins video, as the game offers it elsewhere; in the header, between
    // the title and the coins (the racks' last row reaches down to the message line).
    Object* video = ui::node(p, "BoutiqueVideo", {-20, 425}, {300, 110});
    coinVideo(video, {0, 0});
    shop->CoinVideo = video;
    video->setActive(false);
    return shop;
}

}  // namespace content

namespace content {

Closet* closetPanel(Object* root, Boutique* shop, const std::vector<eng::AudioSource*>& sounds) {
    auto* closet = ui::node(root, "ClosetKeeper")->add<Closet>();
    closet->Shop = shop;
    closet->SoundsArray = sounds;
    // Must come before the event chips below, which are made from closet->Events.
    listSeed(closet);
    Object* panel = ui::popup(root, "ClosetPanel", "My closet", kPanelSize);
    closet->Panel = panel;
    Object* p = panel->child(0);
    p->get<eng::Image>()->sprite = "ui/PanelShop";
    Object* title = p->child(0);
    title->localPosition = {-560, 425, 0};
    title->size = {560, 90};
    ui::image(title, "TitleIcon", "ui/Closet", {-230, 0}, {90, 90})->raycastTarget = false;
    closet->Summary = ui::text(p, "ClosetSummary", "", {250, 425}, {820, 60}, 36, ui::colors::ink);
    auto* close = ui::button(p, "ui/Close", {800, 425}, {110, 110}, closet, "Close", {}, "CloseCloset");
    ui::backPresses(panel, close);

    // The categories along the top (chip 0: all of them), each with its count below.
    const float x0 = -505, step = 1360.0f / float(std::size(kClosetCategories));
    // Chip n lands at index n of both CategoryChips and CategoryCounts provided the calls run in
    // order from 0. Its category is Categories[n - 1], as chip 0 has none.
    auto chip = [&](int n, const std::string& icon, float x) {
        auto* b = ui::button(p, "ui/Tab", {x, 300}, {step - 6, step - 6}, closet, "FilterCategory", n);
        auto* img = ui::image(&b->obj(), "Icon", icon, {0, 3}, {step - 30, step - 30}, n ? ui::colors::grey : ui::colors::white);
        img->preserveAspect = true;
        img->raycastTarget = false;
        closet->CategoryChips.push_back(b->obj().get<eng::Image>());
        closet->CategoryCounts.push_back(ui::text(p, "Count" + std::to_string(n), "", {x, 232}, {step, 44}, 34, ui::colors::ink));
    };
    // With 18 categories the step is about 75.6, so this chip sits near -581 and the last one near
    // 779.
    chip(0, "ui/Closet", x0 - step);
    for (std::size_t i = 0; i < std::size(kClosetCategories); ++i) {
        closet->Categories.push_back({kClosetCategories[i].first, kClosetCategories[i].second});
        chip(int(i) + 1, kClosetCategories[i].second, x0 + step * float(i));
    }

    // The events down the left (chip 0: every event).
    auto eventChip = [&](int n, const std::string& label) {
        // A small panel's face reaches nearly to its edges, so the longest title fits at 32 px.
        auto* b = ui::captionButton(p, "ui/PanelSmall", label, {-714, 160.0f - 78.0f * float(n)}, {372, 72}, closet,
                                    "FilterEvent", n);
        // Child 0 of a caption button is its text; 356 leaves 8 free on each side of the 372 wide
        // chip.
        b->obj().child(0)->size = {356, 52};
        b->obj().child(0)->get<eng::Text>()->color = ui::colors::ink;
        b->obj().child(0)->get<eng::Text>()->outline = ui::colors::clear;
        closet->EventChips.push_back(b->obj().get<eng::Image>());
    };
    eventChip(0, "All events");
    // The chip number is the place in closet->Events plus 1, not the event's own number. Chips go
    // down by 78, so number 8 ends at -500 and a ninth event would run off the panel.
    for (std::size_t i = 0; i < closet->Events.size(); ++i) eventChip(int(i) + 1, closet->Events[i].title);

    for (int slot = 0; slot < Closet::kPerPage; ++slot) {
        // Six to a row: slot 7 is at (-170, -170). The first column's left edge, -505, clears the
        // event chips, which end at -528, and the second row ends at -275, just above the hint.
        Vec2 at{-400.0f + 230.0f * float(slot % 6), 70.0f - 240.0f * float(slot / 6)};
        auto* cell = ui::button(p, "ui/ItemSlot", at, {210, 210}, closet, "OpenCell", slot);
        auto* thumb = ui::image(&cell->obj(), "Thumb", "", {0, 0}, {160, 160});
        thumb->preserveAspect = true;
        thumb->raycastTarget = false;
        auto* mark = ui::image(&cell->obj(), "Bought", "ui/Boutique", {74, 74}, {62, 62});
        mark->raycastTarget = false;
        // Cells[slot] must match the slot that the button passes to OpenCell.
        closet->Cells.push_back({&cell->obj(), thumb, &mark->obj()});
    }
    ui::text(p, "ClosetHint", "Tap an item to wear it in its event, or a bought one to see it in the boutique",
             {175, -320}, {1300, 50}, 34, ui::colors::grey);
    closet->PrevButton = ui::button(p, "ui/Back", {-300, -410}, {90, 90}, closet, "PrevPage", {}, "ClosetPrev");
    closet->NextButton = ui::button(p, "ui/Next", {650, -410}, {90, 90}, closet, "NextPage", {}, "ClosetNext");
    closet->PageText = ui::text(p, "ClosetPage", "", {175, -410}, {200, 50}, 34, ui::colors::ink);
    return closet;
}

}  // namespace content
