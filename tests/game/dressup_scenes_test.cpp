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
        for (auto& l : eng::Log::lines()) ADD_FAILURE() << l;
        eng::Log::clear();
    }
}

}  // namespace
