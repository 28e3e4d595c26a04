/*
 * Puts numbered items on the character and takes them off again, by switching layers, swapping
 * pictures, lighting the picked button's glow and setting a flag for each kind. One table, kItems,
 * says which members an item uses and how its picture is fitted; wear, takeOff, clearHighlights
 * and forgetLook all work from it. Event-specific overlaps come from a second table, kClashes.
 * Bouquets go through wearBouquet, because their row has no pictures, glows or flag.
 */
#include "game/dressup/WardrobeRoom.h"

#include "engine/core/Log.h"
#include "engine/media/Resources.h"
#include "game/dressup/SceneCues.h"
#include "game/judging/EmojieHandler.h"

namespace {

using Layer = eng::Object* WardrobeRoom::*;

// How a worn item reaches the character.
enum class Fit {
    Layer,     // its layer shown with the picture
    Children,  // its layer shown, the picture on the layer's first two children (wings)
    Face,      // the picture on its layer, which is always shown (eye shade, lips)
    Body,      // the body picture, with the matching hands (skin tones)
};

// The fields are pointers to members of WardrobeRoom, applied with this->*, so one static table
// serves every instance. pictures, glows and flag may be null, as they are for Bouquet; test them
// before use wherever a bouquet can arrive.
struct ItemRule {
    Item item;
    const char* change;  // the operation's name, for the log
    WardrobeRoom::Pictures WardrobeRoom::*pictures;
    WardrobeRoom::Glows WardrobeRoom::*glows;
    Layer layer;
    bool WardrobeRoom::*flag;
    Fit fit;
    Layer hides;  // the layer it always hides, or nullptr
};

// ruleOf indexes this table by the enum's value, so the rows must stay in the order of Item. Some
// rows share members: Ties uses Top's pictures, glows, layer and flag, so taking off either clears
// Toptrue. Wings shares Jacket's pictures, glows and layer but has a flag of its own.
const ItemRule kItems[] = {
    {Item::Dress, "DressChange", &WardrobeRoom::DressesAssign, &WardrobeRoom::DressGlow, &WardrobeRoom::Dress,
     &WardrobeRoom::DressTrue, Fit::Layer, &WardrobeRoom::Top},
    {Item::Skirt, "SkirtChange", &WardrobeRoom::SkirtsAssign, &WardrobeRoom::SkirtGlow, &WardrobeRoom::Skirt,
     &WardrobeRoom::Skirttrue, Fit::Layer, &WardrobeRoom::JeansShort},
    {Item::Jeans, "JeansChange", &WardrobeRoom::JeansAssign, &WardrobeRoom::JeansShortGlow, &WardrobeRoom::JeansShort,
     &WardrobeRoom::JeansCheck, Fit::Layer, &WardrobeRoom::Skirt},
    {Item::Top, "TopChange", &WardrobeRoom::TopAssign, &WardrobeRoom::TopGlow, &WardrobeRoom::Top,
     &WardrobeRoom::Toptrue, Fit::Layer, &WardrobeRoom::Dress},
    // A tie leaves the dress on.
    {Item::Ties, "TiesChange", &WardrobeRoom::TopAssign, &WardrobeRoom::TopGlow, &WardrobeRoom::Top,
     &WardrobeRoom::Toptrue, Fit::Layer, nullptr},
    {Item::Glasses, "GlassesChange", &WardrobeRoom::GlassesAssign, &WardrobeRoom::GlassesGlow, &WardrobeRoom::Glasses,
     &WardrobeRoom::GlassesCheck, Fit::Layer, nullptr},
    {Item::Jacket, "JacketChange", &WardrobeRoom::JacktAssign, &WardrobeRoom::JacktGlow, &WardrobeRoom::Jacket,
     &WardrobeRoom::JacketCheck, Fit::Layer, &WardrobeRoom::Hoodie},
    {Item::Hoodie, "HoodieChange", &WardrobeRoom::HoodieAssign, &WardrobeRoom::HoodieGlow, &WardrobeRoom::Hoodie,
     &WardrobeRoom::HoodCheck, Fit::Layer, &WardrobeRoom::Jacket},
    {Item::Wings, "WingsChange", &WardrobeRoom::JacktAssign, &WardrobeRoom::JacktGlow, &WardrobeRoom::Jacket,
     &WardrobeRoom::WingsCheck, Fit::Children, nullptr},
    {Item::Hair, "HairChange", &WardrobeRoom::HairsAssign, &WardrobeRoom::HairsGlow, &WardrobeRoom::HairNew,
     &WardrobeRoom::Wigcheck, Fit::Layer, &WardrobeRoom::OldHair},
    {Item::Necklace, "NecklaceChange", &WardrobeRoom::NeclaceAssign, &WardrobeRoom::NecklaceGlow,
     &WardrobeRoom::Necklace, &WardrobeRoom::NeclaceCheck, Fit::Layer, nullptr},
    {Item::Bracelet, "BracletChange", &WardrobeRoom::BracletAssign, &WardrobeRoom::BracletGlow, &WardrobeRoom::Braclet,
     &WardrobeRoom::BracletCheck, Fit::Layer, nullptr},
    {Item::Earrings, "EaringChange", &WardrobeRoom::EaringAssign, &WardrobeRoom::EaringsGlow, &WardrobeRoom::Earings,
     &WardrobeRoom::EaringCheck, Fit::Layer, nullptr},
    {Item::SkinTone, "SkinToneChange", &WardrobeRoom::SkinToneAssign, &WardrobeRoom::SkinToneGlow,
     &WardrobeRoom::Char, &WardrobeRoom::SkinCheck, Fit::Body, nullptr},
    {Item::Blush, "BlushChange", &WardrobeRoom::BlushAssign, &WardrobeRoom::BlushGlow, &WardrobeRoom::Blush,
     &WardrobeRoom::BlushCheck, Fit::Layer, nullptr},
    {Item::EyeShade, "EyeChange", &WardrobeRoom::EyeshadeAssign, &WardrobeRoom::EyeShadeGlow, &WardrobeRoom::eyeShade,
     &WardrobeRoom::EyeShadecheck, Fit::Face, nullptr},
    {Item::Lips, "LipsStickChange", &WardrobeRoom::LipsAssign, &WardrobeRoom::LipsGlow, &WardrobeRoom::Lips,
     &WardrobeRoom::LipsCheck, Fit::Face, nullptr},
    {Item::Crown, "CrownChange", &WardrobeRoom::CrownAssign, &WardrobeRoom::CrownGlow, &WardrobeRoom::Crown,
     &WardrobeRoom::CrownCheck, Fit::Layer, nullptr},
    {Item::Shoes, "ShoesChange", &WardrobeRoom::ShoesAssign, &WardrobeRoom::ShoesGlow, &WardrobeRoom::Shoes,
     &WardrobeRoom::ShoesCheck, Fit::Layer, nullptr},
    {Item::Bag, "BagsChange", &WardrobeRoom::BagsAssign, &WardrobeRoom::BagsGlow, &WardrobeRoom::Bag,
     &WardrobeRoom::BagCheck, Fit::Layer, nullptr},
    {Item::Sticks, "SticksChange", &WardrobeRoom::SticksAssign, &WardrobeRoom::SticksGlow, &WardrobeRoom::Sticks,
     &WardrobeRoom::StickCheck, Fit::Layer, nullptr},
    {Item::Bouquet, "BouqeutChange", nullptr, nullptr, &WardrobeRoom::Bouquet, nullptr, Fit::Layer, nullptr},
};

const ItemRule& ruleOf(Item item) { return kItems[int(item)]; }

// Event by event, the layers a worn item hides besides its own clash (in that event's art the
// two would overlap). Scenes match exactly or as their "Multi-" twin.
struct Clash {
    const char* scene;
    Item item;
    Layer hides;
};
// Each row works one way only, so a pair that excludes each other needs two. In FairyDressEvent a
// dress hides Top by its own rule and Skirt by the row here. In HighSchoolDressEvent the necklace
// hides Top because ties are worn on that layer.
const Clash kClashes[] = {
    {"FairyDressEvent", Item::Dress, &WardrobeRoom::Skirt},
    {"FairyDressEvent", Item::Skirt, &WardrobeRoom::Dress},
    {"HighSchoolDressEvent", Item::Ties, &WardrobeRoom::Necklace},
    {"ShoppingDressUpEvent", Item::Necklace, &WardrobeRoom::Sticks},
    {"HighSchoolDressEvent", Item::Necklace, &WardrobeRoom::Top},
    {"ShoppingDressUpEvent", Item::Sticks, &WardrobeRoom::Necklace},
};

void happyReaction() {
    if (EmojieHandler* h = EmojieHandler::live()) h->HappyMood();
}

// num counts from 1. A number without a glow is ignored, so the glow list may be shorter than the
// picture list.
void selectGlow(const WardrobeRoom::Glows& glows, int num) {
    if (num < 1 || num > int(glows.size()) || !glows[std::size_t(num - 1)]) return;
    eng::Image* g = glows[std::size_t(num - 1)];
    g->setEnabled(true);
    // The glow's first child carries the normal look; exactly one of the two images is on at a
    // time.
    if (eng::Object* normal = g->obj().child(0))
        if (auto* img = normal->get<eng::Image>()) img->setEnabled(false);
}

// Puts every button of the list back to its normal look, undoing whatever selectGlow switched.
void clearGlows(const WardrobeRoom::Glows& glows) {
    for (eng::Image* g : glows) {
        if (!g) continue;
        g->setEnabled(false);
        if (eng::Object* normal = g->obj().child(0))
            if (auto* img = normal->get<eng::Image>()) img->setEnabled(true);
    }
}

// True means the number must not be used, and the refusal is logged. With 12 pictures, 1 to 12
// pass while 0 and 13 are refused; an empty list refuses every number.
bool outOfRange(const char* op, int num, std::size_t count) {
    if (num >= 1 && num <= int(count)) return false;
    eng::Log::line(std::string(op) + ": no item " + std::to_string(num) + " (" + std::to_string(count) + " pictures)");
    return true;
}

}  // namespace

