/*
 * Lists what the player owns, filtered and cut into pages, and sends a tapped item to where it
 * lives. The filter and page operations change their number and then call refresh(), which
 * rebuilds the shown list and the counts, clamps the page and redraws the cells. OpenCell reads
 * that same list, so a slot means what the last refresh put there. An event's own item travels
 * through pendingWear(), which BoutiqueWardrobe reads and clears in its update.
 */
#include "game/boutique/Closet.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ops.h"
#include "game/boutique/Boutique.h"
#include "game/boutique/Shop.h"
#include "game/scenes/BackKey.h"
#include "game/scenes/MenuCommon.h"
#include "game/state/GameManager.h"

void Closet::remapRefs(const eng::RefMap& m) {
    m(Panel), m(Summary), m(PageText), m(PrevButton), m(NextButton), m(CategoryChips), m(EventChips), m(CategoryCounts),
        m(Shop), m(SoundsArray);
    for (Cell& c : Cells) m(c.root), m(c.thumb), m(c.bought);
}

// One static slot, so the request outlives this closet while the scenes change. An empty scene
// means nothing is waiting, and a later request replaces an earlier one.
Closet::Pending& Closet::pendingWear() {
    static Pending p{{}, {}, 0};
    return p;
}

void Closet::update() {
    if (ownBackKey && Panel && Panel->activeSelf() && back::Pressed()) Close();
}

// The boutique is closed first so that the two panels do not lie over each other. The filters and
// page stay from last time; refresh() brings in purchases made since.
void Closet::Open() {
    if (!Panel) return;
    menu::PlayClick(SoundsArray);
    if (Shop) Shop->Close();
    Panel->setActive(true);
    refresh();
}

void Closet::Close() {
    if (!Panel || !Panel->activeSelf()) return;
    menu::PlayClick(SoundsArray);
    Panel->setActive(false);
}

void Closet::FilterCategory(int chip) {
    // Chip 0 is the unfiltered one, so the highest valid chip equals size(), not size() - 1.
    if (chip < 0 || chip > int(Categories.size())) return;
    menu::PlayClick(SoundsArray);
    category_ = chip;
    page_ = 0;
    refresh();
}

void Closet::FilterEvent(int chip) {
    if (chip < 0 || chip > int(Events.size())) return;
    menu::PlayClick(SoundsArray);
    event_ = chip;
    page_ = 0;
    refresh();
}

void Closet::NextPage() {
    if ((page_ + 1) * kPerPage >= int(shown_.size())) return;
    menu::PlayClick(SoundsArray);
    ++page_;
    refresh();
}

void Closet::PrevPage() {
    if (page_ == 0) return;
    menu::PlayClick(SoundsArray);
    --page_;
    refresh();
}

void Closet::OpenCell(int slot) {
    std::size_t at = std::size_t(page_ * kPerPage + slot);
    // Slot 3 with page_ at 1 is item 15. The slot is also checked on its own, since slot 12 on the
    // first page would reach into the next one.
    if (slot < 0 || slot >= kPerPage || at >= shown_.size()) {
        eng::Log::line("Closet.OpenCell: no item at " + std::to_string(slot));
        return;
    }
    const Entry& e = shown_[at];
    if (!e.boutiqueId.empty()) {
        // A bought item: its card in the boutique.
        if (Panel) Panel->setActive(false);
        if (Shop) Shop->OpenItem(e.boutiqueId);
        return;
    }
    // An event's own item: that event opens (the one filtered on, else the first that holds
    // it) with the item on.
    int number = event_ > 0 ? Events[std::size_t(event_ - 1)].number : e.seed->events.front();
    // With an event filter on, matches() has already made sure that the item belongs to that
    // event; without one, front() needs the item to list at least one event.
    auto ev = std::find_if(Events.begin(), Events.end(), [&](const EventDef& d) { return d.number == number; });
    if (ev == Events.end()) return;
    menu::PlayClick(SoundsArray);
    pendingWear() = {ev->scene, e.seed->change, e.seed->num};
    // As the event selection opens an event.
    GameManager& gm = GameManager::Instance();
    gm.PopOnHandler = true;
    gm.EventNo = ev->number;
    gm.ScenetoLoad = ev->scene;
    eng::Engine::get().scenes.load(ev->scene);
}

