/*
 * Puts items on the character and takes them off, keeping layer pictures, highlights, outfit flags
 * and the per-category records in step. Requests are looked up in one table of category rows,
 * whose member pointers say which fields to touch, so the same code serves different categories.
 * wear and wearBoutique meet in putOn, numbered pictures go through wearNumbered, and both paths
 * end in wornNow. These calls, paint and takeOff open a history step before changing anything;
 * captureLook and restoreLook turn the look into a snapshot and back, matched by position.
 */
#include "game/stage/WardrobeRoom.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/media/Resources.h"
#include "game/stage/SceneCues.h"
#include "game/stage/EmojieHandler.h"
#include "game/state/Events.h"
#include "game/state/Palettes.h"
#include "game/stage/Colourway.h"

namespace {

using Layer = eng::Object* WardrobeRoom::*;
using W = WardrobeRoom;

// Every category, in the order of Item, as assets/data/wardrobe.json lists them.
const std::vector<W::Category> kItems = {FS_WARDROBE_CATEGORY_ROWS};

// Looks up by position, so row n of kItems has to be the category whose enum value is n.
const W::Category& ruleOf(Item item) { return kItems[std::size_t(item)]; }

// The layers by the names the events' clash rules use (their objects' names).
const std::vector<std::pair<const char*, Layer>> kLayerNames = {
#define FS_WARDROBE_LAYER_NAME(name) {#name, &W::name},
    FS_WARDROBE_LAYERS(FS_WARDROBE_LAYER_NAME)
#undef FS_WARDROBE_LAYER_NAME
};
// An unknown name gives a null member pointer, which callers must test before applying it to a
// room.
Layer layerNamed(std::string_view name) {
    for (const auto& [n, layer] : kLayerNames)
        if (name == n) return layer;
    return nullptr;
}

void happyReaction() {
    if (EmojieHandler* h = EmojieHandler::live()) h->HappyMood();
}

// Item 3 lights glows[2] and switches off the plain image on its first child, so the two never
// show together. Number 0, used for boutique items, lights nothing.
void selectGlow(const WardrobeRoom::Glows& glows, int num) {
    if (num < 1 || num > int(glows.size()) || !glows[std::size_t(num - 1)]) return;
    eng::Image* g = glows[std::size_t(num - 1)];
    g->setEnabled(true);
    if (eng::Object* normal = g->obj().child(0))
        if (auto* img = normal->get<eng::Image>()) img->setEnabled(false);
}

void clearGlows(const WardrobeRoom::Glows& glows) {
    for (eng::Image* g : glows) {
        if (!g) continue;
        g->setEnabled(false);
        if (eng::Object* normal = g->obj().child(0))
            if (auto* img = normal->get<eng::Image>()) img->setEnabled(true);
    }
}

// True means the request must be refused. With 5 pictures, 1 to 5 pass, while 0 and 6 are logged
// and rejected.
bool outOfRange(const char* op, int num, std::size_t count) {
    if (num >= 1 && num <= int(count)) return false;
    eng::Log::line(std::string(op) + ": no item " + std::to_string(num) + " (" + std::to_string(count) + " pictures)");
    return true;
}

}  // namespace

const std::vector<WardrobeRoom::Category>& WardrobeRoom::categories() { return kItems; }

const std::vector<std::pair<const char*, WardrobeRoom::LayerField>>& WardrobeRoom::layers() { return kLayerNames; }

const WardrobeRoom::Category* WardrobeRoom::categoryOf(const std::string& change) {
    for (const Category& c : kItems)
        if (change == c.change) return &c;
    return nullptr;
}

// Gathers the hidden layers first, then maps them back to categories. Categories can share a
// layer, so one hidden layer may yield several of them; the item being put on is left out even
// when its own layer is listed.
std::vector<Item> WardrobeRoom::hiddenBy(Item item, std::string_view scene) {
    const W::Category& r = ruleOf(item);
    std::vector<Layer> layers;
    if (r.hides) layers.push_back(r.hides);
    if (const events::Event* e = events::byScene(scene))
        for (int i = 0; i < e->clashCount; ++i)
            if (std::string_view(e->clashes[i].item) == r.change)
                if (Layer hidden = layerNamed(e->clashes[i].hides)) layers.push_back(hidden);
    std::vector<Item> out;
    for (const W::Category& c : kItems)
        for (Layer l : layers)
            if (c.layer == l && c.item != item) {
                out.push_back(c.item);
                // One match is enough: without the break, a layer named by both the category and
                // the event would list this category twice.
                break;
            }
    return out;
}

