// The notice that progress cannot be saved: shown above any scene on the first failed write,
// dismissed like a pop-up, and the writes made good (and the notice gone) once the disk has room.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/automation/TestDriver.h"
#include "engine/core/Prefs.h"
#include "game/state/StoreNotice.h"

namespace {

namespace fs = std::filesystem;

class StoreNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("fs-notice-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        ASSERT_TRUE(eng::Prefs::open(dir / "prefs.sqlite3"));
    }
    void TearDown() override {
        eng::Prefs::openInMemory();
        fs::remove_all(dir);
    }
    eng::test::HeadlessGame game;
    fs::path dir;
};

TEST_F(StoreNoticeTest, AFullDiskShowsTheNoticeInEverySceneUntilItIsDismissed) {
    ASSERT_TRUE(game.load("MainMenu"));
    game.frames(2);
    EXPECT_TRUE(game.expectActive("StoreNoticePopup", false));

    eng::Prefs::capPages(1);
    eng::Prefs::setString("Look", std::string(30000, 'x'));
    game.frames(1);
    EXPECT_TRUE(game.expectActive("StoreNoticePopup", true));
    EXPECT_TRUE(game.expectText("StoreNoticePopup/Panel/Reason", StoreNotice::message("the disk is full")));

    // It stays above the next scene, and goes when the player says OK.
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(1);
    EXPECT_TRUE(game.expectActive("StoreNoticePopup", true));
    EXPECT_TRUE(game.tap("StoreNoticePopup/Panel/OK"));
    EXPECT_TRUE(game.expectActive("StoreNoticePopup", false));

    // With room again, the notice's retry saves what waited.
    eng::Prefs::capPages(0);
    game.wait(2.5);
    EXPECT_EQ(eng::Prefs::pendingWrites(), 0u);
    EXPECT_EQ(eng::Prefs::problem(), "");
    EXPECT_TRUE(game.expectLog("saved the progress that had waited"));

    // A disk that fills again shows it again; once the writes go through, it goes by itself.
    eng::Prefs::capPages(1);
    eng::Prefs::setString("Look", std::string(40000, 'y'));
    game.frames(1);
    EXPECT_TRUE(game.expectActive("StoreNoticePopup", true));
    eng::Prefs::capPages(0);
    game.wait(2.5);
    EXPECT_EQ(eng::Prefs::problem(), "");
    EXPECT_TRUE(game.expectActive("StoreNoticePopup", false));
}

}  // namespace
