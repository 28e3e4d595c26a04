// Nothing stays behind where a panel or a notice was, and nothing spills: the unlock notice's
// trophy follows the notice to every scene's place for it, the goals' "+N" goes with the claim
// that showed it, the gift's days show only inside the window, and every number fits its box.
#include <gtest/gtest.h>

#include <cfloat>
#include <algorithm>
#include <climits>
#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/automation/TestDriver.h"
#include "engine/core/FrameGrab.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/media/PngWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/AchievementUpdater.h"
#include "platform/DataFolder.h"

namespace {

using eng::Object;
using eng::test::HeadlessGame;

// The trophy sits on its notice's left (its local place, scaled with the notice), give or take
// the little bob it makes.
void expectTrophyOnItsNotice(const char* where) {
    SCOPED_TRACE(where);
    Object* notice = HeadlessGame::anyObject("AchivementUnlockNotification");
    Object* icon = HeadlessGame::anyObject("AchivementUnlockNotification/Icon");
    ASSERT_TRUE(notice && icon);
    ASSERT_TRUE(icon->activeInHierarchy());
    const eng::Vec3 n = notice->worldPosition(), i = icon->worldPosition();
    const float scale = notice->localScale.x;
    EXPECT_NEAR(i.x, n.x - 320 * scale, 3) << "notice at " << n.x << "," << n.y;
    EXPECT_NEAR(i.y, n.y, 3) << "notice at " << n.x << "," << n.y;
}

TEST(LeftBehind, TwoUnlockNoticesInTwoScenesEachShowTheirTrophy) {
    HeadlessGame game;
    game.setInt("PrivacyPolicy", 1);
    ASSERT_TRUE(game.load("SelectionFreeMode"));
    game.wait(0.5);
    AchivementButton::ReportLevelUp();  // unlocks the first goal
    game.wait(1.0);
    expectTrophyOnItsNotice("the event list");
    game.wait(2.0);
    ASSERT_FALSE(HeadlessGame::anyObject("AchivementUnlockNotification")->activeSelf());

    ASSERT_TRUE(game.load("HighSchoolDressEvent"));
    game.wait(3.5);  // the task card has closed
    AchievementUpdater::Instance->Add("RunwayRegular", 10);  // unlocks another
    game.wait(1.0);
    expectTrophyOnItsNotice("the dress-up scene");
    game.wait(0.6);
    expectTrophyOnItsNotice("the dress-up scene, later in its bob");
}

TEST(LeftBehind, TheClaimNoticeDoesNotShowAgainWhenTheGoalsAreReopened) {
    HeadlessGame game;
    game.setInt("PrivacyPolicy", 1);
    game.setFloat("BronzeFree", 7);
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(1);
    if (game.expectActive("DailyRewardWindow", true)) {
        ASSERT_TRUE(game.call("DailyRewardsInterface.CloseWindow"));
    }
    ASSERT_TRUE(game.tap("Achievements"));
    game.wait(1.1);
    ASSERT_TRUE(game.tap("Row 1/claimBtn"));
    EXPECT_TRUE(game.expectActive("RewardNotice", true));
    EXPECT_TRUE(game.expectText("RewardNotice/Amount", "+50"));
    game.wait(0.3);
    ASSERT_TRUE(game.tap("CloseAchievements"));
    game.wait(0.3);
    ASSERT_TRUE(game.tap("Achievements"));
    game.frames(2);
    EXPECT_TRUE(game.expectActive("RewardNotice", false)) << "the claim was made before the panel closed";
    game.wait(1.1);
    EXPECT_TRUE(game.expectActive("RewardNotice", false));
}

// The days slide into the gift window from its right; only what is inside the window shows.
TEST(LeftBehind, TheGiftsDaysStayInsideTheWindowWhileTheySlideIn) {
    HeadlessGame game({.drawing = true});
    game.setInt("PrivacyPolicy", 1);
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(1);
    ASSERT_TRUE(game.expectActive("DailyRewardWindow", true));  // a new player's gift opens by itself
    auto strip = [&] {
        auto shot = eng::FrameGrab::request();
        game.frames(1);
        std::vector<int> px;
        EXPECT_TRUE(shot->ok) << shot->error;
        if (!shot->ok) return px;
        // Right of the window (1400 wide about the centre), level with the days.
        for (int x = 960 + 720; x < 1920; x += 20) {
            const auto* p = shot->pixels.at(x, 540 - 40);
            px.insert(px.end(), {p[0], p[1], p[2]});
        }
        return px;
    };
    const std::vector<int> sliding = strip();
    game.wait(1.0);  // the days are in place
    EXPECT_EQ(sliding, strip()) << "a day is drawn outside the window";
}

// Every number the game shows fits its box for any value the store holds (32-bit integers):
// its ink stays inside the box, inside the card it is on, and clear of every picture and text
// beside it (the coin beside a coin total).
class NumbersFit : public ::testing::Test {
protected:
    static bool isNumber(const std::string& s) { return s.find_first_of("0123456789") != std::string::npos; }

