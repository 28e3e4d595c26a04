/*
 * Hides the popup at scene start and passes its watch button's press to the rewarded-video
 * chooser.
 */
#include "game/ads/RewardedVideoConfirmationPopup_CB.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/ads/AdsGuard.h"
#include "game/ads/WatchRewardedVideoAd_CB.h"

void RewardedVideoConfirmationPopup_CB::start() {
    eng::Log::line("Going to Deactive Object");
    obj().setActive(false);
}

void RewardedVideoConfirmationPopup_CB::ShowRewardedAd() {
    ads::Guarded("ShowRewardedAd", [&] {
        // Looked up on the first press if not wired, then kept. The caller was already registered
        // by the button that opened this popup.
        if (!watchVideoScript) watchVideoScript = eng::Object::findObjectOfType<WatchRewardedVideoAd_CB>(true);
        if (!watchVideoScript) throw std::runtime_error("no rewarded-video chooser");
        watchVideoScript->CallRewardedAd();
    });
}

FS_OPS_LIST(RewardedVideoConfirmationPopup_CB, FS_REWARDEDVIDEOCONFIRMATIONPOPUP_CB_OPS)