// Items are checked before colours, so an unowned item is reported ahead of an unowned palette.
// With no boutiqueOwned set nothing counts as tried on, and with no paletteItem set the colours
// are not looked at.
std::string WardrobeRoom::tryOnAmong(const std::array<std::string, kItemCount>& ids,
                                     const std::array<int, kItemCount>& colours) {
    if (!boutiqueOwned) return {};
    for (const std::string& id : ids)
        if (!id.empty() && !boutiqueOwned(id)) return id;
    if (!paletteItem) return {};
    for (int colour : colours) {
        if (colour == 0) continue;
        // A colour is the player's when a palette offering it is free or bought; else it is
        // tried on from the first palette that sells it.
        std::string sold;
        bool theirs = false;
        for (const palettes::Palette& p : palettes::table().palettes) {
            if (std::find(p.swatches.begin(), p.swatches.end(), colour) == p.swatches.end()) continue;
            std::string id = p.free ? std::string() : paletteItem(p.id);
            if (p.free || (!id.empty() && boutiqueOwned(id))) {
                theirs = true;
                break;
            }
            // Keeps the first palette that has an id, but the search goes on: if the first palette
            // with the swatch is unowned and the second is owned, the colour is the player's and
            // sold is ignored.
            if (sold.empty()) sold = id;
        }
        if (!theirs && !sold.empty()) return sold;
    }
    return {};
}

std::uint32_t WardrobeRoom::wearOf(Item item) { return ruleOf(item).wear; }

bool WardrobeRoom::colourable(Item item) {
    const W::Category& r = ruleOf(item);
    // Blush is named apart because the fit alone does not tell make-up from garments.
    return (r.fit == Fit::Layer || r.fit == Fit::Children) && item != Item::Blush;
}

void WardrobeRoom::paint(Item item, int colour) {
    auto i = std::size_t(item);
    const W::Category& r = ruleOf(item);
    // Both records are checked because a boutique item leaves worn at 0 and is known only by its
    // id.
    if (!colourable(item) || (worn[i] == 0 && boutique[i].empty()) || colour == this->colour[i]) return;
    if (colour != 0 && !palettes::swatch(colour)) {
        eng::Log::line(std::string(r.change) + ": no swatch " + std::to_string(colour) + " (" +
                       std::to_string(palettes::swatchCount()) + " swatches), the colour stays");
        return;
    }
    // Opened after the checks but before any sprite changes, so it captures the old colour and a
    // refused request captures nothing.
    LookHistory::Step step(history);
    auto repaint = [&](eng::Object* o) {
        // The colour goes onto the drawn picture rather than the current sprite, so a second
        // colour replaces the first instead of building on it.
        if (auto* img = o ? o->get<eng::Image>() : nullptr)
            img->sprite = colourway::pictureOf(colourway::drawnPicture(img->sprite), colour);
    };
    eng::Object* layer = this->*r.layer;
    if (r.fit == Fit::Children) {
        if (layer)
            for (int c : {0, 1}) repaint(layer->child(c));
    } else {
        repaint(layer);
    }
    this->colour[i] = colour;
}

void WardrobeRoom::wear(Item item, int num, SceneCues& cues) {
    // The early returns below change nothing, so the closing step finds equal states and records
    // no undo entry.
    LookHistory::Step step(history);
    const W::Category& r = ruleOf(item);
    // Must come before the picture list is read: a numbered category has a null list pointer.
    if (r.numbered) {
        wearNumbered(r, num, cues);
        return;
    }
    const Pictures& pics = this->*r.pictures;
    if (outOfRange(r.change, num, pics.size())) return;
    putOn(r, pics[std::size_t(num - 1)], num, cues);
}

void WardrobeRoom::wearBoutique(Item item, const std::string& id, SceneCues& cues) {
    LookHistory::Step step(history);
    const W::Category& r = ruleOf(item);
    std::string pic = boutiquePicture ? boutiquePicture(id) : std::string();
    if (pic.empty()) {
        eng::Log::line(std::string(r.change) + ": no boutique item \"" + id + "\"");
        return;
    }
    putOn(r, pic, 0, cues);
    // Set after putOn, because wornNow clears this entry on the way; the other order would lose
    // the id.
    boutique[std::size_t(item)] = id;
}

