/*
 * Connects the mediation service to the rest of the game: it starts the SDK, keeps one rewarded
 * and one interstitial unit loaded, and passes rewarded results to WatchRewardedVideoAd_CB.
 * CallAds leads to OnSdkInitialized, which creates both units with listeners from listen(). From
 * then on the callbacks drive the work: a failed load schedules a retry, and a displayed or
 * dismissed video asks for the next one. Until the SDK has reported back there are no units, so
 * the readiness queries answer false.
 */
#include "game/ads/IntiizeLovin_CB.h"

#include "engine/core/Log.h"
#include "game/ads/AdsGuard.h"
#include "game/ads/AdsInitilizer.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/ads/EventReporting.h"
#include "game/ads/RetryWait.h"
#include "game/ads/WatchRewardedVideoAd_CB.h"

using platform::AdFormat;
using Action = EventReporting::AdAction;
using Type = EventReporting::AdType;

namespace {
void adEvent(Action a, Type t = Type::RewardedVideo) { EventReporting::ReportAdEvent(a, t, "null", "null"); }
}  // namespace

void IntiizeLovin_CB::awake() {
    if (!instance) {
        instance = this;
        live_ = this;
    }
}

void IntiizeLovin_CB::onDestroy() {
    // Only the registered object clears the pointer. The units belong to each object, so a
    // duplicate still destroys its own.
    if (instance == this) instance = nullptr;
    if (rewarded_) rewarded_->destroy();
    if (interstitial_) interstitial_->destroy();
}

void IntiizeLovin_CB::CallAds() {
    ads::Guarded("IntiizeLovin_CB.CallAds", [&] {
        auto& sdk = platform::AdNetwork::mediation();
        // Consent and key are handed over before initialize, so the service has both when it
        // starts.
        sdk.setUserConsent(AdsInitilizer::PersonlizedAds);
        sdk.setSdkKey(AssignAdIds_CB::_lovinid);
        sdk.initialize([self = eng::Handle<eng::Behaviour>(this), this] { ads::ToMain(self, [this] { OnSdkInitialized(); }); });
    });
}

