/*
 * Clears the consent flag directly and leaves the request and analytics state to their own
 * classes' resets.
 */
#include "game/ads/AdsReset.h"

#include "game/ads/AdsInitilizer.h"
#include "game/ads/WatchRewardedVideoAd_CB.h"
#include "platform/AnalyticsServices.h"

namespace ads {
void ResetForTests() {
    AdsInitilizer::PersonlizedAds = false;
    WatchRewardedVideoAd_CB::ResetForTests();
    platform::AnalyticsSdk::ResetForTests();
}
}  // namespace ads
