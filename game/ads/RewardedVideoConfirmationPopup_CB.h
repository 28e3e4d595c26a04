#pragma once
#include "engine/core/Component.h"

class WatchRewardedVideoAd_CB;

// "Watch a video?": hidden when its scene starts; its watch button asks for the video.
class RewardedVideoConfirmationPopup_CB : public eng::Behaviour {
    FS_BEHAVIOUR(RewardedVideoConfirmationPopup_CB)
public:
    WatchRewardedVideoAd_CB* watchVideoScript = nullptr;
    void ShowRewardedAd();

protected:
    void start() override;
};