// Changes what is seen and the item's flag, but not the worn numbers or the colour.
void WardrobeRoom::wear(Item item, int num, SceneCues& cues) {
    // This has to come first: the bouquet's row holds null member pointers, which the code below
    // would dereference.
    if (item == Item::Bouquet) {
        wearBouquet(num, cues);
        return;
    }
    const ItemRule& r = ruleOf(item);
    const Pictures& pics = this->*r.pictures;
    // Checked before anything changes, so a refused number makes no sound and leaves the look and
    // the glows as they were.
    if (outOfRange(r.change, num, pics.size())) return;
    const std::string& pic = pics[std::size_t(num - 1)];
    cues.itemSound();
    // Clear first, then select; the other way round would switch the new glow off again.
    clearGlows(this->*r.glows);
    selectGlow(this->*r.glows, num);
    // Several rows can match the same item and scene, so the loop runs through the whole table.
    for (const Clash& c : kClashes)
        if (c.item == item && dressup::sceneIs(c.scene)) dressup::show(this->*c.hides, false);
    eng::Object* layer = this->*r.layer;
    switch (r.fit) {
        case Fit::Layer:
            dressup::show(layer, true);
            if (r.hides) dressup::show(this->*r.hides, false);
            dressup::setPicture(layer, pic);
            break;
        case Fit::Children:
            dressup::show(layer, true);
            // The picture goes on both children, one for each wing; the layer is tested because
            // child() is called on it.
            if (layer) {
                dressup::setPicture(layer->child(0), pic);
                dressup::setPicture(layer->child(1), pic);
            }
            break;
        case Fit::Face: dressup::setPicture(layer, pic); break;
        case Fit::Body:
            dressup::setPicture(layer, pic);
            // The hands follow the body by number: tone 3 uses "hands/3" on the right and
            // "hands/Layer 3" on the left.
            dressup::setPicture(RightHand, "hands/" + std::to_string(num));
            dressup::setPicture(LeftHand, "hands/Layer " + std::to_string(num));
            break;
    }
    this->*r.flag = true;
    happyReaction();
}