// `num` 0: a boutique item (no seed highlight, and a skin from the boutique keeps the hands).
void WardrobeRoom::putOn(const Category& r, const std::string& pic, int num, SceneCues& cues) {
    if (!quiet) cues.itemSound();
    // Clearing the whole list first leaves one highlight at most. Categories sharing a list also
    // clear each other's.
    clearGlows(this->*r.glows);
    selectGlow(this->*r.glows, num);
    // The event's own clashes: layers that overlap this item in its art.
    if (const events::Event* e = events::byScene(stage::sceneName()))
        for (int i = 0; i < e->clashCount; ++i)
            if (std::string_view(e->clashes[i].item) == r.change)
                if (Layer hidden = layerNamed(e->clashes[i].hides)) stage::show(this->*hidden, false);
    eng::Object* layer = this->*r.layer;
    switch (r.fit) {
        case Fit::Layer:
            stage::show(layer, true);
            if (r.hides) stage::show(this->*r.hides, false);
            stage::setPicture(layer, pic);
            break;
        case Fit::Children:
            stage::show(layer, true);
            if (layer) {
                stage::setPicture(layer->child(0), pic);
                stage::setPicture(layer->child(1), pic);
            }
            break;
        case Fit::Face: stage::setPicture(layer, pic); break;
        case Fit::Body:
            stage::setPicture(layer, pic);
            if (num == 0) break;
            // Body item 3 takes "hands/3" for the right hand and "hands/Layer 3" for the left.
            stage::setPicture(RightHand, "hands/" + std::to_string(num));
            stage::setPicture(LeftHand, "hands/Layer " + std::to_string(num));
            break;
    }
    if (r.flag) this->*r.flag = true;
    wornNow(r.item, num);
    if (!quiet) happyReaction();
}

// Resets the records only; the layer, its picture and the flag are left to the caller, since
// another category may share them.
void WardrobeRoom::clearCategory(Item item) {
    worn[std::size_t(item)] = 0;
    boutique[std::size_t(item)].clear();
    colour[std::size_t(item)] = 0;
}

// With a top 4 on, choosing tie 2 leaves the top's record at 0 and the tie's at 2. The item's own
// boutique id and colour are cleared too, so a newly worn item starts as drawn.
void WardrobeRoom::wornNow(Item item, int num) {
    if (int other = ruleOf(item).excludes; other >= 0) clearCategory(Item(other));
    clearCategory(item);
    worn[std::size_t(item)] = num;
}

// Bouquets have no picture array of their own: the picture is "Flower_basket/<n>". When the
// built pictures keep them elsewhere, the scene's list says where item n is.
void WardrobeRoom::wearNumbered(const Category& r, int num, SceneCues& cues) {
    // The scene's list is also the only source of a count, so when it is empty the number is used
    // unchecked.
    if (!BouquetPictures.empty() && outOfRange(r.change, num, BouquetPictures.size())) return;
    std::string pic = std::string(r.numbered) + "/" + std::to_string(num);
    // The range check above keeps this index valid. The numbered picture wins when it exists, and
    // the list is only the fallback.
    if (!BouquetPictures.empty() && !eng::Resources::pictureExists(pic)) pic = BouquetPictures[std::size_t(num - 1)];
    if (!quiet) cues.itemSound();
    stage::show(this->*r.layer, true);
    stage::setPicture(this->*r.layer, pic);
    wornNow(r.item, num);
    if (!quiet) happyReaction();
}

void WardrobeRoom::takeOff(Item item) {
    LookHistory::Step step(history);
    const W::Category& r = ruleOf(item);
    switch (r.fit) {
        case Fit::Body:
            // A body cannot be hidden, so it goes back to the first skin tone with hands number 1,
            // while the record below becomes 0.
            if (!SkinToneAssign.empty()) stage::setPicture(Char, SkinToneAssign.front());
            stage::setPicture(RightHand, "hands/1");
            stage::setPicture(LeftHand, "hands/Layer 1");
            break;
        case Fit::Face: stage::setPicture(this->*r.layer, r.facePicture ? this->*r.facePicture : std::string()); break;
        // Hiding the layer is enough for the other fits; the picture stays on it until the next
        // item replaces it.
        default: stage::show(this->*r.layer, false);
    }
    // The bare head shows again; wings go with the jacket they hang on.
    if (r.offShows) stage::show(this->*r.offShows, true);
    // Only the other category's flag and records are reset here, as its pictures disappear with
    // the layer hidden above.
    if (r.offAlso >= 0) {
        const W::Category& also = kItems[std::size_t(r.offAlso)];
        if (also.flag) this->*also.flag = false;
        clearCategory(Item(r.offAlso));
    }
    if (r.excludes >= 0) clearCategory(Item(r.excludes));
    clearCategory(item);
    if (r.flag) this->*r.flag = false;
}

