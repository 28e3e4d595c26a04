/*
 * Starts the ad services at most once per component: the first CallAdsNow launches a routine that
 * waits a second, checks the network every 30 seconds until it is reachable, records the stored
 * consent and then calls the services.
 */
#include "game/ads/AdsInitilizer.h"

#include "engine/core/Prefs.h"
#include "game/ads/AdsGuard.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/ads/IntiizeLovin_CB.h"
#include "game/ads/IntitializeAdmobAds_CB.h"
#include "game/state/Keys.h"
#include "platform/Network.h"

bool AdsInitilizer::ConsentStored() { return eng::Prefs::getInt(keys::PrivacyPolicy) == 1; }

void AdsInitilizer::CallAdsNow() {
    // A second press of whatever starts them changes nothing.
    if (started_) return;
    started_ = true;
    PersonlizedAds = false;
    startRoutine(CallAds());
}

eng::Routine AdsInitilizer::CallAds() {
    co_await eng::WaitRealSeconds{1.0f};
    while (!platform::Network::current().reachable()) co_await eng::WaitRealSeconds{30.0f};
    PersonlizedAds = ConsentStored();
    InitlizeAdNetworks();
}

void AdsInitilizer::InitlizeAdNetworks() {
    // One guard covers both calls, so an exception from the secondary service also skips
    // mediation.
    ads::Guarded("InitlizeAdNetworks", [&] {
        if (auto* secondary = IntitializeAdmobAds_CB::live()) secondary->CallAds();
        if (!AssignAdIds_CB::Current().SetLowEndDevices)
            if (auto* mediation = IntiizeLovin_CB::live()) mediation->CallAds();
    });
}

FS_OPS_LIST(AdsInitilizer, FS_ADSINITILIZER_OPS)