std::vector<Closet::Entry> Closet::everything() const {
    std::vector<Entry> out;
    // These entries point into Seed, so Seed must not be resized while shown_ is in use.
    for (const SeedItem& s : Seed) out.push_back({&s, {}, "thumbs/" + s.picture, s.item});
    const boutique::Catalogue& c = boutique::Catalogue::shared();
    // Palettes and ids the catalogue does not hold are left out, so the summary does not count
    // them.
    for (const std::string& id : boutique::ownedIds())
        if (const boutique::Entry* b = c.find(id); b && b->item) out.push_back({nullptr, id, boutique::cardPicture(*b), *b->item});
    return out;
}

// The filters come as arguments, not from the members, so that refresh() can try every category
// chip and not just the chosen one.
bool Closet::matches(const Entry& e, int category, int event) const {
    if (category > 0 && e.item != Categories[std::size_t(category - 1)].item) return false;
    if (event == 0) return true;
    const EventDef& ev = Events[std::size_t(event - 1)];
    if (e.seed) return std::find(e.seed->events.begin(), e.seed->events.end(), ev.number) != e.seed->events.end();
    // A bought item is in every event whose wardrobe has a panel it hangs in.
    const boutique::Entry* b = boutique::Catalogue::shared().find(e.boutiqueId);
    // Where the event gives no panel name at this index, the category alone decides.
    for (std::size_t i = 0; i < ev.items.size(); ++i)
        if (ev.items[i] == e.item && (!b || i >= ev.kinds.size() || b->hangsIn(ev.kinds[i]))) return true;
    return false;
}

int Closet::countOf(int chip) const { return chip >= 0 && chip < int(counts_.size()) ? counts_[std::size_t(chip)] : 0; }

void Closet::refresh() {
    std::vector<Entry> all = everything();
    counts_.assign(Categories.size() + 1, 0);
    shown_.clear();
    int bought = 0;
    for (const Entry& e : all) {
        if (!e.boutiqueId.empty()) ++bought;
        // Counts follow the chosen event but not the chosen category, so each chip tells how many
        // items a tap on it would show.
        for (int chip = 0; chip <= int(Categories.size()); ++chip)
            if (matches(e, chip, event_)) ++counts_[std::size_t(chip)];
        if (matches(e, category_, event_)) shown_.push_back(e);
    }
    // Bought items first: what is new to the player is what they look for.
    std::stable_partition(shown_.begin(), shown_.end(), [](const Entry& e) { return !e.boutiqueId.empty(); });
    if (Summary)
        Summary->text = "You own " + std::to_string(all.size()) + " items, " + std::to_string(bought) + " from the boutique";
    for (std::size_t i = 0; i < CategoryCounts.size(); ++i)
        if (CategoryCounts[i]) CategoryCounts[i]->text = std::to_string(countOf(int(i)));
    auto light = [](std::vector<eng::Image*>& chips, int on) {
        for (std::size_t i = 0; i < chips.size(); ++i)
            if (chips[i]) chips[i]->color = int(i) == on ? eng::Color{203, 25, 255, 255} : eng::Color{255, 255, 255, 255};
    };
    light(CategoryChips, category_);
    light(EventChips, event_);
    // Rounds up: 25 items give (25 + 11) / 12 = 3 pages, and an empty list still counts as one.
    // The page is then pulled back if the list has become shorter.
    int pages = std::max(1, int((shown_.size() + kPerPage - 1) / kPerPage));
    page_ = std::min(page_, pages - 1);
    for (int slot = 0; slot < int(Cells.size()); ++slot) {
        std::size_t at = std::size_t(page_ * kPerPage + slot);
        Cell& c = Cells[std::size_t(slot)];
        bool shows = at < shown_.size();
        if (c.root) c.root->setActive(shows);
        if (!shows) continue;
        if (c.thumb) c.thumb->sprite = shown_[at].picture;
        if (c.bought) c.bought->setActive(!shown_[at].boutiqueId.empty());
    }
    if (PageText) PageText->text = pages > 1 ? std::to_string(page_ + 1) + " / " + std::to_string(pages) : "";
    if (PrevButton) PrevButton->obj().setActive(page_ > 0);
    if (NextButton) NextButton->obj().setActive(page_ + 1 < pages);
}

FS_OPS_LIST(Closet, FS_CLOSET_OPS)
