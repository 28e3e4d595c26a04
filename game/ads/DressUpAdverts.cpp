/*
 * Paces the advert pauses with a timer flag and a counter that CallAdAfterFive checks together.
 * WaitingForAd raises the flag; the third counted call clears both and starts the next wait, while
 * RunLoadingTextAnim runs the countdown beside it and then asks for the interstitial.
 */
#include "game/ads/DressUpAdverts.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/ads/AdsGuard.h"
#include "game/ads/IntiizeLovin_CB.h"
#include "game/ads/IntitializeAdmobAds_CB.h"

namespace {
bool secondaryReady() {
    IntitializeAdmobAds_CB* secondary = IntitializeAdmobAds_CB::live();
    return secondary && secondary->HasAdmobInterstialAvaible();
}
bool mediationReady() {
    IntiizeLovin_CB* mediation = IntiizeLovin_CB::live();
    return mediation && mediation->HasInterstitalAd();
}
}  // namespace

void DressUpAdverts::start() {
    showCountdown(false);
    startRoutine(WaitingForAd());
}

eng::Routine DressUpAdverts::WaitingForAd() {
    co_await eng::WaitSeconds{kWaitSeconds};
    FortySecondBool = true;
}

void DressUpAdverts::CallAdAfterFive() {
    ads::Guarded("CallAdAfterFive", [&] {
        if (!FortySecondBool) return;
        // Calls made before the flag is up have returned and are not counted. After that the
        // counter reads 0, 1 and 2 on successive calls, and the one that reads 2 goes on.
        int c = StaticAdCounter;
        StaticAdCounter = c + 1;
        if (c != kEveryNthOpening - 1) return;
        eng::Log::line(" Showing Static Ad ... AdMob interstitial etc ");
        // Both are asked: the secondary service's query also starts a load when it has none.
        bool secondary = secondaryReady();
        bool mediation = mediationReady();
        if (secondary || mediation) startRoutine(RunLoadingTextAnim());
        // The pacing restarts even when neither service had an ad.
        StaticAdCounter = 0;
        FortySecondBool = false;
        startRoutine(WaitingForAd());
    });
}

eng::Routine DressUpAdverts::RunLoadingTextAnim() {
    showCountdown(true);
    for (int n = 3; n >= 0; --n) {
        if (loadingAdText) loadingAdText->text = "Loading Ad in " + std::to_string(n);
        co_await eng::WaitSeconds{1};
    }
    showCountdown(false);
    // Asked again because four one-second waits have passed since the first check. A true answer
    // also means live() is not null.
    if (secondaryReady()) IntitializeAdmobAds_CB::live()->ShowAdmobInterstialAd();
}

void DressUpAdverts::showCountdown(bool on) {
    if (loadingAdText) loadingAdText->obj().setActive(on);
    if (loadIngTextBg) loadIngTextBg->setActive(on);
}

FS_OPS_LIST(DressUpAdverts, FS_DRESSUPADVERTS_OPS)
