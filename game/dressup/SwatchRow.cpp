/*
 * Turns a tapped slot or a scripted request into a colour on the item worn. PickSwatch and Paint
 * both end in paint, which checks the request, passes it to the live DressUp's WardrobeRoom and
 * redraws through refresh. Each update compares the open panel, its item's colour, the page and
 * whether the item is worn with what refresh last recorded, so changes made elsewhere show up too.
 * page_ indexes the list from offered(), which is built afresh on every call.
 */
#include "game/dressup/SwatchRow.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Ops.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dressup/DressUp.h"
#include "game/state/Palettes.h"

FS_OPS_LIST(SwatchRow, FS_SWATCHROW_OPS)

namespace {

// A number above 0 or a non-empty boutique entry is enough on its own to count as worn.
bool worn(const WardrobeRoom& w, Item item) {
    auto i = std::size_t(item);
    return w.worn[i] > 0 || !w.boutique[i].empty();
}

eng::Color colourOf(const palettes::Swatch& s) { return {s.r, s.g, s.b, 255}; }

}  // namespace

// A free palette goes in at the front, wherever the table has it: bought A, free F, bought B, with
// both bought ones owned, gives F, A, B.
std::vector<const palettes::Palette*> SwatchRow::offered() {
    std::vector<const palettes::Palette*> out;
    for (const palettes::Palette& p : palettes::table().palettes)
        if (p.free) out.insert(out.begin(), &p);
        else if (ownsPalette && ownsPalette(p.id)) out.push_back(&p);
    return out;
}

const SwatchRow::Panel* SwatchRow::openPanel() const {
    for (const Panel& p : Panels)
        if (p.panel && p.panel->activeInHierarchy()) return &p;
    return nullptr;
}

// The clamp covers a list that has become shorter since page_ was set: page 2 of two palettes
// shows the one at index 1.
const palettes::Palette* SwatchRow::shownPalette() const {
    auto all = offered();
    if (all.empty()) return nullptr;
    return all[std::size_t(std::clamp(page_, 0, int(all.size()) - 1))];
}

// Returns true when the item ends up in the colour asked for, false when the request is refused; a
// refusal changes nothing.
bool SwatchRow::paint(Item item, int colour, const char* by) {
    DressUp* d = DressUp::live();
    if (!d) return false;
    const char* change = WardrobeRoom::categories()[std::size_t(item)].change;
    if (!WardrobeRoom::colourable(item)) {
        eng::Log::line(std::string(by) + ": " + change + " cannot be worn in other colours");
        return false;
    }
    if (!worn(d->wardrobeRoom(), item)) {
        eng::Log::line(std::string(by) + ": nothing is worn in " + change + " to colour");
        return false;
    }
    // 0 means as drawn and needs no palette, so only other numbers are checked for ownership.
    if (colour != 0) {
        auto all = offered();
        bool owned = std::any_of(all.begin(), all.end(), [&](const palettes::Palette* p) {
            return std::find(p->swatches.begin(), p->swatches.end(), colour) != p->swatches.end();
        });
        if (!owned) {
            eng::Log::line(std::string(by) + ": swatch " + std::to_string(colour) +
                           (palettes::swatch(colour) ? " is in a palette not owned" : " is not in the palettes"));
            return false;
        }
    }
    // The colour already worn counts as success, but without a sound or a second call into the
    // wardrobe.
    if (d->wardrobeRoom().colour[std::size_t(item)] == colour) return true;
    d->wardrobeRoom().paint(item, colour);
    d->SoundsPlay();
    refresh();
    return true;
}

// Slot k stands for swatch k - 1 of the palette shown: with 5 swatches, slots 1 to 5 pick indexes
// 0 to 4 and slot 6 is ignored.
void SwatchRow::PickSwatch(int slot) {
    const Panel* open = openPanel();
    const palettes::Palette* p = shownPalette();
    if (!open || !p || slot < 0 || slot > int(p->swatches.size())) return;
    paint(open->item, slot == 0 ? 0 : p->swatches[std::size_t(slot - 1)], "SwatchRow.PickSwatch");
}

void SwatchRow::Paint(std::string what) {
    auto sp = what.find(' ');
    int colour = -1;
    if (sp != std::string::npos) {
        auto digits = std::string_view(what).substr(sp + 1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), colour);
        // Trailing characters are refused too: "5x" parses as 5 but stops before the end, so the
        // colour goes back to -1.
        if (ec != std::errc() || end != digits.data() + digits.size()) colour = -1;
    }
    // Without a space, sp is npos and the whole text is looked up; colour is still -1 then, so the
    // request is refused below.
    const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(what.substr(0, sp));
    if (!c || colour < 0) {
        eng::Log::line("SwatchRow.Paint: \"" + what + "\" is not a category's operation and a swatch (\"DressChange 5\")");
        return;
    }
    paint(c->item, colour, "SwatchRow.Paint");
}

