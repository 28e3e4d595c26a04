#include <set>
#include <string>

#include "game/capture/DressUpPhoto.h"
#include "game/capture/GeneralScript.h"
#include "game/multiplayer/MultiDescriptionPanel.h"
#include "game/stage/EmojieHandler.h"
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

// What other behaviours reach a dress-up scene's controllers through reads them while the scene
// runs and nullptr once it has been left, never the controllers of a scene gone.
TEST_F(DressUpTest, EveryWayIntoAMatchSceneReadsNothingOnceTheSceneIsLeft) {
    struct Way {
        const char* name;
        const void* (*read)();
    };
    const Way ways[] = {
        {"DressUp::live", [] { return static_cast<const void*>(DressUp::live()); }},
        {"MatchRoom::live", [] { return static_cast<const void*>(MatchRoom::live()); }},
        {"MatchRoom::liveHost", [] { return static_cast<const void*>(MatchRoom::liveHost()); }},
        {"EmojieHandler::live", [] { return static_cast<const void*>(EmojieHandler::live()); }},
        {"MultiDescriptionPanel::live", [] { return static_cast<const void*>(MultiDescriptionPanel::live()); }},
        {"DressUpPhoto::live", [] { return static_cast<const void*>(DressUpPhoto::live()); }},
        {"GeneralScript::live", [] { return static_cast<const void*>(GeneralScript::live()); }},
    };
    DressUp& d = open(keys::kEvents[0].multiScene);
    game.wait(1);
    EXPECT_EQ(MatchRoom::live(), &d.matchRoom());
    EXPECT_EQ(MatchRoom::liveHost(), &d);
    for (const Way& w : ways) EXPECT_NE(w.read(), nullptr) << w.name;
    ASSERT_TRUE(game.load("MainMenu"));
    game.frames(2);
    for (const Way& w : ways) EXPECT_EQ(w.read(), nullptr) << w.name;
}

}  // namespace
