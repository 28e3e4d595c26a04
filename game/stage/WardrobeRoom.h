#pragma once
// The wardrobe of a dress-up scene: the character's layers, the pictures and highlights of each
// category, the outfit flags the judges read, and the one way an item is put on or taken off,
// with each event's clash rules (which layers a worn item hides).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/stage/LookHistory.h"
#include "game/stage/Stage.h"
#include "game/stage/WardrobeTable.inc"

// Every category an item button or a bin works on, one record each in assets/data/wardrobe.json
// (compiled into WardrobeTable.inc): the fields, operations and table below are made from it.
// Ties share the top's layer, pictures, highlights and flag; wings share the jacket's pictures
// and highlights.
enum class Item { FS_WARDROBE_ITEMS };

inline constexpr int kItemCount = FS_WARDROBE_ITEM_COUNT;  // every category of the data, in its order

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
    // The fields are named as the wardrobe data names them (the layer objects "Dress",
    // "JeansShort", the lists "DressesAssign", "DressGlow", the flags "DressTrue"), so scripts,
    // the tree dump, the wardrobe files and the judges find each under its own name.
    // --- Character layers -----------------------------------------------------------------
#define FS_WARDROBE_LAYER(name) eng::Object* name = nullptr;
    FS_WARDROBE_LAYERS(FS_WARDROBE_LAYER)
#undef FS_WARDROBE_LAYER

    // --- Item pictures: item n shows entry n − 1 ----------------------------------------------
    using Pictures = std::vector<std::string>;
#define FS_WARDROBE_LIST(name) Pictures name;
    FS_WARDROBE_PICTURES(FS_WARDROBE_LIST)
#undef FS_WARDROBE_LIST
    // The face pictures a bin puts back (DefaultEye, DefaultLips).
#define FS_WARDROBE_DEFAULT(name) std::string name;
    FS_WARDROBE_FACE_DEFAULTS(FS_WARDROBE_DEFAULT)
#undef FS_WARDROBE_DEFAULT
    // Where bouquet pictures are looked up when "Flower_basket/<n>" is not among the pictures.
    Pictures BouquetPictures;

    // --- Item highlights: the selected-state image of each item button -----------------------
    using Glows = std::vector<eng::Image*>;
#define FS_WARDROBE_GLOW(name) Glows name;
    FS_WARDROBE_GLOWS(FS_WARDROBE_GLOW)
#undef FS_WARDROBE_GLOW

    // --- Outfit flags: an item of the category was chosen and not deleted since ---------------
#define FS_WARDROBE_FLAG(name) bool name = false;
    FS_WARDROBE_FLAGS(FS_WARDROBE_FLAG)
#undef FS_WARDROBE_FLAG

    // One category, as assets/data/wardrobe.json records it: the operations its item buttons and
    // its bin call, where its pictures, highlights, layer and flag live, and the layer it always
    // hides.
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
        std::uint32_t wear;                 // the judged group (an events::Wear bit); 0: none
        std::string WardrobeRoom::*facePicture;  // what the bin puts back on a face layer
        eng::Object* WardrobeRoom::*offShows;    // a layer the bin shows again (the bare head)
        int offAlso;   // a category (an Item) the bin takes off too (wings with the jacket); -1: none
        int excludes;  // a category wearing this one clears (ties and tops share a layer); -1: none
        const char* numbered;  // pictures are "<numbered>/<n>" rather than a list (bouquets)
    };
    static const std::vector<Category>& categories();
    // The character's layer objects, by the names the wardrobe data gives them.
    using LayerField = eng::Object* WardrobeRoom::*;
    static const std::vector<std::pair<const char*, LayerField>>& layers();
    // The category whose item buttons call `change` ("DressChange"), or nullptr.
    static const Category* categoryOf(const std::string& change);
    // The categories whose layer putting on `item` hides in the scene `scene`: the category's
    // own clash and the event's. What wear() hides, for those that plan a look ahead.
    static std::vector<Item> hiddenBy(Item item, std::string_view scene);
    // The judged group (an events::Wear bit) the category's flag stands for; 0: no flag.
    static std::uint32_t wearOf(Item item);

    // Item `num` (from 1) of the category on the character, as drawn: the item sound, its
    // highlight alone, the layers it hides, its picture, its flag, a happy judge. A number outside
    // the category's pictures changes nothing (no flag for an item that cannot be shown).
    void wear(Item item, int num, SceneCues& cues);
    // The boutique item `id` on the character, as wear() puts a seed item on (no seed highlight
    // is lit), with the picture `boutiquePicture` gives for it; an id it has no picture for
    // changes nothing.
    void wearBoutique(Item item, const std::string& id, SceneCues& cues);
    // Where a boutique id's picture is (set by the boutique at start); empty: no such item.
    static inline std::string (*boutiquePicture)(const std::string& id) = nullptr;
    // Whether the player owns a boutique id (set by the boutique at start): one worn and not
    // owned is a try-on, from a friend's code, which the lookbook does not keep.
    static inline bool (*boutiqueOwned)(const std::string& id) = nullptr;
    // The boutique id that sells a palette (its palettes.json id; set by the boutique at start);
    // empty: the boutique does not sell it.
    static inline std::string (*paletteItem)(std::string_view palette) = nullptr;
    // The first boutique item of a look (its items and colours, by category) that is tried on,
    // empty: none. A colour from a palette the player has not bought is a try-on of the palette.
    static std::string tryOnAmong(const std::array<std::string, kItemCount>& ids,
                                  const std::array<int, kItemCount>& colours);
    // Whether the category's items can be worn in other colours: garments, accessories and hair,
    // not the skin or the make-up.
    static bool colourable(Item item);
    // The item worn in the category in swatch `colour` (0: as drawn), as one undo step. Nothing
    // changes for a category not worn or not colourable, or a swatch the palettes do not have.
    void paint(Item item, int colour);
    // The category off the character: no sound, no reaction, the highlight stays on the last item.
    void takeOff(Item item);
    void clearHighlights(Item item);
    // Every outfit flag down: a scene starts undressed.
    void forgetLook();

    // The item (from 1) of each category on the character, 0 for none: what the player chose
    // last, hidden under another layer or not. Ties and tops share a layer, so one clears the other.
    std::array<int, kItemCount> worn{};
    // The boutique item (its id) worn in each category, empty: a seed item or none; and the
    // swatch (palettes.json, from 1) each category's item is worn in, 0: as drawn. Putting an
    // item on wears it as drawn; taking it off clears both.
    std::array<std::string, kItemCount> boutique{};
    std::array<int, kItemCount> colour{};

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
    void wearNumbered(const Category& r, int num, SceneCues& cues);
    void putOn(const Category& r, const std::string& pic, int num, SceneCues& cues);
    void wornNow(Item item, int num);
    void clearCategory(Item item);
};