    // Where the laid-out text is inked, in design coordinates, as its alignment places it.
    static eng::Rect inkOf(Object& o) {
        auto* t = o.get<eng::Text>();
        const eng::Text::Layout& l = t->layout();
        const eng::Affine m = o.worldMatrix();
        eng::Vec2 half = o.size * 0.5f, ink = l.size;
        float x = t->align == eng::Text::Align::Left ? -half.x
                  : t->align == eng::Text::Align::Right ? half.x - ink.x
                                                        : -ink.x / 2;
        return eng::boundsOf({x, -ink.y / 2, ink.x, ink.y}, m);
    }
    static eng::Rect boxOf(Object& o) {
        return eng::boundsOf({-o.pivot.x * o.size.x, -o.pivot.y * o.size.y, o.size.x, o.size.y}, o.worldMatrix());
    }
    static bool inside(const eng::Rect& in, const eng::Rect& out) {
        return in.x >= out.x - 1 && in.y >= out.y - 1 && in.x + in.w <= out.x + out.w + 1 &&
               in.y + in.h <= out.y + out.h + 1;
    }
    static bool overlap(const eng::Rect& a, const eng::Rect& b) {
        const eng::Rect i = eng::intersect(a, b);
        return i.w > 1 && i.h > 1;
    }

    void checkEveryNumberShown(const std::string& where) {
        eng::walkObjects(
            [&](Object& o) {
                auto* t = o.get<eng::Text>();
                if (!t || !t->enabled() || !isNumber(t->text) || o.localScale.x == 0) return true;
                const std::string what = where + ": " + o.path() + " \"" + t->text + "\"";
                const eng::Text::Layout& l = t->layout();
                EXPECT_TRUE(l.fits) << what << " needs " << l.size.x << "x" << l.size.y;
                const eng::Rect ink = inkOf(o);
                Object* p = o.parent();
                if (!p) return true;
                // On a card: inside it.
                if (p->get<eng::Image>() && boxOf(*p).contains({boxOf(o).x + boxOf(o).w / 2, boxOf(o).y + boxOf(o).h / 2})) {
                    EXPECT_TRUE(inside(ink, boxOf(*p))) << what << " spills out of " << p->path();
                }
                // The coins panel's picture has its coin in its left 96 of 340 pixels.
                if (auto* pi = p->get<eng::Image>(); pi && pi->sprite == "ui/CoinsPanel") {
                    EXPECT_GE(ink.x, boxOf(*p).x + boxOf(*p).w * 96 / 340) << what << " runs into the panel's coin";
                }
                // Beside a picture or another text of the same card: clear of it.
                for (auto& sib : p->children()) {
                    Object& s = *sib;
                    if (&s == &o || !s.activeSelf() || s.localScale.x == 0) continue;
                    if (auto* st = s.get<eng::Text>(); st && !st->text.empty()) {
                        EXPECT_FALSE(overlap(ink, inkOf(s))) << what << " runs into " << s.path();
                    } else if (auto* si = s.get<eng::Image>(); si && !si->solidColor && !si->sprite.empty()) {
                        EXPECT_FALSE(overlap(ink, boxOf(s))) << what << " runs into " << s.path();
                    }
                }
                return true;
            },
            false);
    }
};

TEST_F(NumbersFit, EveryNumberFitsForTheLargestAndSmallestStoredValues) {
    for (int v : {INT_MAX, INT_MIN, 999999}) {
        SCOPED_TRACE(v);
        HeadlessGame game;
        game.setInt("PrivacyPolicy", 1);
        for (const char* key : {"TotalCoins", "EarnedCoins", "EarnedCoinsMulti", "TotalWins", "MultiLevelPlayed",
                                "LevelPlayed", "TotalScoring", "TotalFreeModeRatings", "TotalRatings"})
            game.setInt(key, v);
        ASSERT_TRUE(game.load("MainSelection"));
        game.frames(1);
        if (game.expectActive("DailyRewardWindow", true)) {
        ASSERT_TRUE(game.call("DailyRewardsInterface.CloseWindow"));
    }
        game.frames(2);
        checkEveryNumberShown("the mode selection");
        ASSERT_TRUE(game.tap("Profile"));
        game.wait(1);
        checkEveryNumberShown("the profile");
        ASSERT_TRUE(game.tap("CloseProfile"));
        // The goals keep their progress as 32-bit floats.
        const float f = v == INT_MAX ? FLT_MAX : v == INT_MIN ? -FLT_MAX : float(v);
        for (const char* key : {"BronzeFree", "RunwayRegular", "MatchWinner", "CoinCollector", "DailyVisitor"})
            game.setFloat(key, f);
        ASSERT_TRUE(game.tap("Achievements"));
        game.wait(1.1);
        for (int page = 0; page < 2; ++page) {
            checkEveryNumberShown("the goals");
            ASSERT_TRUE(game.tap("NextGoals"));
            game.wait(1);
        }
        ASSERT_TRUE(game.tap("CloseAchievements"));
        for (const char* scene : {"MainMenu", "SelectionFreeMode", "SelectionMultiEvents", "HighSchoolDressEvent",
                                  "Multi-HighSchoolDressEvent"}) {
            ASSERT_TRUE(game.load(scene));
            game.wait(3.5);
            checkEveryNumberShown(scene);
        }
    }
}

// The flying star's path and a collected star's way to the bar cross the character's face and
// the wardrobe's title: the stars pass under both (one canvas draws in tree order).
TEST(LeftBehind, TheStarsFlyUnderTheCharacterAndTheWardrobe) {
    HeadlessGame game;
    for (const char* scene : {"HighSchoolDressEvent", "Multi-FairyDressEvent", "DressUpChallengeMode"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(game.load(scene));
        game.frames(1);
        std::vector<std::string> order;
        eng::walkObjects(
            [&](Object& o) {
                order.push_back(o.path());
                return true;
            },
            true);
        auto drawn = [&](const std::string& path) {
            return int(std::find(order.begin(), order.end(), path) - order.begin());
        };
        ASSERT_LT(drawn("Canvas/character"), int(order.size()));
        ASSERT_LT(drawn("Canvas/Scroller"), int(order.size()));
        for (const char* star : {"Canvas/Flying/FlyingStar", "Canvas/Flying/StarCopy", "Canvas/Flying/StarPickup1"}) {
            ASSERT_LT(drawn(star), int(order.size())) << star;
            EXPECT_LT(drawn(star), drawn("Canvas/character")) << star << " is drawn over the character's face";
            EXPECT_LT(drawn(star), drawn("Canvas/Scroller")) << star << " is drawn over the wardrobe's title";
        }
    }
}

// The three group buttons each show one column of tabs, and the panel of a tab among them.
TEST(LeftBehind, EachGroupButtonShowsItsOwnTabsAndOneOfTheirPanels) {
    HeadlessGame game;
    ASSERT_TRUE(game.load("HighSchoolDressEvent"));
    game.wait(3);
    auto tabsShown = [] {
        std::vector<Object*> out;
        eng::walkObjects(
            [&](Object& o) {
                if (o.name.rfind("MainSelectionButton ", 0) == 0 && o.activeInHierarchy()) out.push_back(&o);
                return true;
            },
            false);
        return out;
    };
    auto openPanel = [&]() -> Object* {
        Object* scroller = game.object("Scroller");
        for (int i = 0; scroller && i < scroller->childCount(); ++i)
            if (scroller->child(i)->activeSelf()) return scroller->child(i);
        return nullptr;
    };
    struct Step {
        const char* button;
        const char* title;  // of the panel that opens
    } steps[] = {{"AccessoriesBtnClicked", "Necklaces"}, {"MakeUpItemBtnClicked", "Skin tone"},
                 {"DressItemBtnClicked", "Dresses"},     {"MakeUpItemBtnClicked", "Skin tone"},
                 {"AccessoriesBtnClicked", "Necklaces"}, {"SwitchMaingrid", "Skin tone"}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.button);
        ASSERT_TRUE(game.tap(st.button));
        game.frames(1);
        const std::vector<Object*> tabs = tabsShown();
        ASSERT_FALSE(tabs.empty());
        for (Object* t : tabs) EXPECT_EQ(t->worldPosition().x, tabs[0]->worldPosition().x) << t->path() << ": two columns";
        Object* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(game.text(panel->path() + "/Title"), st.title);
    }
}

// Below the photo's card nothing of the scene shows: not the character's feet, not the confetti.
TEST(LeftBehind, NothingOfTheSceneShowsBelowThePhoto) {
    // The photo is written to the data folder before it is shown.
    struct DataFolder {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / ("fs-photo-" + std::to_string(getpid()));
        DataFolder() {
            std::filesystem::create_directories(dir);
            platform::DataFolder::set(dir);
        }
        ~DataFolder() {
            platform::DataFolder::set({});
            std::filesystem::remove_all(dir);
        }
    } folder;
    HeadlessGame game({.drawing = true});
    ASSERT_TRUE(game.load("HighSchoolDressEvent"));
    game.wait(3);
    for (const char* tap : {"DressChange 1", "MainSelectionButton 1", "SkirtChange 1", "OkBtnClickCameraOn"})
        ASSERT_TRUE(game.tap(tap)) << tap;
    game.wait(0.8);
    ASSERT_TRUE(game.tap("GoForSS"));
    // The picture is written on a worker; the preview opens once it is.
    for (int i = 0; i < 240 && !game.object("CaptureCard"); ++i) {
        eng::PngWriter::waitIdle();
        game.frames(1);
    }
    ASSERT_TRUE(game.expectActive("CaptureCard", true));
    game.wait(1);
    auto shot = eng::FrameGrab::request();
    game.frames(1);
    ASSERT_TRUE(shot->ok) << shot->error;
    // The strip under the card (1240x920 about the centre), where her feet stood.
    const std::uint8_t* first = shot->pixels.at(0, 540 + 500);
    for (int x = 0; x < 1920; x += 8) {
        const std::uint8_t* px = shot->pixels.at(x, 540 + 500);
        ASSERT_TRUE(px[0] == first[0] && px[1] == first[1] && px[2] == first[2])
            << "at x " << x << ": " << int(px[0]) << "," << int(px[1]) << "," << int(px[2]) << " beside "
            << int(first[0]) << "," << int(first[1]) << "," << int(first[2]);
    }
}

}  // namespace
