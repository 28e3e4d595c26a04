// The swatch row of the item panels: two rows of eight round swatches under the items of every
// colourable category, the palette's name and the colour's above them, arrows between palettes.
#include "content/dressup/SwatchParts.h"

#include "content/dressup/DressUpBuilder.h"
#include "content/dressup/WardrobeData.h"
#include "content/kit/Ui.h"
#include "game/dressup/DressUp.h"
#include "game/boutique/Catalogue.h"
#include "game/boutique/Shop.h"
#include "game/dressup/SwatchRow.h"
#include "game/lookbook/BoutiqueOrder.h"

namespace dressup {

namespace {
constexpr int kPerRow = 8, kSlots = 16;
constexpr float kPitch = 75, kSize = 66;
}  // namespace

void addSwatchParts(const SceneParts& p) {
    // The palettes bought in the boutique are pages of the row; share codes name a boutique item
    // by its place in the catalogue.
    SwatchRow::ownsPalette = [](std::string_view id) { return boutique::ownsPalette(id); };
    lookbook::setBoutiqueOrderSource([] {
        std::vector<std::string> ids;
        for (const boutique::Entry& e : boutique::Catalogue::shared().entries) ids.push_back(e.id);
        return ids;
    });
    DressUp* d = p.controller;
    eng::Object* scroller = d->flowRoom().Scroller;
    if (!scroller) return;
    const Wardrobe& w = sceneWardrobe(p.sceneName);
    auto* row = p.stage->add<SwatchRow>();
    const auto& panels = d->flowRoom().AllSubScrollers;
    for (const WardrobeTab& t : w.tabs) {
        const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t.change);
        if (!c || !WardrobeRoom::colourable(c->item) || t.tab < 0 || std::size_t(t.tab) >= panels.size() ||
            !panels[std::size_t(t.tab)])
            continue;
        row->Panels.push_back({panels[std::size_t(t.tab)], c->item});
    }
    // Under the panel's three rows of items, inside its frame.
    eng::Object* root = ui::node(scroller, "SwatchRow", {0, -350}, {640, 220});
    row->Row = root;
    auto* arrows = ui::node(root, "PaletteArrows", {0, 0}, {640, 220});
    row->PaletteArrows = arrows;
    ui::button(arrows, "ui/Back", {-290, 70}, {60, 60}, row, "PreviousPalette");
    ui::button(arrows, "ui/Next", {290, 70}, {60, 60}, row, "NextPalette");
    // Between the arrows: the palette's name on the left, the colour's on the right; the hint
    // shown while nothing is worn has the whole line (SwatchRow hides the palette's name then).
    row->PaletteName = ui::caption(root, "PaletteName", "", {-180, 70}, {150, 46}, 34, ui::colors::purple);
    row->PaletteName->align = eng::Text::Align::Left;
    row->Caption = ui::text(root, "ColourName", "", {0, 70}, {510, 46}, 34, ui::colors::ink);
    for (int k = 0; k < kSlots; ++k) {
        eng::Vec2 at{-kPitch * (kPerRow - 1) / 2.0f + kPitch * float(k % kPerRow), k < kPerRow ? 10.0f : -62.0f};
        auto* b = ui::button(root, k == 0 ? "ui/SwatchDrawn" : "ui/Swatch", at, {kSize, kSize}, row, "PickSwatch", k,
                             "Swatch " + std::to_string(k));
        if (k > 0) ui::image(&b->obj(), "Gloss", "ui/SwatchGloss", {0, 0}, {kSize, kSize})->raycastTarget = false;
        row->Slots.push_back(&b->obj());
    }
    auto* ring = ui::image(root, "SwatchRing", "ui/SwatchRing", {0, 0}, {kSize * 1.25f, kSize * 1.25f});
    ring->raycastTarget = false;
    row->Ring = &ring->obj();
    root->setActive(false);
}

}  // namespace dressup