// Bouquets have no picture array of their own: the picture is "Flower_basket/<n>". When the
// built pictures keep them elsewhere, the scene's list says where item n is.
void WardrobeRoom::wearBouquet(int num, SceneCues& cues) {
    // With an empty list there is no count to check against, so any number goes on to the path
    // built from it.
    if (!BouquetPictures.empty() && outOfRange("BouqeutChange", num, BouquetPictures.size())) return;
    std::string pic = "Flower_basket/" + std::to_string(num);
    // The built path wins when its picture exists. Otherwise item 3 takes entry 2 of the list, an
    // index the range check above has already covered.
    if (!BouquetPictures.empty() && !eng::Resources::pictureExists(pic)) pic = BouquetPictures[std::size_t(num - 1)];
    cues.itemSound();
    dressup::show(Bouquet, true);
    dressup::setPicture(Bouquet, pic);
    happyReaction();
}

// Leaves the glows alone; clearHighlights resets those. Apart from the old hair, layers that were
// hidden when the item went on stay hidden.
void WardrobeRoom::takeOff(Item item) {
    const ItemRule& r = ruleOf(item);
    switch (r.fit) {
        // A body cannot be hidden, so it goes back to the first skin tone, with the hands that
        // belong to number 1.
        case Fit::Body:
            if (!SkinToneAssign.empty()) dressup::setPicture(Char, SkinToneAssign.front());
            dressup::setPicture(RightHand, "hands/1");
            dressup::setPicture(LeftHand, "hands/Layer 1");
            break;
        // Only EyeShade and Lips use this fit, so anything other than EyeShade means the lips.
        case Fit::Face: dressup::setPicture(this->*r.layer, item == Item::EyeShade ? DefaultEye : DefaultLips); break;
        // Covers Layer and Children alike: taking off wings hides the whole Jacket layer.
        default: dressup::show(this->*r.layer, false);
    }
    // The bare head shows again; wings go with the jacket they hang on.
    if (item == Item::Hair) dressup::show(OldHair, true);
    if (item == Item::Jacket) WingsCheck = false;
    // Bouquet has no flag to clear.
    if (r.flag) this->*r.flag = false;
}

