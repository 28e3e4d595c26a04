#include "game/boutique/BoutiqueWardrobe.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ops.h"
#include "game/boutique/Closet.h"
#include "game/boutique/Shop.h"
#include "engine/core/Engine.h"
#include "game/dressup/DressUp.h"
#include "game/stage/WardrobeRoom.h"

namespace {
eng::Object* childNamed(eng::Object* o, const std::string& name) {
    for (int i = 0; i < o->childCount(); ++i)
        if (o->child(i)->name == name) return o->child(i);
    return nullptr;
}

// The item panel's grid: three across (four once more than nine cells), the first row where the
// seed's is, the last clear of the swatch row under it (its top edge 530 below the first row's
// centre at most).
constexpr float kTop = 290, kDepth = 531, kLargest = 200;
}  // namespace

void BoutiqueWardrobe::remapRefs(const eng::RefMap& m) {
    for (Panel& p : Panels) m(p.panel);
}

std::string BoutiqueWardrobe::pictureOf(const std::string& id) {
    const boutique::Entry* e = boutique::Catalogue::shared().find(id);
    return e && e->item ? e->picture : std::string();
}

void BoutiqueWardrobe::start() { refresh(); }

void BoutiqueWardrobe::update() {
    // The closet asked for one of this event's items to be on as the scene opens: after the
    // look tools' first frame, so it goes on over an unfinished look that came back.
    if (Closet::Pending& p = Closet::pendingWear(); !p.scene.empty()) {
        if (p.scene == eng::Engine::get().scenes.activeName())
            if (DressUp* d = DressUp::live()) eng::OpRegistry::invoke(*d, p.change, p.num);
        p = {{}, {}, 0};
    }
    // A purchase in this scene (its boutique opens over it) shows at once.
    if (seen_ != boutique::purchases()) refresh();
}

void BoutiqueWardrobe::refresh() {
    seen_ = boutique::purchases();
    const boutique::Catalogue& c = boutique::Catalogue::shared();
    for (Panel& p : Panels) {
        if (!p.panel || !makeButton) continue;
        bool added = false;
        for (const std::string& id : boutique::ownedIds()) {
            const boutique::Entry* e = c.find(id);
            if (!e || e->item != p.item || !e->hangsIn(p.kind) || p.shown.count(id)) continue;
            makeButton(p.panel, *e);
            p.shown.insert(id);
            added = true;
        }
        if (added) layout(p);
        for (const std::string& id : p.shown)
            if (eng::Object* b = childNamed(p.panel, "WearBought " + id))
                if (eng::Object* mark = childNamed(b, "NewBadge")) mark->setActive(boutique::isNew(id));
    }
}

void BoutiqueWardrobe::layout(Panel& p) {
    std::vector<eng::Object*> cells;
    for (int k = 1; k <= p.seeds; ++k)
        if (eng::Object* b = childNamed(p.panel, p.change + " " + std::to_string(k))) cells.push_back(b);
    if (cells.empty()) return;
    const float cell0 = cells.front()->size.x;
    if (eng::Object* bin = p.remove.empty() ? nullptr : childNamed(p.panel, p.remove)) cells.push_back(bin);
    for (int i = 0; i < p.panel->childCount(); ++i)
        if (p.panel->child(i)->name.rfind("WearBought ", 0) == 0) cells.push_back(p.panel->child(i));
    const int cols = cells.size() <= 9 ? 3 : 4;
    const float pitchX = cols == 3 ? 215.0f : 160.0f;
    const int rows = (int(cells.size()) + cols - 1) / cols;
    const float pitchY = std::min(215.0f, kDepth / (float(rows) - 0.5f));
    const float cell = std::min(kLargest, std::min(pitchX, pitchY) - 12);
    const float s = cell / cell0;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        float x = -pitchX * float(cols - 1) / 2 + pitchX * float(k % std::size_t(cols));
        cells[k]->localPosition = {x, kTop - pitchY * float(k / std::size_t(cols)), 0};
        cells[k]->localScale = {s, s, 1};
    }
}

void BoutiqueWardrobe::WearBought(std::string id) {
    const boutique::Entry* e = boutique::Catalogue::shared().find(id);
    DressUp* d = DressUp::live();
    if (!e || !e->item || !d) {
        eng::Log::line("BoutiqueWardrobe.WearBought: no boutique item \"" + id + "\" to wear");
        return;
    }
    if (!boutique::owns(id)) {
        eng::Log::line("BoutiqueWardrobe.WearBought: \"" + id + "\" is not bought");
        return;
    }
    d->wardrobeRoom().wearBoutique(*e->item, id, d->sceneCues());
    boutique::markWorn(id);
    refresh();
}

std::vector<std::string> BoutiqueWardrobe::shownIn(Item item) const {
    std::vector<std::string> out;
    for (const Panel& p : Panels)
        if (p.item == item)
            for (int i = 0; i < p.panel->childCount(); ++i)
                if (p.panel->child(i)->name.rfind("WearBought ", 0) == 0) out.push_back(p.panel->child(i)->name.substr(11));
    return out;
}

FS_OPS_LIST(BoutiqueWardrobe, FS_BOUTIQUEWARDROBE_OPS)
