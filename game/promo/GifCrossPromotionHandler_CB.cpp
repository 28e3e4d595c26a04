/*
 * Shows the cached promotion stills one after another in a window that starts hidden. fillPage()
 * collects the apps that have a picture file and starts Cycle(), which binds the button and
 * requests the still on each turn.
 */
#include "game/promo/GifCrossPromotionHandler_CB.h"

#include <filesystem>

const PromoTable GifCrossPromotionHandler_CB::kTable{
    "Pennick_GifData.json", "StaticAds_", ".jpg", "GifPromo: ", "gifAdsDropboxLink",
    /*asksShowAds=*/true, /*checksNetworkFirst=*/true, /*leavesOwnAppOutWhenParsing=*/false};

void GifCrossPromotionHandler_CB::hidePage() {
    if (PromoWindow) PromoWindow->setActive(false);
}

void GifCrossPromotionHandler_CB::fillPage() {
    std::vector<int> apps;
    std::error_code ec;
    // A failed download leaves no file, so such apps are left out of the rotation.
    for (int i : promo::OtherApps(*_currentDesc))
        if (std::filesystem::exists(utils().GetImagePath(i), ec)) apps.push_back(i);
    if (apps.empty() || !Still) return;
    // A refresh can fill the page a second time, and two running cycles would compete for the same
    // image and button.
    if (cycle_) stopRoutine(cycle_);
    cycle_ = startRoutine(Cycle(std::move(apps)));
}

// The loading screen waits in real time, so the stills turn whatever the game clock does.
eng::Routine GifCrossPromotionHandler_CB::Cycle(std::vector<int> apps) {
    for (std::size_t n = 0;; n = (n + 1) % apps.size()) {
        int i = apps[n];
        // The descriptor can be replaced during the wait, so the index is checked again on each
        // turn.
        if (!_currentDesc || i >= int(_currentDesc->Items.size())) co_return;
        bool first = shown < 0;
        shown = i;
        if (OpenBtn) {
            OpenBtn->removeAllListeners();
            OpenBtn->addListener(getBtnAction(_currentDesc->Items[std::size_t(i)].Id));
        }
        eng::Object* window = PromoWindow;
        showPicture(Still, i, [window, first](bool ok) {
            if (window && (ok || !first)) window->setActive(true);
        });
        if (apps.size() == 1) co_return;
        co_await eng::WaitRealSeconds{SecondsPerStill};
    }
}

FS_OPS(GifCrossPromotionHandler_CB, )
