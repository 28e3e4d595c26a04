#pragma once
// Bought boutique items in a dress-up scene's wardrobe: each item panel of a category the
// boutique sells gets the player's bought items of that category after the seed's items and
// the bin, marked "new" until first worn. The seed's picture lists stay as they are (the change
// operations and the opponent read them); a bought item goes on through
// `WardrobeRoom::wearBoutique`, and the judges count it like any item of its category.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/boutique/Catalogue.h"

// BoutiqueWardrobe's operations by name: declared in the class, registered in its .cpp.
#define FS_BOUTIQUEWARDROBE_OPS(OP, INT, TEXT) \
    TEXT(WearBought)

class BoutiqueWardrobe : public eng::Behaviour {
    FS_BEHAVIOUR(BoutiqueWardrobe)
public:
    // One item panel of the scene: its category, and the names of its seed buttons and bin.
    struct Panel {
        eng::Object* panel = nullptr;
        Item item{};
        std::string change;  // the seed buttons are "<change> 1" … "<change> <seeds>"
        int seeds = 0;
        std::string remove;  // the bin, "" for none
        std::set<std::string> shown;  // ids with a button already
        std::string kind;  // the panel's own name for its category ("Capes"): what Entry::fits names
    };
    std::vector<Panel> Panels;
    // Makes a bought item's button in a panel, calling WearBought with the id (the scene's
    // builder knows the look of an item button); it returns the button's object.
    std::function<eng::Object*(eng::Object* panel, const boutique::Entry& e)> makeButton;
    void remapRefs(const eng::RefMap& m) override;

    FS_DECLARE_OPS(FS_BOUTIQUEWARDROBE_OPS)

    // Where a boutique item's picture is (bought or tried on from a code), for
    // WardrobeRoom::boutiquePicture.
    static std::string pictureOf(const std::string& id);

    // Bought items each panel shows, in its button order (tests and the closet read it).
    std::vector<std::string> shownIn(Item item) const;

protected:
    void start() override;
    void update() override;

private:
    void refresh();
    void layout(Panel& p);
    int seen_ = -1;
};
