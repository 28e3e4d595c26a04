/*
 * Loads and shows rewarded videos and interstitials of the secondary service, making a new ad
 * object for each load. CallAds starts the service, and OnInitialized opens the readiness queries
 * and requests one ad of each format. Later loads come from a readiness query that finds nothing
 * loaded, from an earned reward or from a closed interstitial; there is no timed retry. The two
 * current units are static and shared by all objects of the class, while showingVideo_ holds the
 * video handed to the screen, so a replacement can load before the old one has closed.
 */
#include "game/ads/IntitializeAdmobAds_CB.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/ads/AdsGuard.h"
#include "game/ads/AdsInitilizer.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/ads/WatchRewardedVideoAd_CB.h"
#include "platform/AnalyticsServices.h"

using platform::AdFormat;
using platform::AnalyticsSdk;

void IntitializeAdmobAds_CB::awake() {
    if (!_instance) {
        _instance = this;
        live_ = this;
    }
}

void IntitializeAdmobAds_CB::onDestroy() {
    // The current units are static, so a duplicate object must leave them alone; only the
    // registered one tears them down.
    if (_instance != this) return;
    _instance = nullptr;
    for (auto* unit : {&rewardBasedVideo, &interstitial, &showingVideo_})
        if (*unit) {
            (*unit)->destroy();
            unit->reset();
        }
}

void IntitializeAdmobAds_CB::CallAds() {
    ads::Guarded("IntitializeAdmobAds_CB.CallAds", [&] {
        platform::AdNetwork::secondary().initialize(
            [self = eng::Handle<eng::Behaviour>(this), this] { ads::ToMain(self, [this] { OnInitialized(); }); });
    });
}

void IntitializeAdmobAds_CB::OnInitialized() {
    // The readiness queries answer false and request nothing until this is set.
    IsInitialized = true;
    RequestAdmobInterstitial();
    CallRewardBasedVideo();
}

platform::AdRequest IntitializeAdmobAds_CB::request() const { return {AdsInitilizer::PersonlizedAds ? "0" : "1"}; }

void IntitializeAdmobAds_CB::RequestForFamily() { platform::AdNetwork::secondary().setTagForUnderAgeOfConsent(true); }

std::string IntitializeAdmobAds_CB::GetRewardedID() const { return AssignAdIds_CB::Current().admobRewarded; }
std::string IntitializeAdmobAds_CB::GetInterstialID() const { return AssignAdIds_CB::Current().admobInterstial; }

// --- Rewarded videos ----------------------------------------------------------------------

void IntitializeAdmobAds_CB::CallRewardBasedVideo() {
    ads::Guarded("CallRewardBasedVideo", [&] {
        RequestForFamily();
        // After a reward both pointers name the same unit, which is still on screen, so it is kept
        // here and HandleRewardBasedVideoClosed destroys it. In other cases the old unit goes
        // before its pointer is overwritten.
        if (rewardBasedVideo && rewardBasedVideo != showingVideo_) rewardBasedVideo->destroy();
        eng::Handle<eng::Behaviour> self(this);
        platform::AdListener l;
        l.loaded = [self, this] { ads::ToMain(self, [this] { HandleRewardBasedVideoLoaded(); }); };
        l.failedToLoad = [self, this](const std::string& m) {
            // The message is copied into the inner call, because the reference may not last until
            // the main thread runs it.
            ads::ToMain(self, [this, m] { HandleRewardBasedVideoFailedToLoad(m); });
        };
        l.opened = [self, this] { ads::ToMain(self, [this] { HandleRewardBasedVideoOpened(); }); };
        l.rewarded = [self, this](double amount, const std::string& type) {
            ads::ToMain(self, [this, amount, type] { HandleRewardBasedVideoRewarded(amount, type); });
        };
        l.closed = [self, this] { ads::ToMain(self, [this] { HandleRewardBasedVideoClosed(); }); };
        // The service could not put the video on screen: the same end as a close without reward.
        l.failedToShow = [self, this](const std::string& m) {
            ads::ToMain(self, [this, m] {
                eng::Log::line("the rewarded video could not be shown: " + m);
                HandleRewardBasedVideoClosed();
            });
        };
        rewardBasedVideo = platform::AdNetwork::secondary().create(AdFormat::Rewarded, GetRewardedID(), std::move(l));
        rewardBasedVideo->load(request());
    });
}

void IntitializeAdmobAds_CB::LoadRewardBasedVideo() { CallRewardBasedVideo(); }

// Both formats answer a readiness query the same way: a unit not loaded yet is asked again.
bool IntitializeAdmobAds_CB::readyOrAskAgain(const std::shared_ptr<platform::AdUnit>& unit, void (IntitializeAdmobAds_CB::*request)()) {
    // A service that has not started, or a unit never created, gives false with no request made.
    if (!IsInitialized || !unit) return false;
    if (unit->isLoaded()) return true;
    (this->*request)();
    // The new request only begins a load, so this query still answers false and the caller has to
    // ask again later.
    return false;
}

bool IntitializeAdmobAds_CB::HasRewardedAvaiable() {
    return readyOrAskAgain(rewardBasedVideo, &IntitializeAdmobAds_CB::CallRewardBasedVideo);
}

