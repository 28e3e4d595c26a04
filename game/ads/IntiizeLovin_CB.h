#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/AdNetwork.h"

// The adapter of the mediation ad service (rewarded videos, and interstitials that are loaded
// but never shown). Its callbacks arrive on the service's thread and are handed to the main
// thread before they touch anything. Failed loads are retried after 2^n seconds.
class IntiizeLovin_CB : public eng::Behaviour {
    FS_BEHAVIOUR(IntiizeLovin_CB)
public:
    static inline IntiizeLovin_CB* instance = nullptr;

    int rewardedRetryAttempt = 0;
    int interstitialRetryAttempt = 0;

    void CallAds();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    bool HasRewardedAd() const;
    void ShowRewardedAd(eng::Object* currentObject);
    void InitializeInterstitialAds();
    void LoadInterstitialAd();
    bool HasInterstitalAd() const;

    // The service's callbacks, on the main thread.
    void OnSdkInitialized();
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdFailedEvent(const std::string& error);
    void OnRewardedAdFailedToDisplayEvent(const std::string& error);
    void OnRewardedAdDisplayedEvent();
    void OnRewardedAdClickedEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnInterstitialLoadedEvent();
    void OnInterstitialFailedEvent(const std::string& error);

protected:
    void awake() override;
    void onDestroy() override;

private:
    eng::Routine RetryRewarded(double seconds);
    eng::Routine RetryInterstitial(double seconds);
    platform::AdListener listen(bool rewarded);

    std::shared_ptr<platform::AdUnit> rewarded_, interstitial_;
};
