#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ads/AdsGuard.h"
#include "platform/Network.h"

namespace ads {
struct RewardedRequest {
    std::uint64_t id = 0;
    bool inFlight = false;
    bool rewarded = false;
};
}  // namespace ads

// WatchRewardedVideoAd_CB's operations by name: declared in the class, registered in its .cpp.
#define FS_WATCHREWARDEDVIDEOAD_CB_OPS(OP, INT, TEXT) \
    OP(CallRewardedAd) OP(CallRewardedAdPerLovin) OP(AdmobAd)

// Chooses the ad service for a rewarded video and carries the outcome back to the caller's
// object as the named message "VideoWatches" or "RewardedVideoFailed".
//
// Each request has an identity: one press starts it, and until its video has closed (or it
// ended without one) another press is ignored, so the reward can only go to the button that
// asked. A request is rewarded at most once, and a failure message that follows the reward
// (the secondary service reports its close as a failure) tells the caller that this request
// was rewarded, so no failure is shown for a video that was watched.
class WatchRewardedVideoAd_CB : public eng::Behaviour {
    FS_BEHAVIOUR(WatchRewardedVideoAd_CB)
public:
    static constexpr int kSlowPingMs = 120;

    static inline WatchRewardedVideoAd_CB* instance = nullptr;

    // The one others reach, or nullptr (never one that is gone).

    static WatchRewardedVideoAd_CB* live() { return live_.get(); }
    // The caller of the latest request; reads as none once its object is gone.
    static inline eng::Handle<eng::Object> callBackObject;

    using Request = ads::RewardedRequest;
    static const Request& CurrentRequest() { return request_; }
    // Takes `caller` as the object of a new request; false (and nothing changes) while one is
    // in flight.
    static bool TakeCaller(eng::Object* caller);
    static bool RequestWasRewarded() { return request_.rewarded; }
    static void SendVideoWatches();
    static void SendVideoFailed();
    // The request's video closed or it ended without one.
    static void EndRequest();
    static void ResetForTests();

    FS_DECLARE_OPS(FS_WATCHREWARDEDVIDEOAD_CB_OPS)
    void InternetResponce(bool resp, std::shared_ptr<platform::Ping> p);
    void CallAdWithPing(int pingTime);

protected:
    void awake() override;
    void onDestroy() override;

private:
    static void NoVideo(const char* toast);
    static Request request_;
    static std::uint64_t nextId_;
    static inline eng::Handle<WatchRewardedVideoAd_CB> live_;
};
