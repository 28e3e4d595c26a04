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

struct BackCase {
    const char* scene;
    const char* showing;  // a pop-up shown before the press, or nullptr
    const char* thenScene;
    const char* thenShown;   // active after the press, or nullptr
    const char* thenHidden;  // inactive after the press, or nullptr
};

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
        {"MainSelection", nullptr, "MainSelection", nullptr, nullptr},        // no reaction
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
        GameManager::Instance().ScenetoLoad = "MainMenu";
        ASSERT_TRUE(game.load(c.scene));
        game.wait(1.2);
        if (c.showing) Show(game, c.showing);
        ASSERT_TRUE(game.key("back"));
        game.frames(1);
        EXPECT_TRUE(game.expectScene(c.thenScene));
        if (c.thenShown) EXPECT_TRUE(game.expectActive(c.thenShown, true));
        if (c.thenHidden) EXPECT_TRUE(game.expectActive(c.thenHidden, false));
        if (c.showing && c.thenHidden && std::string(c.thenScene) == c.scene) {
            // Closing the pop-up was the whole press: a second one goes back.
            ASSERT_TRUE(game.key("back"));
            game.frames(1);
            EXPECT_TRUE(game.expectScene("MainSelection"));
        }
    }
}

TEST(EventLists, TheArrowAtAnEndOfTheListIsDimmedYetStillClicks) {
    HeadlessGame game;
    ASSERT_TRUE(game.load("SelectionFreeMode"));
    game.wait(1.2);
    auto alpha = [&](const char* name) { return int(game.object(name)->get<eng::Image>()->color.a); };
    struct Step {
        const char* press;
        int leftAlpha, rightAlpha;
    } steps[] = {{nullptr, 90, 255}, {"RightClick", 255, 255}, {"RightClick", 255, 90},
                 {"RightClick", 255, 90}, {"LeftClick", 255, 255}, {"LeftClick", 90, 255}};
    for (const Step& s : steps) {
        if (s.press) ASSERT_TRUE(game.tap(s.press));
        game.wait(0.2);
        EXPECT_EQ(alpha("LeftClick"), s.leftAlpha) << (s.press ? s.press : "start");
        EXPECT_EQ(alpha("RightClick"), s.rightAlpha) << (s.press ? s.press : "start");
    }
}

}  // namespace
