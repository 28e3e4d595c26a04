// What the game says agrees with what it shows and does: a goal's description with the figures
// of its row.
#include <gtest/gtest.h>

#include "content/kit/Data.h"
#include "engine/automation/TestDriver.h"
#include "game/progression/Achievement.h"

namespace {

TEST(TrueWords, EveryGoalsDescriptionNamesTheTargetItsRowShows) {
    eng::test::HeadlessGame game;
    const auto goals = achievements::ParseCatalogue(ui::data("achievements.json"));
    ASSERT_FALSE(goals.empty());
    for (const Achievement& a : goals) {
        const std::string target = achievements::FormatAmount(a.TargetProgress);
        EXPECT_NE(a.Description.find(target), std::string::npos)
            << a.Key << ": \"" << a.Description << "\" beside \"0 / " << target << "\"";
    }
}

}  // namespace
