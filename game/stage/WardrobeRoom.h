#pragma once
// The wardrobe of a dress-up scene: the character's layers, the pictures and highlights of each
// category, the outfit flags the judges read, and the one way an item is put on or taken off,
// with each event's clash rules (which layers a worn item hides).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/stage/LookHistory.h"
#include "game/stage/Stage.h"

// Every category an item button or a bin works on. Ties share the top's layer, pictures,
// highlights and flag; wings share the jacket's pictures and highlights.
enum class Item {
    Dress, Skirt, Jeans, Top, Ties, Glasses, Jacket, Hoodie, Wings, Hair, Necklace, Bracelet, Earrings,
    SkinTone, Blush, EyeShade, Lips, Crown, Shoes, Bag, Sticks, Bouquet
};

inline constexpr int kItemCount = int(Item::Bouquet) + 1;

class WardrobeRoom;

// How a worn item reaches the character.
enum class Fit {
    Layer,     // its layer shown with the picture
    Children,  // its layer shown, the picture on the layer's first two children (wings)
    Face,      // the picture on its layer, which is always shown (eye shade, lips)
    Body,      // the body picture, with the matching hands (skin tones)
};

class WardrobeRoom {
public:
    // --- Character layers -----------------------------------------------------------------
    eng::Object *Char = nullptr, *RightHand = nullptr, *LeftHand = nullptr, *Dress = nullptr, *Skirt = nullptr,
                *JeansShort = nullptr, *Top = nullptr, *Jacket = nullptr, *Hoodie = nullptr, *OldHair = nullptr,
                *HairNew = nullptr, *Necklace = nullptr, *Braclet = nullptr, *Earings = nullptr, *Crown = nullptr,
                *Shoes = nullptr, *Bag = nullptr, *Sticks = nullptr, *Bouquet = nullptr, *Glasses = nullptr,
                *Blush = nullptr, *eyeShade = nullptr, *Lips = nullptr;

    // --- Item pictures: item n shows entry n − 1 ----------------------------------------------
    using Pictures = std::vector<std::string>;
    Pictures DressesAssign, SkirtsAssign, JeansAssign, TopAssign, JacktAssign, HoodieAssign, HairsAssign, NeclaceAssign,
        BracletAssign, EaringAssign, SkinToneAssign, BlushAssign, EyeshadeAssign, LipsAssign, CrownAssign, ShoesAssign,
        BagsAssign, SticksAssign, GlassesAssign;
    std::string DefaultEye, DefaultLips;
    // Where bouquet pictures are looked up when "Flower_basket/<n>" is not among the pictures.
    Pictures BouquetPictures;

    // --- Item highlights: the selected-state image of each item button -----------------------
    using Glows = std::vector<eng::Image*>;
    Glows DressGlow, SkirtGlow, JeansShortGlow, TopGlow, JacktGlow, HoodieGlow, HairsGlow, NecklaceGlow, BracletGlow,
        EaringsGlow, SkinToneGlow, BlushGlow, EyeShadeGlow, LipsGlow, CrownGlow, ShoesGlow, BagsGlow, SticksGlow,
        GlassesGlow;

    // --- Outfit flags: an item of the category was chosen and not deleted since ---------------
    bool DressTrue = false, Skirttrue = false, JeansCheck = false, Toptrue = false, GlassesCheck = false,
         JacketCheck = false, HoodCheck = false, WingsCheck = false, Wigcheck = false, NeclaceCheck = false,
         BracletCheck = false, EaringCheck = false, SkinCheck = false, BlushCheck = false, EyeShadecheck = false,
         LipsCheck = false, CrownCheck = false, ShoesCheck = false, BagCheck = false, StickCheck = false;

    // One category: the operations its item buttons and its bin call, where its pictures,
    // highlights, layer and flag live, and the layer it always hides.
    struct Category {
        Item item;
        const char* change;   // the item buttons' operation
        const char* remove;   // the bin's operation; nullptr: the category has no bin of its own
        const char* array;    // the name of its picture list in the wardrobe files
        Pictures WardrobeRoom::*pictures;  // nullptr: bouquets
        Glows WardrobeRoom::*glows;        // nullptr: no highlights
        eng::Object* WardrobeRoom::*layer;
        bool WardrobeRoom::*flag;          // nullptr: no flag
        Fit fit;
        eng::Object* WardrobeRoom::*hides;  // nullptr: none
    };
    static const std::vector<Category>& categories();
    // The category whose item buttons call `change` ("DressChange"), or nullptr.
    static const Category* categoryOf(const std::string& change);
    // The categories whose layer putting on `item` hides in the scene `scene`: the category's
    // own clash and the event's. What wear() hides, for those that plan a look ahead.
    static std::vector<Item> hiddenBy(Item item, std::string_view scene);
    // The judged group (an events::Wear bit) the category's flag stands for; 0: no flag.
    static std::uint32_t wearOf(Item item);

    // Item `num` (from 1) of the category on the character: the item sound, its highlight alone,
    // the layers it hides, its picture, its flag, a happy judge. A number outside the category's
    // pictures changes nothing (no flag for an item that cannot be shown).
    void wear(Item item, int num, SceneCues& cues);
    // The category off the character: no sound, no reaction, the highlight stays on the last item.
    void takeOff(Item item);
    void clearHighlights(Item item);
    // Every outfit flag down: a scene starts undressed.
    void forgetLook();

    // The item (from 1) of each category on the character, 0 for none: what the player chose
    // last, hidden under another layer or not. Ties and tops share a layer, so one clears the other.
    std::array<int, kItemCount> worn{};

    // Changes made while set play no sound and bring no face (a whole look put on at once).
    bool quiet = false;

    // The undo history of this scene's look; wear() and takeOff() record into it.
    LookHistory history;
    // The wardrobe's part of the look: layers, pictures, highlights, flags.
    void captureLook(LookState& out) const;
    void restoreLook(const LookState& in);

protected:
    friend class DressUp;  // the controller that holds the room
    void remapWardrobe(const eng::RefMap& m);

private:
    void wearBouquet(int num, SceneCues& cues);
    void wornNow(Item item, int num);
};
