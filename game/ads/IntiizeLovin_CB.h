#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "platform/AdNetwork.h"

// IntiizeLovin_CB's operations by name: declared in the class, registered in its .cpp.
#define FS_INTIIZELOVIN_CB_OPS(OP, INT, TEXT) \
    OP(CallAds) OP(LoadRewardedAd) OP(LoadInterstitialAd)

// The adapter of the mediation ad service (rewarded videos, and interstitials that are loaded
// but never shown). Its callbacks arrive on the service's thread and are handed to the main
// thread before they touch anything. Failed loads are retried after 2^n seconds.
class IntiizeLovin_CB : public eng::Behaviour {
    FS_BEHAVIOUR(IntiizeLovin_CB)
public:
    static inline IntiizeLovin_CB* instance = nullptr;
    // The one others reach, or nullptr (never one that is gone).
    static IntiizeLovin_CB* live() { return live_.get(); }

    int rewardedRetryAttempt = 0;
    int interstitialRetryAttempt = 0;

    FS_DECLARE_OPS(FS_INTIIZELOVIN_CB_OPS)
    void InitializeRewardedAds();
    bool HasRewardedAd() const;
    void ShowRewardedAd(eng::Object* currentObject);
    void InitializeInterstitialAds();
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
    // One routine for both formats: the unit made once, then asked to load; a failed load counts
    // one more failure in a row and loads again after 2^n seconds; a loaded one starts over.
    using Load = void (IntiizeLovin_CB::*)();
    void makeUnit(std::shared_ptr<platform::AdUnit>& unit, platform::AdFormat format, const std::string& id,
                  const char* what);
    void loadUnit(const std::shared_ptr<platform::AdUnit>& unit, const char* what);
    void loadFailed(int& failures, Load load);
    eng::Routine RetryAfter(double seconds, Load load);
    platform::AdListener listen(bool rewarded);

    std::shared_ptr<platform::AdUnit> rewarded_, interstitial_;
    static inline eng::Handle<IntiizeLovin_CB> live_;
};
