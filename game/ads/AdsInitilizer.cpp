#include "game/ads/AdsInitilizer.h"

#include "engine/core/Prefs.h"
#include "game/state/Keys.h"

bool AdsInitilizer::ConsentStored() { return eng::Prefs::getInt(keys::PrivacyPolicy) == 1; }

void AdsInitilizer::CallAdsNow() {
    PersonlizedAds = false;
    startRoutine(CallAds());
}

eng::Routine AdsInitilizer::CallAds() {
    co_await eng::WaitRealSeconds{1.0f};
    PersonlizedAds = ConsentStored();
    InitlizeAdNetworks();
}

// FIXME: the ad services join here once their adapters are in.
void AdsInitilizer::InitlizeAdNetworks() {}

FS_OPS(AdsInitilizer, FS_OP(AdsInitilizer, CallAdsNow))