void IntitializeAdmobAds_CB::ShowRewardedAd() {
    ads::Guarded("IntitializeAdmobAds_CB.ShowRewardedAd", [&] {
        if (!rewardBasedVideo) return;
        // Set before show, so the close handler finds the unit. This second reference also keeps
        // it alive when the reward puts a new unit in rewardBasedVideo.
        showingVideo_ = rewardBasedVideo;
        showingVideo_->show();
    });
}

void IntitializeAdmobAds_CB::HandleRewardBasedVideoLoaded() {
    eng::Log::line("HandleRewardBasedVideoLoaded event received");
}

void IntitializeAdmobAds_CB::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    WatchRewardedVideoAd_CB::SendVideoFailed();
    eng::Log::line("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void IntitializeAdmobAds_CB::HandleRewardBasedVideoOpened() { eng::Log::line("HandleRewardBasedVideoOpened event received"); }

// Comes before the close when a reward is earned. It reports the success and replaces
// rewardBasedVideo, but leaves showingVideo_ and the open request to HandleRewardBasedVideoClosed.
void IntitializeAdmobAds_CB::HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
    AnalyticsSdk::NewAdEvent(AnalyticsSdk::AdAction::RewardReceived, AnalyticsSdk::AdType::RewardedVideo, "admob", "GA");
    WatchRewardedVideoAd_CB::SendVideoWatches();
    char n[32];
    // %g drops trailing zeros, so 10.0 is logged as 10 and 0.5 as 0.5.
    std::snprintf(n, sizeof n, "%g", amount);
    eng::Log::line(std::string("HandleRewardBasedVideoRewarded event received for ") + n + " " + type);
    // The watched object is done with; a fresh one loads at once.
    LoadRewardBasedVideo();
}

void IntitializeAdmobAds_CB::HandleRewardBasedVideoClosed() {
    // Sent on every close, also one that follows a reward; the request is ended only after this
    // message.
    WatchRewardedVideoAd_CB::SendVideoFailed();
    eng::Log::line("HandleRewardBasedVideoClosed event received");
    if (showingVideo_) {
        // After a reward rewardBasedVideo already holds a new unit, so the watched one is
        // destroyed here. Without a reward both pointers name the same unit: only the showing
        // reference is dropped, and the next CallRewardBasedVideo destroys the unit.
        if (showingVideo_ != rewardBasedVideo) showingVideo_->destroy();
        showingVideo_.reset();
    }
    WatchRewardedVideoAd_CB::EndRequest();
}

// --- Interstitials ------------------------------------------------------------------------

void IntitializeAdmobAds_CB::RequestAdmobInterstitial() {
    ads::Guarded("RequestAdmobInterstitial", [&] {
        RequestForFamily();
        // Interstitials have no second pointer like showingVideo_, so the previous object is
        // destroyed at once.
        if (interstitial) interstitial->destroy();
        eng::Handle<eng::Behaviour> self(this);
        platform::AdListener l;
        l.loaded = [self, this] { ads::ToMain(self, [this] { HandleOnAdLoadedIntersital(); }); };
        l.failedToLoad = [self, this](const std::string& m) {
            ads::ToMain(self, [this, m] { HandleOnAdFailedToLoadIntersital(m); });
        };
        l.opened = [self, this] { ads::ToMain(self, [this] { HandleOnAdOpenedIntersital(); }); };
        l.closed = [self, this] { ads::ToMain(self, [this] { HandleOnAdClosedIntersital(); }); };
        interstitial = platform::AdNetwork::secondary().create(AdFormat::Interstitial, GetInterstialID(), std::move(l));
        interstitial->load(request());
    });
}

bool IntitializeAdmobAds_CB::HasAdmobInterstialAvaible() {
    return readyOrAskAgain(interstitial, &IntitializeAdmobAds_CB::RequestAdmobInterstitial);
}

// Readiness is not checked here; the caller asks HasAdmobInterstialAvaible first, as
// DressUpAdverts does at the end of its countdown.
void IntitializeAdmobAds_CB::ShowAdmobInterstialAd() {
    ads::Guarded("ShowAdmobInterstialAd", [&] {
        if (interstitial) interstitial->show();
    });
}

void IntitializeAdmobAds_CB::HandleOnAdLoadedIntersital() { eng::Log::line("HandleAdLoaded event received"); }

void IntitializeAdmobAds_CB::HandleOnAdFailedToLoadIntersital(const std::string& message) {
    // No retry: the next readiness query asks again.
    eng::Log::line("HandleFailedToReceiveAd event received with message: " + message);
}

void IntitializeAdmobAds_CB::HandleOnAdOpenedIntersital() { eng::Log::line("HandleAdOpened event received"); }

void IntitializeAdmobAds_CB::HandleOnAdClosedIntersital() {
    // Requesting the next one at the close gives it the whole time until the next advert pause to
    // load. The Show event below is therefore counted when the ad closes, not when it opens.
    RequestAdmobInterstitial();
    AnalyticsSdk::NewAdEvent(AnalyticsSdk::AdAction::Show, AnalyticsSdk::AdType::Interstitial, "admob", "GA");
    eng::Log::line("HandleAdClosed event received");
}

FS_OPS_LIST(IntitializeAdmobAds_CB, FS_INTITIALIZEADMOBADS_CB_OPS)
