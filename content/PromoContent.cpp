/*
 * Builds the interface objects for promotions, app lists, privacy questions and ratings, and wires
 * each group to the handler component that runs it. Each public function hangs its objects under
 * the given root, adds a handler, then stores the pictures, texts, buttons and windows in the
 * handler's fields. Buttons with a fixed action are bound here by target and method name; those
 * that depend on the app being shown are only handed to the handler. Handlers for hideable windows
 * mostly sit on a separate node, and the star popup relies on the order of its children.
 */
#include "content/PromoContent.h"

#include "content/kit/Pieces.h"
#include "engine/ui/ScrollView.h"
#include "game/promo/GifCrossPromotionHandler_CB.h"
#include "game/promo/MoreAppsHandler.h"
#include "game/promo/NativeAdsHandler.h"
#include "game/promo/RatePopups.h"
#include "game/promo/RuntimePicture.h"
#include "game/promo/SelfCrossPromotionHandler.h"
#include "game/scenes/SelectionScene.h"

namespace ui {

namespace {

// An app's picture inside the rounded frame; the frame lies on top and lets taps through.
RuntimePicture* appPicture(Object* parent, std::string name, Vec2 pos, Vec2 size) {
    Object* o = node(parent, std::move(name), pos, size);
    auto* picture = o->add<RuntimePicture>();
    // The frame is 8 units larger each way, so a 170 by 170 picture gets a 178 by 178 frame that
    // overlaps its edge by 4 on every side. As the frame takes no taps, a button added to the
    // picture's own object still gets them.
    image(o, "Frame", "promo/IconFrame", {0, 0}, {size.x + 8, size.y + 8})->raycastTarget = false;
    return picture;
}

// Callers pass an empty string where the text belongs to an app that is not known while building.
eng::Text* label(Object* parent, std::string name, std::string str, Vec2 pos, Vec2 size, float px) {
    auto* t = text(parent, std::move(name), std::move(str), pos, size, px, colors::ink, "fonts/display");
    return t;
}

}  // namespace

Object* promotionCard(Object* root, Vec2 pos) {
    // The handler stays on an object that never hides, so hiding the card does not stop it.
    Object* holder = node(root, "CrossPromotion", pos, {460, 300});
    auto* h = holder->add<SelfCrossPromotionHandler>();
    auto* card = image(holder, "PromoWindow", "promo/Card", {0, 0}, {460, 300});
    Object* c = &card->obj();
    text(c, "Heading", "Try our games", {-10, 106}, {340, 50}, 34, colors::white, "fonts/display");
    h->PromoImage = appPicture(c, "PromoImage", {-112, -26}, {170, 170});
    // The button goes on the picture's own object, so the picture itself can be tapped, not only
    // "Play".
    h->OkBtn = h->PromoImage->obj().add<eng::Button>();
    h->PromoTitle = label(c, "PromoTitle", "", {92, 16}, {220, 96}, 38);
    // The null target and empty method name leave the press unbound here; the handler gets the
    // button through PlayBtn.
    h->PlayBtn = captionButton(c, "ui/ButtonGreenSmall", "Play", {92, -74}, {200, 84}, nullptr, "", {}, "PlayBtn");
    button(c, "ui/Close", {196, 112}, {64, 64}, h, "ClosePromo");
    // This must be the card and not the holder, because the handler itself lives on the holder.
    h->PromoWindow = c;
    return holder;
}

MoreAppsHandler* moreAppsPage(Object* root, const std::vector<eng::AudioSource*>& sounds) {
    Object* holder = node(root, "MoreApps");
    auto* h = holder->add<MoreAppsHandler>();
    Object* page = popup(root, "MoreAppsPage", "More games", {1100, 860});
    h->Page = page;
    // Contents go under the popup's first child, so this relies on popup() making its panel before
    // any other child.
    Object* p = page->child(0);
    auto* close = page->add<PanelToggle>();
    close->Panel = page;
    close->SoundsArray = sounds;
    button(p, "ui/Close", {500, 380}, {110, 110}, close, "Close", {}, "CloseMoreApps");

    auto* viewport = image(p, "AppList", "", {0, -50}, {960, 600}, colors::clear);
    auto* scroll = viewport->obj().add<eng::ScrollView>();
    scroll->horizontal = false;
    scroll->vertical = true;
    Object* content = node(&viewport->obj(), "Content", {0, 0}, {960, 600});
    scroll->content = content;
    h->ListContent = content;
    // Rows are 160 tall, so a RowHeight of 170 leaves a gap of 10 between neighbours.
    h->RowHeight = 170;

    // The row the descriptor's apps are copied from, and the one row shown until they come.
    Object* row = node(content, "AppRow", {0, 215}, {920, 160});
    appPicture(row, "Icon", {-360, 0}, {130, 130});
    label(row, "Title", "", {-20, 0}, {440, 110}, 42);
    captionButton(row, "ui/ButtonGreenSmall", "Get", {330, 0}, {200, 90}, nullptr, "", {}, "Get");
    // The template has no title and an unbound "Get", so it stays hidden and serves only as a
    // source for copies.
    row->setActive(false);
    h->RowTemplate = row;

    // This takes the same place as the hidden template: centred at 215 and 160 tall, its top edge
    // is at 295, just inside the 600-tall content's edge at 300.
    Object* all = node(content, "AllGamesRow", {0, 215}, {920, 160});
    image(all, "Icon", "ui/More", {-360, 0}, {130, 130})->raycastTarget = false;
    label(all, "Title", "All our games", {-20, 0}, {440, 110}, 42);
    captionButton(all, "ui/ButtonBlueSmall", "Open", {330, 0}, {200, 90}, h, "AllGames");
    return h;
}

Object* privacyPanel(Object* root, const std::vector<eng::AudioSource*>& sounds) {
    Object* pp = popup(root, "PPPanel", "Your privacy", {1040, 720});
    Object* p = pp->child(0);
    image(p, "Badge", "promo/Shield", {0, 250}, {150, 150})->raycastTarget = false;
    // The badge spans 175 to 325, so the title popup() made is moved to 140, below it. The panel
    // must have a child named "Title", since the result is used directly.
    p->findChild("Title")->localPosition.y = 140;
    text(p, "Body", "Fashion Stage shows adverts, for example when you watch a video for coins. May our advert "
                    "partners choose adverts that suit you? The privacy policy says what they use.",
         {0, -10}, {900, 220}, 38, colors::ink);
    Object* holder = node(root, "PrivacyPanel");
    holder->setActive(false);  // wakes below, once its panel is wired
    auto* panel = holder->add<PrivacyPanel_CB>();
    panel->PPPanel = pp;
    captionButton(p, "ui/ButtonGreenSmall", "Accept", {-300, -230}, {260, 100}, panel, "AcceptOurPrivacyPolicy");
    captionButton(p, "ui/ButtonBlueSmall", "Policy", {0, -230}, {260, 100}, panel, "VisitWebsite");
    // "Not now" goes to a plain toggle and not to the consent component, so it closes the popup
    // without calling AcceptOurPrivacyPolicy.
    auto* later = pp->add<PanelToggle>();
    later->Panel = pp;
    later->SoundsArray = sounds;
    captionButton(p, "ui/ButtonGreySmall", "Not now", {300, -230}, {260, 100}, later, "Close", {}, "NotNow");
    holder->setActive(true);
    return pp;
}

namespace {

// The five-star popup. Its children are laid out so that child 7 is the close button, which
// grows in a few seconds after the popup first shows.
Object* starPopup(Object* root) {
    // The full-screen dimmer is also the popup's root, so the one object set as MainPanel covers
    // the stars, the texts and the close button.
    auto* blocker = image(root, "RateUs", "", {0, 0}, {1920, 1080}, Color{40, 10, 60, 150});
    blocker->solidColor = true;
    Object* b = &blocker->obj();
    auto* rate = b->add<RateUsCheckObj>();
    rate->MainPanel = b;
    // The trailing numbers are child indices. A new child must go after the close button, or the
    // index that picks it out will shift.
    image(b, "Panel", "ui/Panel", {0, 0}, {1000, 700});                                          // 0
    image(b, "Badge", "promo/Heart", {0, 300}, {170, 170})->raycastTarget = false;                // 1
    text(b, "Title", "Enjoying Fashion Stage?", {0, 170}, {860, 90}, 60, colors::purple, "fonts/display");  // 2
    Object* stars = node(b, "Stars", {0, 40}, {900, 160});                                        // 3
    for (int i = 0; i < 5; ++i) {
        // Stars stand 160 apart from -320 to 320. StarClick receives a zero-based index, so the
        // first star sends 0 and the fifth sends 4.
        auto* star = button(stars, "promo/StarEmpty", {-320.0f + 160.0f * float(i), 0}, {140, 140}, rate, "StarClick", i);
        auto* lit = image(&star->obj(), "Lit", "promo/Star", {0, 0}, {140, 140});
        lit->raycastTarget = false;
        lit->obj().setActive(false);
        // Both lists grow in the same pass, so one index finds a star's button and its lit
        // picture.
        rate->All_StarsBtn.push_back(star);
        rate->SelectedStars_Img.push_back(&lit->obj());
    }
    Object* box = node(b, "SuggestionBox", {0, -170}, {900, 220});                                // 4
    text(box, "Body", "Tap a star: every rating helps us make more looks.", {0, 40}, {860, 90}, 40, colors::ink);
    captionButton(box, "ui/ButtonGreySmall", "Maybe later", {0, -60}, {320, 100}, rate, "PostClick");
    rate->SuggestionBox = box;
    // The thanks share the suggestion box's centre at -170, so they start hidden to keep the two
    // from overlapping.
    auto* thanks = text(b, "ThankYou_Text", "Thank you!", {0, -170}, {860, 120}, 72, colors::pink, "fonts/display");  // 5
    rate->ThankYou_Text = &thanks->obj();
    thanks->obj().setActive(false);
    // An empty, zero-sized node holds index 6 so that the close button lands on 7.
    node(b, "Spacer", {0, 0}, {0, 0});                                                            // 6
    auto* closeBtn = button(b, "ui/Close", {450, 300}, {110, 110}, rate, "CrossRAteUSClick");    // 7
    // Zero scale keeps the button out of sight while it stays active, ready to grow.
    closeBtn->obj().localScale = {0, 0, 0};
    b->setActive(false);
    return b;
}

}  // namespace

void loadingPromotion(Object* root) {
    // The promotion caches fill here, so that the menus can show them without waiting.
    Object* caches = node(root, "PromotionCaches");
    // This handler gets only the loading flag and no picture, title, button or window, unlike the
    // one in promotionCard.
    auto* self = caches->add<SelfCrossPromotionHandler>();
    self->SplashLoadCrossPromotion = true;

    // The animated promotion: the cached stills in turn, tappable to the app's page.
    Object* gif = node(root, "GifPromotion", {0, 0}, {0, 0});
    auto* anim = gif->add<GifCrossPromotionHandler_CB>();
    auto* frame = image(gif, "GifWindow", "promo/Strip", {660, 20}, {480, 320});
    Object* f = &frame->obj();
    // The still is set 22 below the centre: in a 320-tall strip its 230 height leaves 67 above and
    // 23 below.
    anim->Still = node(f, "Still", {0, -22}, {420, 230})->add<RuntimePicture>();
    anim->OpenBtn = anim->Still->obj().add<eng::Button>();
    anim->PromoWindow = f;

    // A featured app opposite the animated promotion.
    Object* featured = node(root, "NativeAds", {-660, 20}, {460, 300});
    auto* native = featured->add<NativeAdsHandler>();
    auto* card = image(featured, "NativeAdsWindow", "promo/Card", {0, 0}, {460, 300});
    Object* c = &card->obj();
    text(c, "Heading", "Featured game", {0, 106}, {380, 50}, 34, colors::white, "fonts/display");
    native->PromoImage = appPicture(c, "NativeAdsImage", {-112, -26}, {170, 170});
    native->PromoTitle = label(c, "NativeAdsTitle", "", {92, 16}, {220, 96}, 38);
    // Here OkBtn is the "Get" button, while in promotionCard it is the picture; this picture has
    // no button of its own.
    native->OkBtn = captionButton(c, "ui/ButtonGreenSmall", "Get", {92, -74}, {200, 84}, nullptr, "", {}, "NativeAdsGet");
    native->PromoWindow = c;

    // The kit menu: links, the consent panel, the rate panel behind the back key.
    Object* kitRoot = node(root, "KitMenu");
    // The menu component has its own node, apart from the panels it controls, so hiding a panel
    // does not stop it.
    auto* kit = kitRoot->add<MainMenuButtons_CB>();
    button(root, "ui/Rate", {-860, -430}, {120, 120}, kit, "RateUsLink");
    button(root, "ui/More", {-720, -430}, {120, 120}, kit, "MoreGames");
    button(root, "ui/Info", {-580, -430}, {120, 120}, kit, "PrivacyPolicyLink");

    // The popup comes back inactive, so it stays unseen until something activates it through this
    // field.
    kit->RateUs = starPopup(root);

    Object* exitPanel = popup(root, "ExistPanel", "Leaving so soon?");
    captionButton(exitPanel->child(0), "ui/ButtonPinkSmall", "Exit", {-170, -210}, {280, 110}, kit, "ExitApplication");
    captionButton(exitPanel->child(0), "ui/ButtonGreenSmall", "Stay", {170, -210}, {280, 110}, kit, "ClosePanel");
    kit->ExistPanel = exitPanel;

    Object* gdpr = popup(root, "GDPRPanel", "Before you play", {1000, 660});
    image(gdpr->child(0), "Badge", "promo/Shield", {0, 230}, {140, 140})->raycastTarget = false;
    // The badge reaches down to 160, so the title moves to 130 to clear it.
    gdpr->child(0)->findChild("Title")->localPosition.y = 130;
    text(gdpr->child(0), "Body",
         "Your coins, looks and scores stay on this computer. Read our privacy policy to see what the game keeps.",
         {0, -20}, {860, 200}, 38, colors::ink);
    // "OK" calls the menu component and not a PanelToggle, so the component learns that the panel
    // was answered. "Policy" shares its method with the info button in the corner.
    captionButton(gdpr->child(0), "ui/ButtonGreenSmall", "OK", {-170, -210}, {280, 110}, kit, "CloseGDPRPanel");
    captionButton(gdpr->child(0), "ui/ButtonBlueSmall", "Policy", {170, -210}, {280, 110}, kit, "PrivacyPolicyLink");
    kit->GDPRPanel = gdpr;
}

}  // namespace ui