void SwatchRow::NextPalette() {
    int n = int(offered().size());
    if (n > 1) page_ = (page_ + 1) % n;
    refresh();
}

void SwatchRow::PreviousPalette() {
    int n = int(offered().size());
    // Adding n keeps the remainder from going negative: page 0 of 3 becomes (0 + 3 - 1) % 3 = 2.
    if (n > 1) page_ = (page_ + n - 1) % n;
    refresh();
}

// The row follows the open panel, the colour worn in it and the palette shown; it is rebuilt
// only when one of them changes.
void SwatchRow::update() {
    const Panel* open = openPanel();
    DressUp* d = DressUp::live();
    int colour = open && d ? d->wardrobeRoom().colour[std::size_t(open->item)] : -1;
    bool isWorn = open && d && worn(d->wardrobeRoom(), open->item);
    if (open != shownFor_) {
        // A panel opens on the palette of the colour its item wears.
        auto all = offered();
        // Page 0 stays when no palette offered holds the colour.
        page_ = 0;
        for (std::size_t k = 0; k < all.size(); ++k)
            if (std::find(all[k]->swatches.begin(), all[k]->swatches.end(), colour) != all[k]->swatches.end())
                page_ = int(k);
    }
    // shownPage_ starts at -1, so the first update refreshes even with no panel open, which hides
    // the row.
    if (open != shownFor_ || colour != shownColour_ || page_ != shownPage_ || isWorn != shownWorn_) refresh();
}

void SwatchRow::refresh() {
    const Panel* open = openPanel();
    DressUp* d = DressUp::live();
    // Recorded before the early return below; otherwise update would call refresh again every
    // frame while no panel is open.
    shownFor_ = open;
    shownPage_ = page_;
    shownColour_ = open && d ? d->wardrobeRoom().colour[std::size_t(open->item)] : -1;
    shownWorn_ = open && d && worn(d->wardrobeRoom(), open->item);
    if (Row) Row->setActive(open != nullptr);
    if (!open) return;
    const palettes::Palette* p = shownPalette();
    auto all = offered();
    if (PaletteArrows) PaletteArrows->setActive(all.size() > 1);
    if (PaletteName) {
        PaletteName->text = p ? p->name : std::string();
        PaletteName->obj().setActive(shownWorn_);  // the hint shown while nothing is worn needs the whole line
    }
    // Swatches are dimmed while nothing is worn to colour.
    const std::uint8_t alpha = shownWorn_ ? 255 : 110;
    int ringAt = shownColour_ == 0 ? 0 : -1;
    for (std::size_t k = 0; k < Slots.size(); ++k) {
        eng::Object* slot = Slots[k];
        if (!slot) continue;
        const palettes::Swatch* s = nullptr;
        // Slot 0 has no swatch, and slots past the palette's end get none either, which switches
        // them off below.
        if (k > 0 && p && k <= p->swatches.size()) s = palettes::swatch(p->swatches[k - 1]);
        slot->setActive(k == 0 || s);
        if (auto* img = slot->get<eng::Image>()) {
            eng::Color c = s ? colourOf(*s) : eng::Color{255, 255, 255, 255};
            c.a = alpha;
            img->color = c;
        }
        if (s && s->number == shownColour_) ringAt = int(k);
    }
    if (Ring) {
        // A colour from another palette leaves ringAt at -1, so the ring hides while the player
        // browses other pages.
        Ring->setActive(ringAt >= 0 && shownWorn_);
        if (ringAt >= 0 && Slots[std::size_t(ringAt)]) Ring->localPosition = Slots[std::size_t(ringAt)]->localPosition;
    }
    if (Caption) {
        const palettes::Swatch* s = palettes::swatch(shownColour_);
        Caption->text = !shownWorn_ ? "Put an item on to colour it" : s ? s->name : "As drawn";
        Caption->align = shownWorn_ ? eng::Text::Align::Right : eng::Text::Align::Center;
    }
}

// A new field that refers to a scene object has to be passed to m here as well.
void SwatchRow::remapRefs(const eng::RefMap& m) {
    m(Row);
    m(Ring);
    m(Caption);
    m(PaletteName);
    m(PaletteArrows);
    for (auto*& s : Slots) m(s);
    for (Panel& p : Panels) m(p.panel);
}
