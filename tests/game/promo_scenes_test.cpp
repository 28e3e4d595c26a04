// Where the player meets the promotion, rating and privacy pieces: the mode selection, the
// event lists and the loading screen.
#include <array>

#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsInitilizer.h"
#include "game/promo/RuntimePicture.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"
#include "tests/game/promo_fixture.h"

namespace {

using eng::Object;
using eng::Prefs;

class PromoScenes : public promo_test::PromoTest {
protected:
    // A failed ASSERT leaves only this function, so the calling test carries on after it. The
    // frame after the click lets the screen react before the caller looks at it.
    void tap(const char* name) {
        Object* o = Object::find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_NE(o->get<eng::Button>(), nullptr) << name;
        o->get<eng::Button>()->click();
        frames(1);
    }
    bool active(const char* name) { return Object::find(name) != nullptr; }
};

TEST_F(PromoScenes, TheModeSelectionShowsAServedAppAndOpensItsPage) {
    // Marks the policy as accepted, so that its panel does not come up on this screen.
    Prefs::setInt(keys::PrivacyPolicy, 1);
    server.route("/promo.json", {200, descriptor(1, 2)});
    serveIcons(2);
    // Without an address nothing is downloaded, so this has to be set before the scene opens.
    promo::Config::overrides().settings["SelfCrossPromoUrl"] = server.url("/promo.json");
    open("MainSelection");
    settle();
    ASSERT_TRUE(active("PromoWindow"));
    auto* picture = Object::find("PromoImage")->get<RuntimePicture>();
    EXPECT_TRUE(picture->hasPicture());
    std::string title = Object::find("PromoTitle")->get<eng::Text>()->text;
    EXPECT_TRUE(title == "Game 0" || title == "Game 1") << title;
    // The card lies clear of the screen's buttons (the daily gift sat over its Play).
    auto box = [](const Object& o) {
        // Gives left, bottom, right and top in world units, with the position as the centre. The
        // scales of all parents are multiplied in: a size of 100 under scales 0.5 and 0.5 spans
        // 25, so its left edge is 12.5 from the centre. Rotation is not taken into account.
        eng::Vec3 p = o.worldPosition(), sc = o.localScale;
        for (const Object* up = o.parent(); up; up = up->parent()) sc = {sc.x * up->localScale.x, sc.y * up->localScale.y, 1};
        return std::array<float, 4>{p.x - o.size.x * sc.x / 2, p.y - o.size.y * sc.y / 2, p.x + o.size.x * sc.x / 2,
                                    p.y + o.size.y * sc.y / 2};
    };
    Object* card = Object::find("PromoWindow");
    const auto me = box(*card);
    eng::walkObjects(
        [&](Object& o) {
            // The screen's buttons, not those of its pop-ups (which cover everything).
            if (!o.get<eng::Button>() || o.parent() != card->parent()->parent()) return true;
            auto b = box(o);
            // Two boxes are apart when one ends before the other begins on at least one axis.
            // Touching edges count as apart.
            EXPECT_TRUE(b[2] <= me[0] || me[2] <= b[0] || b[3] <= me[1] || me[3] <= b[1]) << "covers " << o.path();
            return true;
        },
        false);
    tap("PlayBtn");
    ASSERT_EQ(opened->opened.size(), 1u);
    // "Game " is five characters long, so substr(5) leaves the app's number: "Game 1" leads to
    // com.example.game1.
    EXPECT_NE(opened->opened[0].find("?id=com.example.game" + title.substr(5)), std::string::npos);
    tap("ClosePromo");
    EXPECT_FALSE(active("PromoWindow"));
}

TEST_F(PromoScenes, WithTheDefaultSettingsNothingIsFetched) {
    Prefs::setInt(keys::PrivacyPolicy, 1);
    open("MainSelection");
    settle();
    open("Loading");
    settle();
    EXPECT_FALSE(active("PromoWindow"));
    EXPECT_FALSE(active("GifWindow"));
    EXPECT_EQ(server.totalHits(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(PromoScenes, MoreGamesOpensTheListOnceCachedElseTheStorePage) {
    Prefs::setInt(keys::PrivacyPolicy, 1);
    open("MainSelection");
    frames(2);
    // No address is set yet and the folder is empty, so there is no list to open and the button
    // falls back to the store.
    tap("Settings");
    tap("MoreGames");
    EXPECT_FALSE(active("MoreAppsPage"));
    ASSERT_EQ(opened->opened.size(), 1u) << "the developer page, as before";

    server.route("/more.json", {200, descriptor(1, 3, promo::Config::RunningAppId())});
    serveIcons(3);
    promo::Config::overrides().settings["MoreAppsUrl"] = server.url("/more.json");
    open("MainSelection");
    // Settling here matters: the list opens only once it is cached, so tapping after a frame or
    // two could still lead to the store page.
    settle();
    tap("Settings");
    tap("MoreGames");
    ASSERT_TRUE(active("MoreAppsPage"));
    EXPECT_FALSE(active("AllGamesRow")) << "the descriptor's apps replace the row of the scene";
    EXPECT_TRUE(active("App 0"));
    EXPECT_TRUE(active("App 1"));
    EXPECT_FALSE(active("App 2")) << "the running app is left out";
    // Rows are numbered after the running app has been dropped. App 0 holds "Game 1" and App 1
    // holds "Game 2", which is why the link checked below ends in game2.
    EXPECT_EQ(Object::find("App 0/Title")->get<eng::Text>()->text, "Game 1");
    EXPECT_TRUE(Object::find("App 1/Icon")->get<RuntimePicture>()->hasPicture());
    tap("App 1/Get");
    // The last address is checked because the record still holds the store page from the first
    // half of the test.
    EXPECT_NE(opened->opened.back().find("?id=com.example.game2"), std::string::npos);
}

TEST_F(PromoScenes, ThePrivacyPanelIsAskedOnTheModeSelectionUntilAccepted) {
    open("MainSelection");
    frames(1);
    EXPECT_TRUE(active("PPPanel"));
    EXPECT_FALSE(AdsInitilizer::PersonlizedAds);
    // Closes the panel without storing an answer, which is why the next visit asks again.
    // Accepting, further down, is what ends the question and switches PersonlizedAds on.
    tap("NotNow");
    EXPECT_FALSE(active("PPPanel"));
    open("MainSelection");
    frames(1);
    ASSERT_TRUE(active("PPPanel")) << "asked again: no answer was given";
    tap("AcceptOurPrivacyPolicy");
    EXPECT_FALSE(active("PPPanel"));
    EXPECT_TRUE(AdsInitilizer::PersonlizedAds);
    open("MainSelection");
    frames(1);
    EXPECT_FALSE(active("PPPanel"));
}

TEST_F(PromoScenes, TheRatePopupShowsOnTheThirdReturnAndNeverAfterRating) {
    // One call stands for one return from an event and tells whether the popup came up. The flag
    // is set before the scene opens, since the handler looks at it there.
    auto back = [&] {
        GameManager::Instance().PopOnHandler = true;  // coming back from an event
        open("SelectionFreeMode");
        frames(2);
        return active("RatePopup");
    };
    EXPECT_FALSE(back());
    EXPECT_FALSE(back());
    ASSERT_TRUE(back());
    tap("RateUs");
    EXPECT_FALSE(active("RatePopup"));
    ASSERT_EQ(opened->opened.size(), 1u);
    EXPECT_EQ(Prefs::getInt(keys::AppRate), 1);
    // Six returns are twice the three that brought the popup up before, so a count that went on
    // after the rating would be caught.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(back()) << i;
    // From the mode selection the handler does not count at all.
    Prefs::setInt(keys::AppRate, 0);
    // The rating has just been cleared, so it cannot be the reason for an unchanged count; the
    // flag set to false below is left as the cause.
    int count = Prefs::getInt(keys::ratePopupCount);
    GameManager::Instance().PopOnHandler = false;
    open("SelectionMultiEvents");
    frames(2);
    EXPECT_EQ(Prefs::getInt(keys::ratePopupCount), count);
}

TEST_F(PromoScenes, TheLoadingScreenAsksOnceThenItsBackKeyOpensTheStars) {
    open("Loading");
    frames(2);
    ASSERT_TRUE(active("GDPRPanel"));
    tap("CloseGDPRPanel");
    EXPECT_FALSE(active("GDPRPanel"));
    auto backKey = [&] {
        eng::Engine::get().input.pushKey(eng::Key::Back);
        frames(1);
    };
    // The first press must leave the stars closed and the second must open them, so both results
    // are checked.
    backKey();
    EXPECT_FALSE(active("RateUs"));
    backKey();
    ASSERT_TRUE(active("RateUs"));
    tap("StarClick 4");
    EXPECT_EQ(Prefs::getInt(keys::AppRate), 1);
    frames(61);
    EXPECT_FALSE(active("RateUs"));
    open("Loading");
    frames(2);
    EXPECT_FALSE(active("GDPRPanel")) << "asked once";
}

TEST_F(PromoScenes, TheLoadingScreenFillsTheCachesAndTurnsTheStills) {
    server.route("/promo.json", {200, descriptor(1, 2)});
    server.route("/gif.json", {200, descriptor(1, 2)});
    // The two descriptors point at the same icon paths, so these pictures serve as promotion icons
    // and as stills. Their widths, 120 and 90, tell the stills apart.
    server.route("/icon/0.png", {200, promo_test::pictureBytes(120, 60, true), "image/jpeg"});
    server.route("/icon/1.png", {200, promo_test::pictureBytes(90, 60, true), "image/jpeg"});
    promo::Config::overrides().settings["SelfCrossPromoUrl"] = server.url("/promo.json");
    promo::Config::overrides().settings["gifAdsDropboxLink"] = server.url("/gif.json");
    // Counts the loading screen's question as answered, which keeps its panel out of this test.
    Prefs::setInt(keys::privacy, 1);
    open("Loading");
    settle();
    EXPECT_TRUE(exists("SelfCrossPromo_0.png")) << "cached for the menus";
    EXPECT_TRUE(exists("StaticAds_1.jpg"));
    ASSERT_TRUE(active("GifWindow"));
    auto* still = Object::find("GifWindow/Still")->get<RuntimePicture>();
    float first = still->pictureSize().x;
    // Waiting for the workers after each frame lets the next still finish loading, and the
    // following frame picks it up. The single frame after the loop does the same for the last
    // round.
    for (int i = 0; i < 160; ++i) {
        frames(1);
        platform::Background::waitIdle();
    }
    frames(1);
    EXPECT_NE(still->pictureSize().x, first) << "the next still after 2.5 s";
}

TEST_F(PromoScenes, TheLoadingScreenFeaturesAnAppOtherThanTheRunningOne) {
    server.route("/native.json", {200, descriptor(1, 2, promo::Config::RunningAppId())});
    serveIcons(2);
    promo::Config::overrides().settings["NativeAdsUrl"] = server.url("/native.json");
    Prefs::setInt(keys::privacy, 1);
    // Several visits, so that a pick that happens to fall on the right app once is not enough to
    // pass.
    for (int visit = 0; visit < 4; ++visit) {
        open("Loading");
        settle();
        ASSERT_TRUE(active("NativeAdsWindow")) << visit;
        EXPECT_EQ(Object::find("NativeAdsTitle")->get<eng::Text>()->text, "Game 1") << "parsed whole, filtered when shown";
        EXPECT_TRUE(active("NativeAdsImage"));
    }
    tap("NativeAdsGet");
    ASSERT_EQ(opened->opened.size(), 1u);
    EXPECT_NE(opened->opened[0].find("?id=com.example.game1"), std::string::npos);
    // App 0 is the running app, so a file with index 0 shows that this handler caches pictures for
    // the unfiltered list. SelfCrossPromotionHandler, in contrast, drops the running app before it
    // fetches icons.
    EXPECT_TRUE(exists("NativeAds_0.png")) << "the running app's picture is cached with the list";
}

}  // namespace
