#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/AdNetwork.h"

// IntitializeAdmobAds_CB's operations by name: declared in the class, registered in its .cpp.
#define FS_INTITIALIZEADMOBADS_CB_OPS(OP, INT, TEXT) \
    OP(CallAds) OP(RequestAdmobInterstitial) OP(ShowAdmobInterstialAd)

// The adapter of the secondary ad service: rewarded videos (the fallback, and the only service
// on slow networks) and the interstitials of the dress-up pauses. A fresh ad object is made
// for every load. Callbacks arrive on the service's thread and are handed to the main thread.
class IntitializeAdmobAds_CB : public eng::Behaviour {
    FS_BEHAVIOUR(IntitializeAdmobAds_CB)
public:
    static inline IntitializeAdmobAds_CB* _instance = nullptr;
    // The one others reach, or nullptr (never one that is gone).
    static IntitializeAdmobAds_CB* live() { return live_.get(); }
    static inline std::shared_ptr<platform::AdUnit> rewardBasedVideo;
    static inline std::shared_ptr<platform::AdUnit> interstitial;

    bool IsInitialized = false;

    FS_DECLARE_OPS(FS_INTITIALIZEADMOBADS_CB_OPS)
    void CallRewardBasedVideo();
    void LoadRewardBasedVideo();
    void RequestForFamily();
    std::string GetRewardedID() const;
    bool HasRewardedAvaiable();
    void ShowRewardedAd();

    std::string GetInterstialID() const;
    bool HasAdmobInterstialAvaible();

    // The service's callbacks, on the main thread. `unit` is the ad object that reported.
    void OnInitialized();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoRewarded(double amount, const std::string& type);
    void HandleRewardBasedVideoClosed();
    void HandleOnAdLoadedIntersital();
    void HandleOnAdFailedToLoadIntersital(const std::string& message);
    void HandleOnAdOpenedIntersital();
    void HandleOnAdClosedIntersital();

protected:
    void awake() override;
    void onDestroy() override;

private:
    platform::AdRequest request() const;
    bool readyOrAskAgain(const std::shared_ptr<platform::AdUnit>& unit, void (IntitializeAdmobAds_CB::*request)());
    // The video on screen stays until it has closed, so its close still reaches the caller
    // after its reward (the reward already put a fresh one in rewardBasedVideo).
    std::shared_ptr<platform::AdUnit> showingVideo_;
    static inline eng::Handle<IntitializeAdmobAds_CB> live_;
};
