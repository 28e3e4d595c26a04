#pragma once
// The quick share: a fresh picture of the screen into the cache folder as "shared img.png",
// shared with a fixed subject and text.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ads/TestRewardPanel.h"

// TestAdCalls' own operation by name: declared in the class, registered in its .cpp with the
// test panel's.
#define FS_TESTADCALLS_OPS(OP, INT, TEXT) OP(TakeScreenShotAndShare)

// Also the test panel of the advertising kit (AddReward, RewardedText).
class TestAdCalls : public ads::TestRewardPanel {
    FS_BEHAVIOUR(TestAdCalls)
public:
    // Hidden while the picture is taken (the capture panel and its controls), so the picture
    // shows the look.
    std::vector<eng::Object*> ToHide;

    static constexpr const char* kFileName = "shared img.png";
    static constexpr const char* kSubject = "Subject goes here";
    static constexpr const char* kText = "Check My Progress";

    FS_DECLARE_OPS(FS_TESTADCALLS_OPS)

    void remapRefs(const eng::RefMap& m) override {
        m(ToHide);
        m(RewardedText);
    }

private:
    eng::Routine TakeScreenshotAndShare();
    void showControls(bool on);
};
