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
        EXPECT_TRUE(visible(d.MainGrid));
        EXPECT_FALSE(visible(d.DescriptionPanel));
        // The challenge scene has no wardrobe file of its own and says so once.
        for (auto& l : eng::Log::lines())
            if (l != "wardrobe: no readable data for DressUpChallengeMode") ADD_FAILURE() << l;
        eng::Log::clear();
    }
}

}  // namespace
