/*
 * Draws one app from the parsed list, opens the window for it and points both buttons at its store
 * page. A draw that lands on the running app hides the page instead of drawing again. The title
 * shows at once, while the picture arrives later through showPicture's callback.
 */
#include "game/promo/SelfCrossPromotionHandler.h"

#include "engine/core/Random.h"
#include "game/promo/PromoConfig.h"

const PromoTable SelfCrossPromotionHandler::kTable{
    "Pennick_SelfCrossPromo.json", "SelfCrossPromo_", ".png", "SelfCrossPromo: ", "SelfCrossPromoUrl",
    /*asksShowAds=*/true, /*checksNetworkFirst=*/true, /*leavesOwnAppOutWhenParsing=*/true};

void SelfCrossPromotionHandler::hidePage() {
    if (PromoImage) PromoImage->obj().setActive(false);
    if (PromoWindow) PromoWindow->setActive(false);
}

void SelfCrossPromotionHandler::fillPage() {
    const auto& items = _currentDesc->Items;
    // Needs a list with at least one item, because the drawn number indexes it directly.
    randomNumberofApps = eng::Random::draw(0, int(items.size()));
    const AppItem& app = items[std::size_t(randomNumberofApps)];
    id = app.Id;
    if (id == promo::Config::RunningAppId()) {
        hidePage();
    } else {
        // The window opens at once; the picture follows when it has been decoded, and an app
        // without one is shown by its name alone.
        if (PromoWindow) PromoWindow->setActive(true);
        if (PromoTitle) PromoTitle->text = app.AppTitle;
        if (PromoImage) {
            // Hidden until the callback reports a decoded picture, so no empty or earlier image
            // shows meanwhile.
            PromoImage->obj().setActive(false);
            RuntimePicture* picture = PromoImage;
            showPicture(PromoImage, randomNumberofApps, [picture](bool ok) { picture->obj().setActive(ok); });
        }
    }
    for (eng::Button* b : {PlayBtn, OkBtn})
        if (b) {
            // Without this, a second fill would leave the earlier app's action on the button.
            b->removeAllListeners();
            b->addListener(getBtnAction(id));
        }
}

void SelfCrossPromotionHandler::ClosePromo() {
    if (PromoWindow) PromoWindow->setActive(false);
}

FS_OPS_LIST(SelfCrossPromotionHandler, FS_SELFCROSSPROMOTIONHANDLER_OPS)
