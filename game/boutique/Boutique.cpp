/*
 * Runs the boutique panel: racks of catalogue items shown a page at a time on a fixed set of
 * cards. awake builds the rack list once; ShowRack then collects the chosen rack's entries and
 * resets the page, and fill draws that page. Paging and buying change the state and call fill
 * again, so the cards always follow racks_, rack_, entries_ and page_. Opening goes through
 * OpenRack, which refuses during a match, and purchases go through boutique::buy, whose message is
 * shown as it comes.
 */
#include "game/boutique/Boutique.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ops.h"
#include "game/boutique/Shop.h"
#include "game/boutique/WeekRack.h"
#include "game/scenes/BackKey.h"
#include "game/scenes/MenuCommon.h"
#include "game/state/Coins.h"
#include "game/state/DailyClock.h"

namespace boutique {

namespace {
// What a wardrobe category's rack is called, and its tab's icon, in the racks' order.
struct Label {
    Item item;
    const char* label;
    const char* icon;
};
const Label kLabels[] = {
    {Item::Dress, "Dresses", "tabs/Dresses"},     {Item::Top, "Tops", "tabs/Tops"},
    {Item::Skirt, "Skirts", "tabs/Skirts"},       {Item::Jeans, "Trousers", "tabs/Jeans"},
    {Item::Jacket, "Jackets", "tabs/Jackets"},    {Item::Hoodie, "Hoodies", "tabs/Hoodies"},
    {Item::Shoes, "Shoes", "tabs/Shoes"},         {Item::Bag, "Bags", "tabs/Bags"},
    {Item::Necklace, "Necklaces", "tabs/Necklaces"}, {Item::Earrings, "Earrings", "tabs/Earrings"},
    {Item::Bracelet, "Bracelets", "tabs/Bracelets"}, {Item::Glasses, "Glasses", "tabs/Glasses"},
    {Item::Crown, "Hats", "tabs/Crowns"},
};
}  // namespace

// The week's rack is always index 0, which Open, awake and OpenItem rely on. Categories without
// items get no rack, so the later indices depend on the catalogue and must not be hard-coded.
std::vector<RackDef> racksOf(const Catalogue& c) {
    std::vector<RackDef> out;
    out.push_back({"New this week", "ui/NewBadge", std::nullopt, false, true});
    for (const Label& l : kLabels)
        if (!c.ofItem(l.item).empty()) out.push_back({l.label, l.icon, l.item, false, false});
    bool palettes = std::any_of(c.entries.begin(), c.entries.end(), [](const Entry& e) { return e.isPalette(); });
    if (palettes) out.push_back({"Palettes", "ui/PalettePastel", std::nullopt, true, false});
    return out;
}

std::string cardPicture(const Entry& e) { return e.isPalette() ? e.picture : "thumbs/" + e.picture; }

}  // namespace boutique

using boutique::Catalogue;
using boutique::Entry;

void Boutique::remapRefs(const eng::RefMap& m) {
    m(Panel), m(RackTitle), m(RackNote), m(Message), m(PageText), m(CoinsAre), m(PrevButton), m(NextButton),
        m(CoinVideo), m(Tabs), m(SoundsArray);
    for (Card& c : Cards) m(c.root), m(c.picture), m(c.name), m(c.price), m(c.priceText), m(c.owned), m(c.buy), m(c.isNew);
}

void Boutique::awake() {
    live_ = this;
    racks_ = boutique::racksOf(Catalogue::shared());
    // The first rack filled while hidden: the scene decodes its pictures ahead, on a worker,
    // so that opening the boutique only draws them.
    ShowRack(0);
}

void Boutique::onDestroy() {
    // Only the boutique that is still registered clears the pointer, so a newer one that has
    // replaced it stays reachable.
    if (live_.get() == this) live_.reset();
}

Boutique* Boutique::live() { return live_.get(); }

bool Boutique::isOpen() const { return Panel && Panel->activeSelf(); }

void Boutique::update() {
    if (!isOpen()) return;
    // Refreshed on each update while open, so coins spent here or earned from a video show without
    // a separate call.
    if (CoinsAre) CoinsAre->text = menu::FormatCoins(coins::balance());
    if (ownBackKey && back::Pressed()) Close();
}

void Boutique::Open() { OpenRack(0); }

void Boutique::OpenRack(int rack) {
    // A match's clocks run on while the player shops: never during one.
    if (eng::Engine::get().scenes.activeName().find("Multi") != std::string::npos) {
        eng::Log::line("Boutique.Open: not during a match");
        return;
    }
    if (!Panel) return;
    SoundsPlay();
    Panel->setActive(true);
    // Clears the last purchase's message and hides the video offer left from an earlier visit.
    say("", false);
    ShowRack(rack);
}

