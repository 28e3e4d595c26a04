#pragma once
#include "engine/core/Component.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/ads/SceneEvent.h"

// RewardVideoAdCaller_CB's operations by name: declared in the class, registered in its .cpp.
#define FS_REWARDVIDEOADCALLER_CB_OPS(OP, INT, TEXT) \
    OP(CallRewardedVideo) OP(CallRewardedVideoLovin) \
    /* The named messages. */ \
    OP(VideoWatches) OP(RewardedVideoFailed)

// A rewarded-video button: asks for a video and grants `RewardInteger`'s reward when the
// video was watched.
//   0  the test panel's reward (300 to "Score")  3  double coins of the last payout
//   1  nothing but OnWatchVideoSuccess           4  20 more seconds on the time-up panel
//   2  100 coins                                 other: nothing but OnWatchVideoSuccess
class RewardVideoAdCaller_CB : public eng::Behaviour {
    FS_BEHAVIOUR(RewardVideoAdCaller_CB)
public:
    enum Reward { TestReward = 0, Nothing = 1, HundredCoins = 2, DoubleCoins = 3, ExtraTime = 4 };
    static constexpr int kVideoCoins = 100;  // what HundredCoins pays

    bool showPopup = false;
    eng::Object* confirmationPopup = nullptr;
    int RewardInteger = Nothing;
    ads::SceneEvent OnWatchVideoSuccess;
    ads::SceneEvent OnWatchVideoFailed;
    eng::Text* txt = nullptr;
    eng::AudioSource* CoinSound = nullptr;
    eng::Object* NeedcoinsPanel = nullptr;

    FS_DECLARE_OPS(FS_REWARDVIDEOADCALLER_CB_OPS)

    void remapRefs(const eng::RefMap& m) override {
        m(confirmationPopup);
        m(txt);
        m(CoinSound);
        m(NeedcoinsPanel);
        OnWatchVideoSuccess.remap(m);
        OnWatchVideoFailed.remap(m);
    }

private:
    void Grant();
};
