#pragma once
// A match scene under the test driver: opened, its task panel closed with the start button once
// the search has settled, and helpers to dress, hand in and read the verdict.
#include <string>
#include <vector>

#include "game/multiplayer/MultiDescriptionPanel.h"
#include "game/state/Keys.h"
#include "tests/game/dressup_fixture.h"

class MultiTest : public DressUpTest {
protected:
    // The search settles 0.9 s after the versus panel's entrance (1.5 s) ends.
    static constexpr double kSearchDone = 2.6;

    DressUp& openMatch(const std::string& scene) {
        int eventNo = 1;
        for (int i = 0; i < 8; ++i)
            if (scene == keys::kEvents[i].multiScene) eventNo = i + 1;
        return open(scene, eventNo);
    }
    // Opened, searched, started: the clocks run from the end of the returned call.
    DressUp& startMatch(const std::string& scene) {
        DressUp& d = openMatch(scene);
        game.wait(kSearchDone);
        EXPECT_TRUE(tap("Startbtn"));
        // The card shrinks, then the clocks start: return on the frame they did.
        for (int i = 0; i < 120 && (d.flowRoom().TimeStart || visible(d.flowRoom().DescriptionPanel)); ++i)
            game.frames(1);
        EXPECT_FALSE(visible(d.flowRoom().DescriptionPanel));
        return d;
    }
    // Calls each wardrobe operation in turn ("DressChange 1").
    void dress(DressUp& d, const std::vector<std::string>& ops) {
        for (const std::string& op : ops) {
            auto space = op.find(' ');
            std::string name = op.substr(0, space);
            eng::OpArg arg;
            if (space != std::string::npos) arg = std::stoi(op.substr(space + 1));
            EXPECT_TRUE(eng::OpRegistry::invoke(d, name, arg)) << op;
        }
    }
    // Runs frames until the time-up panel opens; false if it does not within `limit` seconds.
    bool waitForTimeUp(DressUp& d, double limit = 130) {
        for (long long i = 0; i < (long long)(limit * 60) && !visible(d.matchClock().TimesUpPanel); ++i) game.frames(1);
        return visible(d.matchClock().TimesUpPanel);
    }
    std::string clock() const { return game.text("TimerObj/Min") + ":" + game.text("TimerObj/sec"); }
};
