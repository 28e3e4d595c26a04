/*
 * Adds the advert side of a dress-up scene: a dimmed countdown, a video button for double coins,
 * and an offer of coins or extra time when the clock has run out. The functions only create
 * objects and connect them to the behaviours that act on taps. The pacing hook is separate: it is
 * set at static initialisation and reaches the DressUpAdverts that addAdvertParts puts on the
 * stage.
 */
#include "content/dressup/AdvertParts.h"

#include "content/kit/AdButtons.h"
#include "content/kit/Pieces.h"
#include "content/kit/Ui.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/DressUpAdverts.h"
#include "game/ads/NeedCoinsOffer.h"
#include "game/ads/RewardVideoAdCaller_CB.h"
#include "game/dressup/DressUp.h"

namespace dressup {
namespace {

// Every tab opening asks the scene's DressUpAdverts.
const bool pacing = [] {
    // The collaborator is looked up at every call, so one hook serves whichever scene's controller
    // is passed, and a scene without DressUpAdverts is left alone.
    stage::hooks().interstitialPacing = [](DressUp& d) {
        if (auto* a = d.collaborator<DressUpAdverts>()) a->CallAdAfterFive();
    };
    return true;
}();

}  // namespace

void addAdvertParts(const SceneParts& parts) {
    auto* adverts = parts.stage->add<DressUpAdverts>();
    // Over everything the scene shows; it also keeps taps off the wardrobe while it counts.
    auto* bg = ui::image(parts.canvas, "loadIngTextBg", "", {0, 0}, {1920, 1080}, eng::Color{30, 10, 45, 200});
    bg->solidColor = true;
    adverts->loadIngTextBg = &bg->obj();
    adverts->loadingAdText = ui::text(parts.canvas, "loadingAdText", "Loading Ad in 3", {0, 0}, {1200, 160}, 96,
                                      ui::colors::white, "fonts/display");
    adverts->loadingAdText->raycastTarget = false;
    // The dim and the text are siblings, so showing the countdown means switching on both.
    bg->obj().setActive(false);
    adverts->loadingAdText->obj().setActive(false);

    if (parts.resultCard && parts.controller) {
        auto* twice = content::videoButton(parts.resultCard, "DoubleCoinsVideo", "ui/ButtonYellowSmall", "2x coins",
                                  {250, -150}, {380, 100}, RewardVideoAdCaller_CB::DoubleCoins);
        // Read once, here, so EarningCoins must be set before this function runs.
        twice->txt = parts.controller->judgingRoom().EarningCoins;
    }
}

void addTimeUpVideo(eng::Object* canvas, eng::Object* timesUp, eng::Object* coinButton, eng::Object* stage) {
    (void)stage;
    content::videoButton(timesUp, "TimeVideoButton", "ui/ButtonPinkSmall", "Video", {0, -170}, {240, 110},
                RewardVideoAdCaller_CB::ExtraTime);

    eng::Object* need = ui::popup(canvas, "NeedcoinsPanel", "Not enough coins");
    // The popup's contents go on its first child, the card, while showing and hiding concern the
    // root.
    eng::Object* card = need->child(0);
    ui::text(card, "Body", "Extra time costs 300 coins. Watch a short video to get 100 coins!", {0, 50}, {760, 160}, 44,
             ui::colors::ink);
    auto* offer = need->add<NeedCoinsOffer>();
    offer->TimesUpPanel = timesUp;
    auto* coins = content::videoButton(card, "CoinsVideo", "ui/ButtonGreenSmall", "+100", {-170, -190}, {300, 110},
                              RewardVideoAdCaller_CB::HundredCoins);
    coins->NeedcoinsPanel = need;
    ui::captionButton(card, "ui/ButtonGreySmall", "Close", {170, -190}, {260, 110}, offer, "CloseOffer");
    // A missing button is accepted: the offer is built, but nothing here opens it.
    if (auto* b = coinButton ? coinButton->get<eng::Button>() : nullptr) b->addListener(offer, "OfferIfShort");
}

}  // namespace dressup
