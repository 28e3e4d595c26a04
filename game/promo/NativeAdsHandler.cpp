/*
 * Fills a card with one randomly drawn app other than the running one. The window stays hidden
 * until fillPage() has an app to show, and a refreshed descriptor draws again.
 */
#include "game/promo/NativeAdsHandler.h"

#include "engine/core/Random.h"

const PromoTable NativeAdsHandler::kTable{"Pennick_NativeAds.json", "NativeAds_", ".png", "NativeAds: ",
                                          "NativeAdsUrl", /*asksShowAds=*/true, /*checksNetworkFirst=*/true,
                                          /*leavesOwnAppOutWhenParsing=*/false};

void NativeAdsHandler::hidePage() {
    if (PromoWindow) PromoWindow->setActive(false);
}

void NativeAdsHandler::fillPage() {
    auto apps = promo::OtherApps(*_currentDesc);
    if (apps.empty()) return;
    int i = apps[std::size_t(eng::Random::draw(0, int(apps.size())))];
    const AppItem& app = _currentDesc->Items[std::size_t(i)];
    id = app.Id;
    if (PromoWindow) PromoWindow->setActive(true);
    if (PromoTitle) PromoTitle->text = app.AppTitle;
    if (PromoImage) {
        // Hidden until its own picture has decoded, so an earlier app's image never appears beside
        // the new title.
        PromoImage->obj().setActive(false);
        RuntimePicture* picture = PromoImage;
        showPicture(PromoImage, i, [picture](bool ok) { picture->obj().setActive(ok); });
    }
    if (OkBtn) {
        // Without this, a second fill would leave the previous app's link on the button too.
        OkBtn->removeAllListeners();
        OkBtn->addListener(getBtnAction(id));
    }
}

FS_OPS(NativeAdsHandler, )
