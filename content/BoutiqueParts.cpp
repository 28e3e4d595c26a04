#include "content/BoutiqueParts.h"

#include <string>

#include "content/kit/AdButtons.h"
#include "content/kit/Pieces.h"
#include "game/boutique/Boutique.h"

namespace content {

namespace {

using eng::Object;
using eng::Vec2;

constexpr Vec2 kPanelSize{1820, 1040};
constexpr float kCardW = 390, kCardH = 280;

Boutique::Card card(Object* parent, Boutique* shop, int slot, Vec2 at) {
    Boutique::Card c;
    c.root = &ui::image(parent, "Card" + std::to_string(slot), "ui/ItemSlot", at, {kCardW, kCardH})->obj();
    c.picture = ui::image(c.root, "Picture", "", {0, 48}, {160, 160});  // a thumbnail's own size
    c.picture->preserveAspect = true;
    c.picture->raycastTarget = false;
    c.name = ui::text(c.root, "Name", "", {0, -42}, {kCardW - 24, 46}, 32, ui::colors::ink);
    c.price = ui::node(c.root, "Price", {-92, -98}, {150, 60});
    ui::image(c.price, "Coin", "ui/CoinSmall", {-48, 0}, {50, 50})->raycastTarget = false;
    c.priceText = ui::text(c.price, "PriceText", "", {22, 0}, {100, 50}, 34, ui::colors::ink, "fonts/display");
    c.buy = &ui::captionButton(c.root, "ui/ButtonGreenSmall", "Buy", {92, -96}, {180, 80}, shop, "BuyCard", slot)->obj();
    c.owned = ui::node(c.root, "Owned", {0, -98}, {300, 60});
    ui::image(c.owned, "Tick", "ui/Tick", {-70, 0}, {54, 54})->raycastTarget = false;
    ui::text(c.owned, "OwnedText", "Owned", {30, 0}, {160, 50}, 32, eng::Color{28, 138, 76, 255}, "fonts/display");
    c.isNew = &ui::image(c.root, "NewBadge", "ui/NewBadge", {120, 100}, {136, 62})->obj();
    ui::text(c.isNew, "NewText", "NEW", {12, 2}, {92, 46}, 32, ui::colors::white, "fonts/display");
    c.owned->setActive(false);
    c.isNew->setActive(false);
    return c;
}

}  // namespace

Boutique* boutiquePanel(Object* root, const std::vector<eng::AudioSource*>& sounds) {
    // The behaviour stays on an object that never hides, so scripts and the closet find it shut.
    auto* shop = ui::node(root, "BoutiqueShop")->add<Boutique>();
    Object* panel = ui::popup(root, "BoutiquePanel", "Boutique", kPanelSize);
    Object* p = panel->child(0);
    p->get<eng::Image>()->sprite = "ui/PanelShop";  // its own size: never scaled
    shop->Panel = panel;
    shop->SoundsArray = sounds;
    Object* title = p->child(0);
    title->localPosition = {-560, 425, 0};
    title->size = {560, 90};
    ui::image(title, "TitleIcon", "ui/Boutique", {-230, 0}, {90, 90})->raycastTarget = false;

    auto* coins = ui::image(p, "BoutiqueCoins", "ui/CoinsPanel", {520, 425}, {300, 96});
    coins->raycastTarget = false;
    shop->CoinsAre = ui::text(&coins->obj(), "BoutiqueCoinsText", "00", {34, 0}, {190, 70}, 46, ui::colors::ink,
                              "fonts/display");
    auto* close = ui::button(p, "ui/Close", {800, 425}, {110, 110}, shop, "Close", {}, "CloseBoutique");
    ui::backPresses(panel, close);

    // The racks' tabs: white with a grey icon, purple for the rack shown.
    auto racks = boutique::racksOf(boutique::Catalogue::shared());
    float step = std::min(116.0f, 1640.0f / float(std::max<std::size_t>(racks.size(), 1)));
    float x0 = -step * float(racks.size() - 1) / 2;
    for (std::size_t i = 0; i < racks.size(); ++i) {
        auto* tab = ui::button(p, "ui/Tab", {x0 + step * float(i), 300}, {step - 8, step - 8}, shop, "ShowRack", int(i));
        auto* icon = ui::image(&tab->obj(), "Icon", racks[i].icon, {0, 4}, {step - 40, step - 40},
                               racks[i].palettes || racks[i].week ? ui::colors::white : ui::colors::grey);
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        shop->Tabs.push_back(tab->obj().get<eng::Image>());
    }
    shop->RackTitle = ui::text(p, "RackTitle", "", {0, 205}, {900, 64}, 52, ui::colors::purple, "fonts/display");
    shop->RackNote = ui::text(p, "RackNote", "", {0, 156}, {900, 44}, 32, ui::colors::grey);

    for (int slot = 0; slot < Boutique::kPerPage; ++slot) {
        Vec2 at{-615.0f + 410.0f * float(slot % 4), 10.0f - 300.0f * float(slot / 4)};
        shop->Cards.push_back(card(p, shop, slot, at));
    }
    shop->PrevButton = ui::button(p, "ui/Back", {-860, -140}, {90, 90}, shop, "PrevPage");
    shop->NextButton = ui::button(p, "ui/Next", {860, -140}, {90, 90}, shop, "NextPage");
    shop->PageText = ui::text(p, "PageText", "", {860, -230}, {140, 50}, 32, ui::colors::ink);
    shop->Message = ui::text(p, "BoutiqueMessage", "", {-180, -440}, {1100, 60}, 34, ui::colors::pink);
    // Coins short: the +100 coins video, as the game offers it elsewhere.
    Object* video = ui::node(p, "BoutiqueVideo", {560, -440}, {300, 110});
    coinVideo(video, {0, 0});
    shop->CoinVideo = video;
    video->setActive(false);
    return shop;
}

}  // namespace content