void IntiizeLovin_CB::OnSdkInitialized() {
    eng::Log::line("MAX SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// Each callback comes on the service's thread; only the hand-over happens there.
platform::AdListener IntiizeLovin_CB::listen(bool rewarded) {
    eng::Handle<eng::Behaviour> self(this);
    auto main = [self, this](void (IntiizeLovin_CB::*f)()) {
        return [self, this, f] { ads::ToMain(self, [this, f] { (this->*f)(); }); };
    };
    auto mainWith = [self, this](void (IntiizeLovin_CB::*f)(const std::string&)) {
        // The error text is copied into the inner call, because the reference may end with the
        // service's callback, before the main thread gets to run it.
        return [self, this, f](const std::string& e) { ads::ToMain(self, [this, f, e] { (this->*f)(e); }); };
    };
    platform::AdListener l;
    if (rewarded) {
        l.loaded = main(&IntiizeLovin_CB::OnRewardedAdLoadedEvent);
        l.failedToLoad = mainWith(&IntiizeLovin_CB::OnRewardedAdFailedEvent);
        l.failedToShow = mainWith(&IntiizeLovin_CB::OnRewardedAdFailedToDisplayEvent);
        l.opened = main(&IntiizeLovin_CB::OnRewardedAdDisplayedEvent);
        l.clicked = main(&IntiizeLovin_CB::OnRewardedAdClickedEvent);
        l.closed = main(&IntiizeLovin_CB::OnRewardedAdDismissedEvent);
        // The amount and type of the reward are not used here; only the fact that it was earned is
        // passed on.
        l.rewarded = [self, this](double, const std::string&) {
            ads::ToMain(self, [this] { OnRewardedAdReceivedRewardEvent(); });
        };
    } else {
        l.loaded = main(&IntiizeLovin_CB::OnInterstitialLoadedEvent);
        l.failedToLoad = mainWith(&IntiizeLovin_CB::OnInterstitialFailedEvent);
    }
    return l;
}

// --- Rewarded videos ----------------------------------------------------------------------

void IntiizeLovin_CB::makeUnit(std::shared_ptr<platform::AdUnit>& unit, AdFormat format, const std::string& id,
                               const char* what) {
    ads::Guarded(what, [&] {
        // The unit is created once and kept, so a second initialization only loads again. The load
        // goes through the format's own method and not through the parameter, so unit must be the
        // member which that method reads: rewarded_ for Rewarded, interstitial_ for Interstitial.
        if (!unit) unit = platform::AdNetwork::mediation().create(format, id, listen(format == AdFormat::Rewarded));
        if (format == AdFormat::Rewarded)
            LoadRewardedAd();
        else
            LoadInterstitialAd();
    });
}

void IntiizeLovin_CB::loadUnit(const std::shared_ptr<platform::AdUnit>& unit, const char* what) {
    ads::Guarded(what, [&] {
        // A load asked for before the unit exists does nothing.
        if (unit) unit->load({AdsInitilizer::PersonlizedAds ? "0" : "1"});
    });
}

// The count is a reference to the format's own counter, so rewarded videos and interstitials
// lengthen their waits separately.
void IntiizeLovin_CB::loadFailed(int& failures, Load load) {
    failures = ads::NextFailureCount(failures);
    startRoutine(RetryAfter(ads::RetryWaitSeconds(failures), load));
}

// The retry runs the same load method as a first attempt. If it fails too, the service's callback
// comes back to loadFailed, which schedules the next one, so the chain goes on until a load
// succeeds.
eng::Routine IntiizeLovin_CB::RetryAfter(double seconds, Load load) {
    co_await ads::WaitRealLong(seconds);
    (this->*load)();
}

void IntiizeLovin_CB::InitializeRewardedAds() {
    makeUnit(rewarded_, AdFormat::Rewarded, AssignAdIds_CB::Current().LovinRewarded, "InitializeRewardedAds");
}

void IntiizeLovin_CB::LoadRewardedAd() { loadUnit(rewarded_, "LoadRewardedAd"); }

bool IntiizeLovin_CB::HasRewardedAd() const { return rewarded_ && rewarded_->isLoaded(); }

// Without a loaded video this only logs: no callback follows and EndRequest is not called, so the
// caller has to ask HasRewardedAd first.
void IntiizeLovin_CB::ShowRewardedAd(eng::Object*) {
    ads::Guarded("IntiizeLovin_CB.ShowRewardedAd", [&] {
        if (HasRewardedAd())
            rewarded_->show();
        else
            eng::Log::line("Ad not ready");
    });
}

void IntiizeLovin_CB::OnRewardedAdLoadedEvent() {
    eng::Log::line("Rewarded ad loaded");
    // Ends the run of failures, so a later failure counts from zero again.
    rewardedRetryAttempt = 0;
    adEvent(Action::Loaded);
}

void IntiizeLovin_CB::OnRewardedAdFailedEvent(const std::string& error) {
    eng::Log::line("Rewarded ad failed to load with error code: " + error);
    loadFailed(rewardedRetryAttempt, &IntiizeLovin_CB::LoadRewardedAd);
}

void IntiizeLovin_CB::OnRewardedAdDisplayedEvent() {
    // The same unit is asked for its next video while this one is on screen;
    // OnRewardedAdDismissedEvent asks once more.
    LoadRewardedAd();
    eng::Log::line("Rewarded ad displayed");
    adEvent(Action::Show);
}

void IntiizeLovin_CB::OnRewardedAdClickedEvent() {
    eng::Log::line("Rewarded ad clicked " + AssignAdIds_CB::Current().LovinRewarded);
    adEvent(Action::Clicked);
}

void IntiizeLovin_CB::OnRewardedAdFailedToDisplayEvent(const std::string& error) {
    eng::Log::line("Rewarded ad failed to display with error code: " + error);
    LoadRewardedAd();
    adEvent(Action::FailedShow);
    // No failure message on this path; the request is over all the same.
    WatchRewardedVideoAd_CB::EndRequest();
}

// Reports the success but leaves the request open; it ends when the video is dismissed.
void IntiizeLovin_CB::OnRewardedAdReceivedRewardEvent() {
    eng::Log::line("Rewarded ad received reward");
    WatchRewardedVideoAd_CB::SendVideoWatches();
    adEvent(Action::RewardReceived);
}

void IntiizeLovin_CB::OnRewardedAdDismissedEvent() {
    eng::Log::line("Rewarded ad dismissed");
    LoadRewardedAd();
    WatchRewardedVideoAd_CB::EndRequest();
}

// --- Interstitials (loaded and asked about, never shown) ------------------------------------

void IntiizeLovin_CB::InitializeInterstitialAds() {
    makeUnit(interstitial_, AdFormat::Interstitial, AssignAdIds_CB::Current().LovinInter, "InitializeInterstitialAds");
}

void IntiizeLovin_CB::LoadInterstitialAd() { loadUnit(interstitial_, "LoadInterstitialAd"); }

// A pure query: unlike its counterpart in IntitializeAdmobAds_CB, it never starts a load, which is
// left to the callbacks and the retries.
bool IntiizeLovin_CB::HasInterstitalAd() const { return interstitial_ && interstitial_->isLoaded(); }

void IntiizeLovin_CB::OnInterstitialLoadedEvent() {
    eng::Log::line("Interstitial loaded");
    interstitialRetryAttempt = 0;
    adEvent(Action::Loaded, Type::Interstitial);
}

void IntiizeLovin_CB::OnInterstitialFailedEvent(const std::string& error) {
    eng::Log::line(AssignAdIds_CB::Current().LovinInter + "InterstitialAdUnitId");
    eng::Log::line("Interstitial failed to load with error code: " + error);
    loadFailed(interstitialRetryAttempt, &IntiizeLovin_CB::LoadInterstitialAd);
}

FS_OPS_LIST(IntiizeLovin_CB, FS_INTIIZELOVIN_CB_OPS)