void WardrobeRoom::clearHighlights(Item item) {
    // The member pointer is null for a category without highlights, so it is tested before use.
    if (const auto glows = ruleOf(item).glows) clearGlows(this->*glows);
}

// Resets records and flags without touching layers, pictures or highlights, and opens no step, so
// this change is not recorded by itself.
void WardrobeRoom::forgetLook() {
    worn.fill(0);
    colour.fill(0);
    for (auto& id : boutique) id.clear();
    for (const W::Category& r : kItems)
        if (r.flag) this->*r.flag = false;
}

namespace {
using GlowList = W::Glows W::*;
const GlowList kGlowLists[] = {
#define FS_WARDROBE_GLOW_LIST(name) &W::name,
    FS_WARDROBE_GLOWS(FS_WARDROBE_GLOW_LIST)
#undef FS_WARDROBE_GLOW_LIST
};

// The objects whose state is the look: every layer, then the wings on the jacket.
template <class Room, class F>
void eachLookObject(Room& room, F&& f) {
    // The visiting order is what links a snapshot entry to its object, so capture and restore must
    // both walk through here. Missing layers are still passed as null to hold their place.
    for (const auto& [name, layer] : kLayerNames) f(room.*layer);
    for (const W::Category& r : kItems)
        if (r.fit == Fit::Children && room.*r.layer)
            for (int c : {0, 1}) f((room.*r.layer)->child(c));
}

// The glow must not be null; the result is null when it has no first child or that child has no
// image.
eng::Image* normalOf(eng::Image* glow) {
    eng::Object* normal = glow->obj().child(0);
    return normal ? normal->get<eng::Image>() : nullptr;
}
}  // namespace

// Appends to the layer, highlight and flag lists, so `out` must arrive with them empty.
void WardrobeRoom::captureLook(LookState& out) const {
    eachLookObject(*this, [&](eng::Object* o) {
        out.shown.push_back(o && o->activeSelf());
        auto* img = o ? o->get<eng::Image>() : nullptr;
        out.pictures.push_back(img ? img->sprite : std::string());
    });
    for (GlowList list : kGlowLists)
        for (eng::Image* g : this->*list) {
            // Null entries take no slot, and restoreLook skips them in the same way. Each
            // remaining highlight takes two: itself, then its plain image.
            if (!g) continue;
            out.lit.push_back(g->enabled());
            eng::Image* normal = normalOf(g);
            out.lit.push_back(normal && normal->enabled());
        }
    for (const W::Category& r : kItems)
        if (r.flag) out.flags.push_back(this->*r.flag);
    out.worn.assign(worn.begin(), worn.end());
    out.colour.assign(colour.begin(), colour.end());
    out.boutique.assign(boutique.begin(), boutique.end());
}

void WardrobeRoom::restoreLook(const LookState& in) {
    std::size_t i = 0;
    eachLookObject(*this, [&](eng::Object* o) {
        // Stops at the end of a shorter snapshot. One bound covers both lists because capture adds
        // to shown and pictures together.
        if (i >= in.shown.size()) return;
        if (o) {
            o->setActive(in.shown[i]);
            if (auto* img = o->get<eng::Image>()) img->sprite = in.pictures[i];
        }
        ++i;
    });
    i = 0;
    for (GlowList list : kGlowLists)
        for (eng::Image* g : this->*list) {
            // Both values of a pair must be there: with 6 entries, i = 4 is still restored and i =
            // 6 is skipped.
            if (!g || i + 2 > in.lit.size()) continue;
            g->setEnabled(in.lit[i]);
            if (eng::Image* normal = normalOf(g)) normal->setEnabled(in.lit[i + 1]);
            i += 2;
        }
    i = 0;
    for (const W::Category& r : kItems)
        if (r.flag && i < in.flags.size()) this->*r.flag = in.flags[i++];
    for (std::size_t k = 0; k < worn.size(); ++k) {
        // Categories beyond the end of a shorter snapshot become not worn, as drawn and without a
        // boutique id, rather than keeping their current values.
        worn[k] = k < in.worn.size() ? in.worn[k] : 0;
        colour[k] = k < in.colour.size() ? in.colour[k] : 0;
        boutique[k] = k < in.boutique.size() ? in.boutique[k] : std::string();
    }
}

// Hands each layer pointer and highlight list to the map. The wings' children need no entry, as
// they are reached through their layer each time.
void WardrobeRoom::remapWardrobe(const eng::RefMap& m) {
    for (const auto& [name, layer] : kLayerNames) m(this->*layer);
    for (GlowList list : kGlowLists) m(this->*list);
}
