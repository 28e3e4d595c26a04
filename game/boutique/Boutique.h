#pragma once
// The boutique: racks of items by category (and the week's new rack), each card with its
// picture, name, price and whether it is owned; buying takes the coins and marks the item owned
// at once (Shop.h). It opens over the mode selection and, in free mode, over a dress-up scene
// from its coin counter, stopping the game clock there as the other pop-ups do. Scripts reach
// it by name: `call Boutique.Open`, `call Boutique.Buy "gold-strappy-heels"`, `call Boutique.Close`.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boutique/Catalogue.h"

namespace boutique {

// One rack of the boutique: the week's, a wardrobe category's, or the palettes.
struct RackDef {
    std::string label;  // its tab's caption and the rack's title
    std::string icon;   // its tab's picture
    std::optional<Item> item;
    bool palettes = false;
    bool week = false;
};
// The racks a catalogue fills, in tab order: the week's first, the palettes last.
std::vector<RackDef> racksOf(const Catalogue& c);
// The picture a card shows for an entry (an item's thumbnail; a palette's card).
std::string cardPicture(const Entry& e);

}  // namespace boutique

// Boutique's operations by name: declared in the class, registered in its .cpp.
#define FS_BOUTIQUE_OPS(OP, INT, TEXT) \
    OP(Open) \
    /* opens on one rack (from the closet) */ \
    INT(OpenRack) \
    /* opens on the rack that holds the item, at its page */ \
    TEXT(OpenItem) \
    OP(Close) INT(ShowRack) OP(NextPage) OP(PrevPage) \
    /* the card's buy button, slots count from 0 on the page shown */ \
    INT(BuyCard) \
    /* by the catalogue's id */ \
    TEXT(Buy) \
    OP(SoundsPlay)

class Boutique : public eng::Behaviour {
    FS_BEHAVIOUR(Boutique)
public:
    static constexpr int kPerPage = 8;

    struct Card {
        eng::Object* root = nullptr;
        eng::Image* picture = nullptr;
        eng::Text* name = nullptr;
        eng::Object* price = nullptr;  // the coin and the price, shown while not owned
        eng::Text* priceText = nullptr;
        eng::Object* owned = nullptr;  // the tick and "Owned"
        eng::Object* buy = nullptr;    // the buy button
        eng::Object* isNew = nullptr;  // bought, not worn yet
    };
    eng::Object* Panel = nullptr;
    eng::Text *RackTitle = nullptr, *RackNote = nullptr, *Message = nullptr, *PageText = nullptr, *CoinsAre = nullptr;
    eng::Button *PrevButton = nullptr, *NextButton = nullptr;
    eng::Object* CoinVideo = nullptr;  // the +100 coins video, offered when coins fall short
    std::vector<Card> Cards;
    std::vector<eng::Image*> Tabs;  // one per rack, in racksOf's order
    std::vector<eng::AudioSource*> SoundsArray;
    // The mode selection has no back-key handler of its own: the boutique answers the key there.
    bool ownBackKey = false;
    void remapRefs(const eng::RefMap& m) override;

    FS_DECLARE_OPS(FS_BOUTIQUE_OPS)

    // The live boutique of the scene, if it has one.
    static Boutique* live();
    bool isOpen() const;
    int rack() const { return rack_; }
    int page() const { return page_; }
    // The entries of the rack shown, all pages.
    const std::vector<const boutique::Entry*>& shown() const { return entries_; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void fill();
    void say(const std::string& text, bool offerVideo);
    static inline eng::Handle<Boutique> live_{};
    std::vector<boutique::RackDef> racks_;
    std::vector<const boutique::Entry*> entries_;
    int rack_ = 0, page_ = 0;
};
