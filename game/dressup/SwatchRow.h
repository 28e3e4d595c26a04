#pragma once
// The swatch row under the item panel of every garment, accessory and hair category: the item
// worn in the open category takes the colour tapped (one undo step); the first swatch wears it
// as drawn. The row shows one palette at a time, the free one first and then those the player
// bought, with arrows between them when there are more. The chosen colour's name is its caption.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/stage/WardrobeRoom.h"
#include "game/state/Palettes.h"

namespace eng {
class Text;
}

// SwatchRow's operations by name: declared in the class, registered in its .cpp.
#define FS_SWATCHROW_OPS(OP, INT, TEXT) \
    /* Slot `slot` of the row shown (0: as drawn). */ \
    INT(PickSwatch) \
    /* "DressChange 5": the category's item in swatch 5 (0: as drawn), whichever panel is open; */ \
    /* for scripts. A swatch of a palette not owned, or a category not worn, changes nothing. */ \
    TEXT(Paint) \
    OP(NextPalette) OP(PreviousPalette)

class SwatchRow : public eng::Behaviour {
    FS_BEHAVIOUR(SwatchRow)
public:
    // An item panel of a colourable category, wired by the scene.
    struct Panel {
        eng::Object* panel = nullptr;
        Item item = Item::Dress;
    };
    std::vector<Panel> Panels;
    eng::Object* Row = nullptr;            // shown under an open colourable panel
    std::vector<eng::Object*> Slots;       // slot 0: as drawn; then the palette's swatches
    eng::Object* Ring = nullptr;           // around the colour worn
    eng::Text* Caption = nullptr;          // "Cherry", "As drawn"
    eng::Text* PaletteName = nullptr;
    eng::Object* PaletteArrows = nullptr;  // shown when more than one palette is owned

    // Whether the player owns a bought palette (by its id); set by the boutique. Unset: only the
    // free palette is offered.
    static inline bool (*ownsPalette)(std::string_view id) = nullptr;
    // The palettes the row offers: the free one, then the bought ones owned, in the file's order.
    static std::vector<const palettes::Palette*> offered();

    FS_DECLARE_OPS(FS_SWATCHROW_OPS)

    // The category whose panel is open, if it is colourable.
    const Panel* openPanel() const;
    const palettes::Palette* shownPalette() const;

    void remapRefs(const eng::RefMap& m) override;

protected:
    void update() override;

private:
    void refresh();
    bool paint(Item item, int colour, const char* by);
    int page_ = 0;                    // which of offered() shows
    const Panel* shownFor_ = nullptr;  // what the row shows now
    int shownColour_ = -1, shownPage_ = -1;
    bool shownWorn_ = false;
};
