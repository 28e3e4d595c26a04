#pragma once
// The advertising kit's test panel: a video button with RewardInteger 0 adds kReward to
// "Score" on the first such panel in the scene and shows the new value in RewardedText.
// Whatever behaviour shows the test reward derives from this, so the kit finds it without
// knowing who it is.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// The test panel's operation by name, registered by the behaviour that derives from it.
#define FS_TESTREWARDPANEL_OPS(OP, INT, TEXT) OP(AddReward)

namespace ads {

class TestRewardPanel : public eng::Behaviour {
public:
    static constexpr int kReward = 300;
    eng::Text* RewardedText = nullptr;
    FS_DECLARE_OPS(FS_TESTREWARDPANEL_OPS)
};

}  // namespace ads
