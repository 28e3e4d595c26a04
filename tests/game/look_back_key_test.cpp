// One press of the back key on every screen and pop-up: what it closes or where it leads.
// The main menu (exit pop-up) and the mode selection (no reaction) keep their fixed behaviour.
#include <gtest/gtest.h>

#include <functional>

#include "engine/automation/TestDriver.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/scenes/BackKey.h"
#include "game/state/GameManager.h"

namespace {

using eng::test::HeadlessGame;

// One press and its expected result. Either expectation may be nullptr, in which case only the
// scene is checked.
struct BackCase {
    const char* scene;
    const char* showing;  // a pop-up shown before the press, or nullptr
    const char* thenScene;
    const char* thenShown;   // active after the press, or nullptr
    const char* thenHidden;  // inactive after the press, or nullptr
};

// Forces a pop-up open by name instead of playing up to the point where it would appear. The
// assertion returns from this helper only, so after a wrong name the calling test still goes on to
// its key press. The one frame lets the game run once with the pop-up active.
void Show(HeadlessGame& game, const char* name) {
    eng::Object* o = HeadlessGame::anyObject(name);
    ASSERT_NE(o, nullptr) << name;
    o->setActive(true);
    game.frames(1);
}

TEST(BackKey, OnePressOnEachMenuScreenAndPopUp) {
    const BackCase cases[] = {
        {"MainMenu", nullptr, "MainMenu", "ExitPopup", nullptr},
        {"MainMenu", "ExitPopup", "MainMenu", "ExitPopup", nullptr},          // again: nothing changes
        {"MainMenu", "PrivacyPopup", "MainMenu", "ExitPopup", nullptr},       // the exit pop-up, as ever
        // No reaction, the privacy question a new player meets first included.
        {"MainSelection", nullptr, "MainSelection", "PPPanel", nullptr},
        {"MainSelection", "DailyRewardWindow", "MainSelection", "DailyRewardWindow", nullptr},
        {"MainSelection", "SettingPanel", "MainSelection", "SettingPanel", nullptr},
        {"MainSelection", "PictureChooser", "MainSelection", "PictureChooser", nullptr},
        {"SelectionFreeMode", nullptr, "MainSelection", nullptr, nullptr},
        {"SelectionFreeMode", "RatePopup", "SelectionFreeMode", nullptr, "RatePopup"},
        {"SelectionFreeMode", "congoUnlockPanel", "SelectionFreeMode", nullptr, "congoUnlockPanel"},
        {"SelectionMultiEvents", nullptr, "MainSelection", nullptr, nullptr},
        {"SelectionMultiEvents", "RatePopup", "SelectionMultiEvents", nullptr, "RatePopup"},
        {"SelectionScene", nullptr, "MainSelection", nullptr, nullptr},
        {"Loading", nullptr, "Loading", nullptr, nullptr},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " / " + (c.showing ? c.showing : "-"));
        HeadlessGame game;
        // GameManager is reached through a shared instance, so the target scene is set explicitly
        // before each load instead of relying on what an earlier case left there.
        GameManager::Instance().ScenetoLoad = "MainMenu";
        ASSERT_TRUE(game.load(c.scene));
        game.wait(1.2);
        if (c.showing) Show(game, c.showing);
        ASSERT_TRUE(game.key("back"));
        // Long enough for a scene change the press started to have happened.
        game.wait(0.5);
        // Also checked for rows that expect no reaction, where the scene must still be the one
        // that was loaded.
        EXPECT_TRUE(game.expectScene(c.thenScene));
        if (c.thenShown) {
            EXPECT_TRUE(game.expectActive(c.thenShown, true));
        }
        if (c.thenHidden) {
            EXPECT_TRUE(game.expectActive(c.thenHidden, false));
        }
        // Applies only to rows that close a pop-up and stay in their scene, namely the two rating
        // pop-ups and the unlock panel. Wrapping one name in std::string compares the text; two
        // bare pointers would compare addresses.
        if (c.showing && c.thenHidden && std::string(c.thenScene) == c.scene) {
            // Closing the pop-up was the whole press: a second one goes back.
            ASSERT_TRUE(game.key("back"));
            game.frames(1);
            EXPECT_TRUE(game.expectScene("MainSelection"));
        }
    }
}

// Dimmed means an alpha of 90 instead of 255. The steps walk through three positions: left end,
// middle, right end.
TEST(EventLists, TheArrowAtAnEndOfTheListIsDimmedYetStillClicks) {
    HeadlessGame game;
    ASSERT_TRUE(game.load("SelectionFreeMode"));
    game.wait(1.2);
    auto alpha = [&](const char* name) { return int(game.object(name)->get<eng::Image>()->color.a); };
    struct Step {
        // nullptr checks the starting state without a tap.
        const char* press;
        // The third press on the right arrow changes nothing, and the single left press after it
        // already brightens both arrows. This shows that a press at the end is not counted: a
        // position that had run one step too far would need two presses to come back to the
        // middle.
        int leftAlpha, rightAlpha;
    } steps[] = {{nullptr, 90, 255}, {"RightClick", 255, 255}, {"RightClick", 255, 90},
                 {"RightClick", 255, 90}, {"LeftClick", 255, 255}, {"LeftClick", 90, 255}};
    for (const Step& s : steps) {
        if (s.press) {
            ASSERT_TRUE(game.tap(s.press));
        }
        game.wait(0.2);
        EXPECT_EQ(alpha("LeftClick"), s.leftAlpha) << (s.press ? s.press : "start");
        EXPECT_EQ(alpha("RightClick"), s.rightAlpha) << (s.press ? s.press : "start");
    }
}


