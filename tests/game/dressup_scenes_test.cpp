#include <set>
#include <string>

#include "game/state/Keys.h"
#include "tests/game/dressup_fixture.h"

namespace {

TEST_F(DressUpTest, EveryDressUpSceneOpensAndRunsWithoutComplaint) {
    std::vector<std::string> scenes = {"DressUpChallengeMode"};
    for (auto& e : keys::kEvents) scenes.push_back(e.scene);
    for (auto& s : scenes) {
        SCOPED_TRACE(s);
        DressUp& d = open(s);
        game.wait(3);
        EXPECT_TRUE(visible(d.flowRoom().MainGrid));
        EXPECT_FALSE(visible(d.flowRoom().DescriptionPanel));
        // The challenge scene has no wardrobe file of its own and says so once. The ad services
        // load in real time and report it in their own words when a slow run (the sanitizers)
        // gives them the time: those lines are news, not complaints.
        static const std::set<std::string> adNews = {
            "MAX SDK Initialized", "HandleAdLoaded event received", "HandleRewardBasedVideoLoaded event received",
            "Interstitial loaded", "Ads : Loaded Interstitial null null", "Rewarded ad loaded",
            "Ads : Loaded RewardedVideo null null"};
        for (auto& l : eng::Log::lines())
            if (l != "wardrobe: no readable data for DressUpChallengeMode" && !adNews.count(l)) ADD_FAILURE() << l;
        eng::Log::clear();
    }
}

}  // namespace
