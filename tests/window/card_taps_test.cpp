// The progress drawn over the event cards (a medal, the plate of scores, the "NEW" mark) takes
// no tap of its own: a real click on any of them opens the card's event.
#include <gtest/gtest.h>

#include "tests/window/WindowGame.h"

namespace {

constexpr const char* kScript = R"(set int privacy 1
set int HighSchoolDressLevelPlayed 2
set int HighSchoolDressScore 9
load SelectionFreeMode
wait 1.2
dump medal.json
play 2
expect scene HighSchoolDressEvent
load SelectionFreeMode
wait 1.2
dump plate.json
play 2
expect scene HighSchoolDressEvent
load SelectionMultiEvents
wait 1.2
dump new.json
play 2
expect scene Multi-HighSchoolCasualEvent
)";

TEST(WindowTaps, ProgressOverAnEventCardOpensItsEvent) {
    wt::WindowGame game;
    ASSERT_TRUE(game.start(kScript));
    for (auto [dump, object] : {std::pair{"medal.json", "Medal_HighSchoolDressEvent"},
                                std::pair{"plate.json", "BestScore_HighSchoolDressEvent"},
                                std::pair{"new.json", "New_Multi-HighSchoolCasualEvent"}}) {
        auto tree = game.waitForDump(dump);
        auto spot = game.centre(tree, object);
        ASSERT_TRUE(spot) << object;
        game.click(*spot);
    }
    EXPECT_TRUE(game.finish());
}

}  // namespace
