/*
 * Turns a button press into a rewarded-video request and pays out when the answer comes back.
 * CallRewardedVideo registers this object with WatchRewardedVideoAd_CB as the caller, then opens
 * the confirmation popup or goes straight to the chooser. The outcome returns later as a named
 * message: VideoWatches runs the success listeners and pays through Grant, and RewardedVideoFailed
 * runs the failure listeners.
 */
#include "game/ads/RewardVideoAdCaller_CB.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Prefs.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsGuard.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/ads/TestRewardPanel.h"
#include "game/ads/WatchRewardedVideoAd_CB.h"
#include "game/dressup/DressUp.h"
#include "game/state/Coins.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"
#include "platform/Network.h"
#include "platform/Toast.h"

using eng::Prefs;

namespace {
void playCoinsParticle() {
    if (eng::Object* o = eng::Object::find("CoinsParticle"))
        if (auto* p = o->get<eng::ParticleSystem>()) p->play();
}
}  // namespace

void RewardVideoAdCaller_CB::CallRewardedVideo() {
    ads::Guarded("CallRewardedVideo", [&] {
        if (!platform::Network::current().reachable()) {
            platform::Toast::show("No, Network Available", platform::ToastLength::Long);
            OnWatchVideoFailed.Invoke();
            return;
        }
        // A second press while a video is being found or shown changes nothing.
        if (!WatchRewardedVideoAd_CB::TakeCaller(gameObject())) return;
        // The caller is registered before the popup opens because the popup's own button only
        // calls the chooser and names no caller. TakeCaller does not mark the request in flight,
        // so a popup closed unanswered leaves nothing to release.
        if (showPopup && confirmationPopup) {
            confirmationPopup->setActive(true);
            return;
        }
        if (!WatchRewardedVideoAd_CB::live()) throw std::runtime_error("no rewarded-video chooser");
        WatchRewardedVideoAd_CB::live()->CallRewardedAd();
    });
}

void RewardVideoAdCaller_CB::VideoWatches() {
    ads::Guarded("VideoWatches", [&] {
        // The wired listeners run before the payout, so they still see the old coin balance.
        OnWatchVideoSuccess.Invoke();
        Grant();
    });
    if (showPopup && confirmationPopup) confirmationPopup->setActive(false);
}

void RewardVideoAdCaller_CB::Grant() {
    switch (RewardInteger) {
        case TestReward:
            if (auto* t = eng::Object::findObjectOfType<ads::TestRewardPanel>())
                t->AddReward();
            else
                eng::Log::line("Rewarded object is null");
            break;
        // The payout also closes the "not enough coins" panel, since its offer has been taken up.
        case HundredCoins:
            coins::add(kVideoCoins);
            playCoinsParticle();
            AssignAdIds_CB::SendAnalytics("Rewarded Video", "Coins", "DressUp");
            if (NeedcoinsPanel) NeedcoinsPanel->setActive(false);
            if (CoinSound) CoinSound->play();
            break;
        case DoubleCoins: {
            // Disabled before paying, so the same payout cannot be doubled by another press.
            if (auto* b = obj().get<eng::Button>()) b->interactable = false;
            if (auto* img = obj().get<eng::Image>()) img->color = {150, 150, 150, 255};  // used up
            // The doubled amount comes on top of what was already paid: a Scoring of 250 adds 500
            // here.
            int twice = 2 * GameManager::Instance().Scoring;
            coins::add(twice);
            AssignAdIds_CB::SendAnalytics("Rewarded Video", "2xCoins", "DressUp");
            if (txt) txt->text = std::to_string(twice);
            playCoinsParticle();
            if (CoinSound) CoinSound->play();
            // Outside scenes with "Multi" in their name, the bonus also counts towards the stored
            // EarnedCoins total.
            if (eng::Engine::get().scenes.activeName().find("Multi") == std::string::npos)
                Prefs::setInt(keys::EarnedCoins, Prefs::getInt(keys::EarnedCoins) + twice);
            break;
        }
        case ExtraTime:
            if (!DressUp::live()) throw std::runtime_error("no dress-up scene for the extra time");
            DressUp::live()->GetTimeByVideo();
            break;
        default:
            break;
    }
}

void RewardVideoAdCaller_CB::RewardedVideoFailed() {
    ads::Guarded("RewardedVideoFailed", [&] {
        // The secondary service reports its close as a failure, after the reward.
        if (WatchRewardedVideoAd_CB::RequestWasRewarded()) return;
        OnWatchVideoFailed.Invoke();
    });
}

// VideoWatches and RewardedVideoFailed must keep the exact spelling that WatchRewardedVideoAd_CB
// sends.
FS_OPS_LIST(RewardVideoAdCaller_CB, FS_REWARDVIDEOADCALLER_CB_OPS)

void RewardVideoAdCaller_CB::CallRewardedVideoLovin() { CallRewardedVideo(); }