// The dress-up scenes: each case brings a screen or pop-up up, then one back press.
struct DressUpBack {
    // Only a label for the failure message; it plays no part in the checks.
    const char* what;
    const char* scene;
    // Receives the loaded game and brings it to the state in which the key is pressed, by waiting,
    // tapping or showing a panel directly.
    std::function<void(HeadlessGame&)> bringUp;
    const char* thenShown;
    const char* thenHidden;
};

// Three seconds is enough for the task card to give way to dressing; the "task card" case waits
// only 0.5 seconds and still finds the card open.
void Dressing(HeadlessGame& g) { g.wait(3); }
// The pause after the tap lets the screen settle before the next one. As in Show, a failed tap
// ends this helper only, not the calling test.
void Tap(HeadlessGame& g, const char* name) {
    ASSERT_TRUE(g.tap(name)) << name;
    g.wait(0.6);
}

TEST(BackKey, OnePressOnEachDressUpScreenAndPopUp) {
    // Several of the lambdas chain their steps with the comma operator, which runs them strictly
    // from left to right. The failure panel case hands in without choosing any clothes, which is
    // enough to fail. The two versus panel cases differ only in their wait: at 0.5 seconds the key
    // leaves the panel open, at 3 seconds it closes it.
    const DressUpBack cases[] = {
        {"task card", "HighSchoolDressEvent", [](HeadlessGame& g) { g.wait(0.5); }, nullptr, "DescriptionPanel"},
        {"dressing", "HighSchoolDressEvent", Dressing, "HomeExitPanel", nullptr},
        {"leave pop-up", "HighSchoolDressEvent",
         [](HeadlessGame& g) { Dressing(g), Show(g, "HomeExitPanel"); }, "MainGrid", "HomeExitPanel"},
        {"judges' tips", "HighSchoolDressEvent",
         [](HeadlessGame& g) { Dressing(g), Show(g, "SimpleDescription"); },
         nullptr, "SimpleDescription"},
        {"full look", "PromNightEvent", [](HeadlessGame& g) { Dressing(g), Tap(g, "OkBtnClickCameraOn"); }, "MainGrid",
         "SemiFinalGrid"},
        {"failure panel", "HighSchoolDressEvent",
         [](HeadlessGame& g) { Dressing(g), Tap(g, "OkBtnClickCameraOn"), Tap(g, "DoneBtn"), g.wait(2.5); }, nullptr,
         "FailedPanel"},
        {"result", "PromNightEvent",
         [](HeadlessGame& g) {
             // The prom rule already gives a dress alone a medium verdict, so a single garment is
             // enough to reach the result instead of the failure panel.
             Dressing(g);
             for (const char* t : {"DressChange 5", "OkBtnClickCameraOn", "DoneBtn"}) Tap(g, t);
             g.wait(2.5);
         },
         "HomeExitPanel", nullptr},
        {"versus panel, searching", "Multi-CollegeEvent", [](HeadlessGame& g) { g.wait(0.5); }, "DescriptionPanel",
         nullptr},
        {"versus panel, rival found", "Multi-CollegeEvent", [](HeadlessGame& g) { g.wait(3); }, "MainGrid",
         "DescriptionPanel"},
        {"hand in now?", "Multi-CollegeEvent",
         [](HeadlessGame& g) {
             // The wait comes first because the start button is tapped only after the rival has
             // been found.
             g.wait(3), Tap(g, "Startbtn"), g.wait(0.5);
             // The look is completed before the full-look view and the submit tap, so the question
             // about handing in early is what the key press meets.
             for (const char* t : {"DressChange 1", "MainSelectionButton 1", "SkirtChange 1", "OkBtnClickCameraOn",
                                   "Submitbtnclick"})
                 Tap(g, t);
         },
         nullptr, "WantToSubmitPanelBeforeTime"},
        {"not dressed yet", "Multi-CollegeEvent",
         [](HeadlessGame& g) { g.wait(3), Tap(g, "Startbtn"), Show(g, "UndressedPanel"); }, nullptr,
         "UndressedPanel"},
        {"time's up", "Multi-CollegeEvent", [](HeadlessGame& g) { g.wait(3), Tap(g, "Startbtn"), g.wait(123); },
         "TimesUpPanel", nullptr},
        {"waiting for the rival", "Multi-CollegeEvent",
         [](HeadlessGame& g) { g.wait(3), Tap(g, "Startbtn"), Show(g, "PanelForWait"); }, "PanelForWait", nullptr},
    };
    for (const DressUpBack& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessGame game;
        // Set on the shared instance before loading, so that each case starts its scene with the
        // same event number.
        GameManager::Instance().EventNo = 4;
        ASSERT_TRUE(game.load(c.scene));
        game.frames(1);
        c.bringUp(game);
        ASSERT_TRUE(game.key("back"));
        game.wait(1);  // panels shrink away before they hide
        // In none of these cases may a single press leave the scene; at most it opens the leave
        // pop-up.
        EXPECT_TRUE(game.expectScene(c.scene));
        if (c.thenShown) {
            EXPECT_TRUE(game.expectActive(c.thenShown, true));
        }
        if (c.thenHidden) {
            EXPECT_TRUE(game.expectActive(c.thenHidden, false));
        }
    }
}

}  // namespace
