#pragma once
#include "engine/core/Component.h"

class WatchRewardedVideoAd_CB;

// RewardedVideoConfirmationPopup_CB's operations by name: declared in the class, registered in its .cpp.
#define FS_REWARDEDVIDEOCONFIRMATIONPOPUP_CB_OPS(OP, INT, TEXT) \
    OP(ShowRewardedAd)

// "Watch a video?": hidden when its scene starts; its watch button asks for the video.
class RewardedVideoConfirmationPopup_CB : public eng::Behaviour {
    FS_BEHAVIOUR(RewardedVideoConfirmationPopup_CB)
public:
    WatchRewardedVideoAd_CB* watchVideoScript = nullptr;
    FS_DECLARE_OPS(FS_REWARDEDVIDEOCONFIRMATIONPOPUP_CB_OPS)

protected:
    void start() override;
};
