/*
 * Picks a service for one rewarded video at a time and reports the outcome to the object that
 * asked. TakeCaller opens a request, CallRewardedAd marks it in flight and has the connection
 * checked, and InternetResponce uses the answer to choose between two routes.
 * CallRewardedAdPerLovin tries the mediation first and the secondary service next; AdmobAd tries
 * the secondary service alone. The request state is static, so it outlives the component, and
 * EndRequest must be reached before another caller is accepted.
 */
#include "game/ads/WatchRewardedVideoAd_CB.h"

#include "engine/core/Log.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/ads/CheckInternetConnectivity_CB.h"
#include "game/ads/EventReporting.h"
#include "game/ads/IntiizeLovin_CB.h"
#include "game/ads/IntitializeAdmobAds_CB.h"
#include "platform/RemoteSettings.h"
#include "platform/Toast.h"

namespace {
using Type = EventReporting::AdType;

bool networkReported() { return platform::Network::current().reachable(); }
bool mediationReady() {
    IntiizeLovin_CB* mediation = IntiizeLovin_CB::live();
    return mediation && mediation->HasRewardedAd();
}
bool secondaryReady() {
    IntitializeAdmobAds_CB* secondary = IntitializeAdmobAds_CB::live();
    return secondary && secondary->HasRewardedAvaiable();
}
}  // namespace

WatchRewardedVideoAd_CB::Request WatchRewardedVideoAd_CB::request_;
std::uint64_t WatchRewardedVideoAd_CB::nextId_ = 1;

void WatchRewardedVideoAd_CB::awake() {
    // The first chooser to wake stays the one in use; a later one changes neither pointer.
    if (!instance) {
        instance = this;
        live_ = this;
    }
}

void WatchRewardedVideoAd_CB::onDestroy() {
    if (instance == this) instance = nullptr;
}

// --- Requests -----------------------------------------------------------------------------

bool WatchRewardedVideoAd_CB::TakeCaller(eng::Object* caller) {
    if (request_.inFlight) return false;
    callBackObject = caller;
    // A fresh id with both flags cleared, so a reward given for the previous request no longer
    // counts.
    request_ = {nextId_++, false, false};
    return true;
}

void WatchRewardedVideoAd_CB::SendVideoWatches() {
    // One reward per request, whatever the services report.
    if (request_.rewarded) return;
    // Set before the message goes out, so a failure reported from then on is recognised as
    // following a reward.
    request_.rewarded = true;
    if (auto* o = callBackObject.get()) o->sendMessage("VideoWatches");
}

void WatchRewardedVideoAd_CB::SendVideoFailed() {
    if (auto* o = callBackObject.get()) o->sendMessage("RewardedVideoFailed");
}

// Leaves `rewarded` as it is: a failure report arriving after the close must still find that the
// reward was given.
void WatchRewardedVideoAd_CB::EndRequest() { request_.inFlight = false; }

void WatchRewardedVideoAd_CB::ResetForTests() {
    callBackObject.reset();
    request_ = {};
}

// The shared ending for a request without a video. The request is released last, so TakeCaller
// refuses new callers until the failure message has been sent.
void WatchRewardedVideoAd_CB::NoVideo(const char* toast) {
    SendVideoFailed();
    platform::Toast::show(toast, platform::ToastLength::Long);
    EndRequest();
}

// --- Choosing the service ----------------------------------------------------------------

void WatchRewardedVideoAd_CB::CallRewardedAd() {
    ads::Guarded("CallRewardedAd", [&] {
        request_.inFlight = true;
        if (AssignAdIds_CB::Current().TestingInEditor) {
            CallRewardedAdPerLovin();
        } else if (networkReported()) {
            auto* check = CheckInternetConnectivity_CB::live();
            if (!check) throw std::runtime_error("no network check");
            // The answer may come after this chooser is destroyed, hence the handle instead of a
            // bare `this`. EndRequest is static, so the request is released even then and later
            // presses are not blocked.
            check->CheckInternetConnection([self = eng::Handle<WatchRewardedVideoAd_CB>(this)](bool ok, std::shared_ptr<platform::Ping> p) {
                if (!self) {
                    EndRequest();
                    return;
                }
                self->InternetResponce(ok, std::move(p));
            });
        } else {
            NoVideo("Sorry,No Internet Connection");
        }
    });
}

void WatchRewardedVideoAd_CB::InternetResponce(bool resp, std::shared_ptr<platform::Ping> p) {
    ads::Guarded("InternetResponce", [&] {
        if (!resp) {
            AdmobAd();
            return;
        }
        bool familyWithoutAds = AssignAdIds_CB::Current().IsForFamily && !platform::RemoteSettings::GetBool("showAds", false);
        // A missing ping counts as slow. With kSlowPingMs at 120, a ping of 119 ms takes the
        // mediation route and 120 ms the secondary one.
        if (familyWithoutAds || !p || p->time() >= kSlowPingMs)
            AdmobAd();
        else
            CallRewardedAdPerLovin();
        EventReporting::ReportAdEvent(EventReporting::AdAction::Request, Type::RewardedVideo, "null", "null");
    });
}

void WatchRewardedVideoAd_CB::CallAdWithPing(int pingTime) {
    if (pingTime >= kSlowPingMs)
        AdmobAd();
    else
        CallRewardedAdPerLovin();
}

void WatchRewardedVideoAd_CB::CallRewardedAdPerLovin() {
    ads::Guarded("CallRewardedAdPerLovin", [&] {
        // Tested again because the editor testing path and a call by name arrive here without a
        // connection check.
        if (!networkReported()) {
            NoVideo("Sorry,No Internet Connection");
            return;
        }
        EventReporting::MaxOrAdmob(Type::RewardedVideo, "MaxRewardedRequested");
        if (mediationReady()) {
            EventReporting::MaxOrAdmob(Type::RewardedVideo, "MaxRewardedShow");
            IntiizeLovin_CB::live()->ShowRewardedAd(nullptr);
        } else if (secondaryReady()) {
            EventReporting::MaxOrAdmob(Type::RewardedVideo, "AdmobRewardedShow");
            IntitializeAdmobAds_CB::live()->ShowRewardedAd();
        } else {
            EventReporting::MaxOrAdmob(Type::RewardedVideo, "MaxRewardedFailed");
            NoVideo("Sorry,No Video Available");
        }
    });
}

// Never falls back to the mediation, since slow connections and family builds without ads are sent
// here to avoid it.
void WatchRewardedVideoAd_CB::AdmobAd() {
    ads::Guarded("AdmobAd", [&] {
        if (secondaryReady()) {
            EventReporting::MaxOrAdmob(Type::RewardedVideo, "AdmobRewardedShow");
            IntitializeAdmobAds_CB::live()->ShowRewardedAd();
        } else {
            EventReporting::MaxOrAdmob(Type::RewardedVideo, "AdmobRewardedFailed");
            NoVideo("Sorry,No Video Available");
        }
    });
}

FS_OPS_LIST(WatchRewardedVideoAd_CB, FS_WATCHREWARDEDVIDEOAD_CB_OPS)
