#include "game/ads/AdsInitilizer.h"

void AdsInitilizer::CallAdsNow() {
    PersonlizedAds = false;
    startRoutine(CallAds());
}

eng::Routine AdsInitilizer::CallAds() {
    co_await eng::WaitRealSeconds{1.0f};
    InitlizeAdNetworks();
}

// FIXME: the ad services join here once their adapters are in.
void AdsInitilizer::InitlizeAdNetworks() {}

FS_OPS(AdsInitilizer, FS_OP(AdsInitilizer, CallAdsNow))