void Boutique::OpenItem(std::string id) {
    const Entry* e = Catalogue::shared().find(id);
    if (!e) {
        eng::Log::line("Boutique.OpenItem: no item \"" + id + "\"");
        return;
    }
    // Starts at 1 to skip the week's rack, so the item opens in its own category, or among the
    // palettes, even when it is also new this week.
    for (std::size_t r = 1; r < racks_.size(); ++r)
        if ((racks_[r].palettes && e->isPalette()) || (racks_[r].item && racks_[r].item == e->item)) {
            OpenRack(int(r));
            auto at = std::find(entries_.begin(), entries_.end(), e);
            // Whole-number division turns the position into a page counted from 0: if kPerPage
            // were 6, position 13 would give page 2, shown to the player as 3.
            page_ = int(at - entries_.begin()) / kPerPage;
            fill();
            return;
        }
}

void Boutique::Close() {
    if (!isOpen()) return;
    SoundsPlay();
    Panel->setActive(false);
}

void Boutique::ShowRack(int rack) {
    if (rack < 0 || rack >= int(racks_.size())) {
        eng::Log::line("Boutique.ShowRack: no rack " + std::to_string(rack));
        return;
    }
    // No click while the panel is hidden, as in awake's early fill, or when the rack is already
    // showing.
    if (isOpen() && rack != rack_) SoundsPlay();
    rack_ = rack;
    page_ = 0;
    const boutique::RackDef& r = racks_[std::size_t(rack)];
    const Catalogue& c = Catalogue::shared();
    // entries_ holds pointers into the shared catalogue, so the catalogue's entries must stay in
    // place while a rack is shown.
    entries_.clear();
    if (r.week) {
        entries_ = boutique::weekRack(c, daily::Now());
    } else {
        for (const Entry& e : c.entries)
            if ((r.palettes && e.isPalette()) || (r.item && e.item == r.item)) entries_.push_back(&e);
    }
    if (RackTitle) RackTitle->text = r.label;
    if (RackNote) RackNote->text = r.week ? "A new rack every Monday" : r.palettes ? "New colours for every item" : "";
    // Tabs are matched to racks by index, so they must stand in the order racksOf returns.
    for (std::size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->color = int(i) == rack ? eng::Color{203, 25, 255, 255} : eng::Color{255, 255, 255, 255};
    fill();
}

void Boutique::NextPage() {
    if ((page_ + 1) * kPerPage >= int(entries_.size())) return;
    SoundsPlay();
    ++page_;
    fill();
}

void Boutique::PrevPage() {
    if (page_ == 0) return;
    SoundsPlay();
    --page_;
    fill();
}

void Boutique::BuyCard(int slot) {
    std::size_t at = std::size_t(page_ * kPerPage + slot);
    // The slot is tested as well as the position: slot -1 on page 1 would otherwise name the last
    // card of page 0. A position past the end is an empty place on a partly filled last page.
    if (slot < 0 || slot >= kPerPage || at >= entries_.size()) {
        eng::Log::line("Boutique.BuyCard: no card " + std::to_string(slot));
        return;
    }
    Buy(entries_[at]->id);
}

void Boutique::Buy(std::string id) {
    SoundsPlay();
    boutique::Outcome o = boutique::buy(id);
    // The video offer appears only when the sale failed for lack of coins; any other outcome hides
    // it.
    say(o.message, o.sale == boutique::Sale::TooFewCoins);
    // Redraws the same page, so a bought item swaps its price and buy button for the owned mark at
    // once.
    fill();
}

void Boutique::SoundsPlay() { menu::PlayClick(SoundsArray); }

void Boutique::say(const std::string& text, bool offerVideo) {
    if (Message) Message->text = text;
    if (CoinVideo) CoinVideo->setActive(offerVideo);
}

void Boutique::fill() {
    // Rounds up: 13 entries at 6 a page would give (13 + 5) / 6 = 3 pages. An empty rack still
    // counts as one page, which leaves the page text blank and both arrows hidden.
    int pages = std::max(1, int((entries_.size() + kPerPage - 1) / kPerPage));
    for (int slot = 0; slot < int(Cards.size()); ++slot) {
        Card& card = Cards[std::size_t(slot)];
        std::size_t at = std::size_t(page_ * kPerPage + slot);
        bool shows = at < entries_.size();
        if (card.root) card.root->setActive(shows);
        // A card beyond the last entry is hidden and keeps its old contents; entries_ must not be
        // read for it.
        if (!shows) continue;
        const Entry& e = *entries_[at];
        bool owned = boutique::owns(e.id);
        if (card.picture) card.picture->sprite = boutique::cardPicture(e);
        if (card.name) card.name->text = e.name;
        if (card.priceText) card.priceText->text = std::to_string(e.price);
        if (card.price) card.price->setActive(!owned);
        if (card.buy) card.buy->setActive(!owned);
        if (card.owned) card.owned->setActive(owned);
        if (card.isNew) card.isNew->setActive(owned && !e.isPalette() && boutique::isNew(e.id));  // new until worn
    }
    if (PageText) PageText->text = pages > 1 ? std::to_string(page_ + 1) + " / " + std::to_string(pages) : "";
    if (PrevButton) PrevButton->obj().setActive(page_ > 0);
    if (NextButton) NextButton->obj().setActive(page_ + 1 < pages);
}

FS_OPS_LIST(Boutique, FS_BOUTIQUE_OPS)
