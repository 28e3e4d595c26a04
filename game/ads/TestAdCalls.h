#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// The test panel of the advertising kit: a video button with RewardInteger 0 adds 300 to
// "Score" here and shows the new value.
class TestAdCalls : public eng::Behaviour {
    FS_BEHAVIOUR(TestAdCalls)
public:
    static constexpr int kReward = 300;
    eng::Text* RewardedText = nullptr;
    void AddReward();
    void remapRefs(const eng::RefMap& m) override { m(RewardedText); }
};