// Items that share a glow list are cleared together: Ties also resets the glows of Top.
void WardrobeRoom::clearHighlights(Item item) {
    if (const auto glows = ruleOf(item).glows) clearGlows(this->*glows);
}

// Clears the flags only; layers, pictures and glows stay as they are.
void WardrobeRoom::forgetLook() {
    for (const ItemRule& r : kItems)
        if (r.flag) this->*r.flag = false;
}

// Takes the addresses of the fields, so that m works on the members and not on copies. A layer or
// glow list added to kItems needs a place in these lists too.
void WardrobeRoom::remapWardrobe(const eng::RefMap& m) {
    for (eng::Object** p : {&Char, &RightHand, &LeftHand, &Dress, &Skirt, &JeansShort, &Top, &Jacket, &Hoodie,
                            &OldHair, &HairNew, &Necklace, &Braclet, &Earings, &Crown, &Shoes, &Bag, &Sticks,
                            &Bouquet, &Glasses, &Blush, &eyeShade, &Lips})
        m(*p);
    for (Glows* g : {&DressGlow, &SkirtGlow, &JeansShortGlow, &TopGlow, &JacktGlow, &HoodieGlow, &HairsGlow,
                     &NecklaceGlow, &BracletGlow, &EaringsGlow, &SkinToneGlow, &BlushGlow, &EyeShadeGlow, &LipsGlow,
                     &CrownGlow, &ShoesGlow, &BagsGlow, &SticksGlow, &GlassesGlow})
        m(*g);
}
