#pragma once
// The quick share: a fresh picture of the screen into the cache folder as "shared img.png",
// shared with a fixed subject and text.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include "engine/ui/Text.h"

// Also the test panel of the advertising kit: a video button with RewardInteger 0 adds 300 to
// "Score" here and shows the new value in RewardedText.
class TestAdCalls : public eng::Behaviour {
    FS_BEHAVIOUR(TestAdCalls)
public:
    static constexpr int kReward = 300;
    eng::Text* RewardedText = nullptr;
    void AddReward();

    // Hidden while the picture is taken (the capture panel and its controls), so the picture
    // shows the look.
    std::vector<eng::Object*> ToHide;

    static constexpr const char* kFileName = "shared img.png";
    static constexpr const char* kSubject = "Subject goes here";
    static constexpr const char* kText = "Check My Progress";

    void TakeScreenShotAndShare();

    void remapRefs(const eng::RefMap& m) override {
        m(ToHide);
        m(RewardedText);
    }

private:
    eng::Routine TakeScreenshotAndShare();
    void showControls(bool on);
};
