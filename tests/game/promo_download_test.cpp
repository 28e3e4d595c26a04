/*
 * Runs the promotion handlers against a loopback server and a temporary data folder, and judges
 * them by the window, the cached files, the request counts and the log. A CrossPromo test sets up
 * routes and cached files first, then builds a window and lets frames run until the background
 * work has settled. State kept for the whole process survives a revisit, so a test that needs
 * another download calls ResetForTests itself. The StoreLink and PictureCheck tests call the
 * helper functions directly, with no window and no frames.
 */
#include <SDL.h>

#include <cstdint>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/promo/MoreAppsHandler.h"
#include "game/promo/RuntimePicture.h"
#include "game/promo/SelfCrossPromotionHandler.h"
#include "tests/game/promo_fixture.h"

namespace {

using eng::Object;
using promo_test::pictureBytes;
using promo_test::Route;

// Plain pointers into the scene that makeWindow builds. revisit resets the engine before it builds
// the next one, so a Window taken before a revisit must not be followed afterwards.
struct Window {
    SelfCrossPromotionHandler* handler = nullptr;
    Object* window = nullptr;
    RuntimePicture* picture = nullptr;
    eng::Text* title = nullptr;
    eng::Button* play = nullptr;
    eng::Button* ok = nullptr;
};

class CrossPromo : public promo_test::PromoTest {
protected:
    // The base SetUp comes first because it replaces the whole override record; an address stored
    // before it would be lost.
    void SetUp() override {
        PromoTest::SetUp();
        promo::Config::overrides().settings["SelfCrossPromoUrl"] = server.url("/promo.json");
    }
    Window makeWindow(bool loadingScreen = false) {
        Window w;
        Object* root = Object::create("Promo");
        w.window = Object::create("PromoWindow", root);
        Object* icon = Object::create("PromoImage", w.window);
        w.picture = icon->add<RuntimePicture>();
        // The picture and the OK button sit on one object, so hiding that object takes both away.
        w.ok = icon->add<eng::Button>();
        w.title = Object::create("PromoTitle", w.window)->add<eng::Text>();
        w.play = Object::create("PlayBtn", w.window)->add<eng::Button>();
        if (loadingScreen) w.window->setActive(false);
        // The handler is added last and its fields are filled before this function returns. No
        // frame runs in between, so its first frame finds the window complete.
        w.handler = root->add<SelfCrossPromotionHandler>();
        w.handler->PromoImage = w.picture;
        w.handler->PromoWindow = w.window;
        w.handler->PromoTitle = w.title;
        w.handler->PlayBtn = w.play;
        w.handler->OkBtn = w.ok;
        w.handler->logOn = true;
        w.handler->SplashLoadCrossPromotion = loadingScreen;
        return w;
    }
    // A new visit of the window's scene in the same process.
    Window revisit(bool loadingScreen = false) {
        // Clears the scene but not the handlers' process-wide state, since ResetForTests is not
        // called here. That is what makes this a second visit rather than a fresh start.
        eng::Engine::reset();
        return makeWindow(loadingScreen);
    }
    // Writes the files an earlier run would have left, with icon i belonging to app i. These icons
    // are 16 pixels wide while serveIcons hands out 64 + i, so a picture's width tells a cached
    // icon from a downloaded one.
    void seedCache(int version, int apps) {
        write("Pennick_SelfCrossPromo.json", descriptor(version, apps));
        for (int i = 0; i < apps; ++i) write("SelfCrossPromo_" + std::to_string(i) + ".png", pictureBytes(16, 16));
    }
    bool shown(const Window& w) const { return w.window->activeInHierarchy(); }
};

TEST_F(CrossPromo, WithNoAddressNothingIsFetchedOrWrittenAndTheWindowStaysHidden) {
    // Takes back the address that SetUp stored; it has to happen before the window exists.
    promo::Config::overrides().settings["SelfCrossPromoUrl"] = "";
    auto w = makeWindow();
    settle();
    EXPECT_FALSE(shown(w));
    EXPECT_EQ(server.totalHits(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_TRUE(eng::Log::contains("SelfCrossPromo: no descriptor address is set"));
}

TEST_F(CrossPromo, ShowAdsOffLoadsAndShowsNothing) {
    promo::Config::overrides().showAds = false;
    server.route("/promo.json", {200, descriptor(1, 2)});
    auto w = makeWindow();
    settle();
    EXPECT_FALSE(shown(w));
    EXPECT_EQ(server.totalHits(), 0);
}

TEST_F(CrossPromo, FirstLoadCachesTheDescriptorAndIconsAndShowsOneApp) {
    std::string served = descriptor(1, 3);
    server.route("/promo.json", {200, served});
    serveIcons(3);
    auto w = makeWindow();
    settle();
    EXPECT_TRUE(eng::Log::contains("SelfCrossPromo: First time file load"));
    EXPECT_EQ(read("Pennick_SelfCrossPromo.json"), served) << "the cache holds the text exactly as downloaded";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(exists("SelfCrossPromo_" + std::to_string(i) + ".png")) << i;
    ASSERT_TRUE(shown(w));
    EXPECT_TRUE(w.picture->hasPicture());
    EXPECT_TRUE(w.picture->obj().activeInHierarchy());
    // The handler's random pick decides what to expect. If it is 2, the title is "Game 2", the
    // served picture is 64 + 2 = 66 pixels wide and the link carries com.example.game2.
    int r = w.handler->randomNumberofApps;
    EXPECT_EQ(w.title->text, "Game " + std::to_string(r));
    EXPECT_EQ(w.picture->pictureSize().x, 64 + r) << "the picture of the app shown, not another";
    // The Play button and the picture's own button must lead to the same page, so both are clicked
    // and the two recorded addresses compared.
    w.play->click();
    w.ok->click();
    ASSERT_EQ(opened->opened.size(), 2u);
    EXPECT_EQ(opened->opened[0], opened->opened[1]);
    EXPECT_NE(opened->opened[0].find("?id=com.example.game" + std::to_string(r)), std::string::npos);
    EXPECT_EQ(server.hits("/promo.json"), 1);
}

TEST_F(CrossPromo, APictureStillDecodingWhenItsSceneGoesIsDroppedAndTheNextVisitGetsItsOwn) {
    seedCache(1, 2);
    auto w = makeWindow();
    // Stops at the first frame that shows the window, instead of settling, to catch the moment
    // between showing the window and handing over the picture. The limit of 80 frames keeps a
    // window that stays hidden from hanging the test; the assertion after the loop reports it.
    for (int i = 0; i < 80 && !shown(w); ++i) {
        platform::Background::waitIdle();
        frames(1);
    }
    ASSERT_TRUE(shown(w));
    ASSERT_FALSE(w.picture->hasPicture()) << "the decoded picture has not been handed over yet";
    auto next = revisit();  // the scene, and the picture it was meant for, go first
    settle();
    ASSERT_TRUE(shown(next));
    EXPECT_TRUE(next.picture->hasPicture());
    EXPECT_EQ(next.picture->pictureSize().x, 16);
}

TEST_F(CrossPromo, EveryAppOfTheListIsShownInTurn) {
    server.route("/promo.json", {200, descriptor(1, 3)});
    serveIcons(3);
    std::set<std::string> titles;
    // Each visit gets its own seed, 1 to 30, so the picks vary yet repeat from run to run. The
    // loop ends as soon as three titles have been seen, and the set ignores a title that comes up
    // twice.
    for (int visit = 0; visit < 30 && titles.size() < 3; ++visit) {
        eng::Random::seed(std::uint64_t(visit + 1));
        auto w = visit ? revisit() : makeWindow();
        settle();
        ASSERT_TRUE(shown(w));
        titles.insert(w.title->text);
    }
    EXPECT_EQ(titles, (std::set<std::string>{"Game 0", "Game 1", "Game 2"})) << "the last one too";
}

TEST_F(CrossPromo, TheDescriptorIsDownloadedOncePerProcess) {
    server.route("/promo.json", {200, descriptor(1, 1)});
    serveIcons(1);
    makeWindow();
    settle();
    // Two more visits without ResetForTests: the counts below must stay at one, for the descriptor
    // as well as for the icon.
    revisit();
    settle();
    revisit();
    settle();
    EXPECT_EQ(server.hits("/promo.json"), 1);
    EXPECT_EQ(server.hits("/icon/0.png"), 1);
}

TEST_F(CrossPromo, TheSameVersionChangesNothing) {
    // Both sides say version 3, but the cache lists two apps and the server four. An icon with
    // index 2 would therefore show that the served list was taken despite its equal version.
    seedCache(3, 2);
    std::string cached = read("Pennick_SelfCrossPromo.json");
    server.route("/promo.json", {200, descriptor(3, 4)});
    serveIcons(4);
    auto w = makeWindow();
    settle();
    EXPECT_TRUE(shown(w)) << "the cached page shows first";
    EXPECT_EQ(server.hits("/promo.json"), 1) << "then it is checked in the background";
    EXPECT_TRUE(eng::Log::contains("SelfCrossPromo: Downloaded version is not new."));
    EXPECT_EQ(read("Pennick_SelfCrossPromo.json"), cached);
    EXPECT_FALSE(exists("SelfCrossPromo_2.png"));
    EXPECT_EQ(server.hits("/icon/0.png"), 0);
}

TEST_F(CrossPromo, ANewerShorterListDeletesTheIconsBeyondItAndFetchesTheRestAgain) {
    // Five cached icons against a newer list of two: 2, 3 and 4 must go, while 0 and 1 must change
    // from the 16-pixel seed to the served 64 and 65 pixels.
    seedCache(3, 5);
    server.route("/promo.json", {200, descriptor(4, 2)});
    serveIcons(2);
    makeWindow();
    settle();
    for (int i : {2, 3, 4}) EXPECT_FALSE(exists("SelfCrossPromo_" + std::to_string(i) + ".png")) << i;
    for (int i : {0, 1}) {
        EXPECT_EQ(server.hits("/icon/" + std::to_string(i) + ".png"), 1) << i;
        EXPECT_EQ(read("SelfCrossPromo_" + std::to_string(i) + ".png"), pictureBytes(64 + i, 64)) << i;
    }
    // The search text has no space after the colon because the descriptor is dumped in compact
    // form and cached as it was received.
    EXPECT_NE(read("Pennick_SelfCrossPromo.json").find("\"Version\":4"), std::string::npos);
}

TEST_F(CrossPromo, TheRunningAppIsNeverPromotedNorCounted) {
    // The running app's id goes to app 0, so com.example.game1 is the one app left to promote.
    server.route("/promo.json", {200, descriptor(1, 2, promo::Config::RunningAppId())});
    serveIcons(2);
    // The shown app is picked at random, so a single visit could miss a running app left in the
    // list by mere luck; six visits make that unlikely.
    for (int visit = 0; visit < 6; ++visit) {
        auto w = visit ? revisit() : makeWindow();
        settle();
        ASSERT_TRUE(w.handler->_currentDesc);
        EXPECT_EQ(w.handler->_currentDesc->AppsCount, 1);
        EXPECT_EQ(w.handler->id, "com.example.game1");
    }
    EXPECT_EQ(server.hits("/icon/0.png"), 0) << "its picture is not even fetched";
}

// The order of the two steps shows in the third case: 51 served apps less the running one leave
// 50. Cutting to 50 first and then removing the running app would leave 49.
TEST_F(CrossPromo, TheListIsCappedAtFiftyAppsWithTheRunningAppLeftOutFirst) {
    struct Case {
        const char* what;
        int served;
        bool ownFirst;  // the first app served is the running one
        int kept;
    } cases[] = {
        {"fifty", 50, false, 50},
        {"fifty-one", 51, false, 50},
        {"fifty-one with the running app", 51, true, 50},
        {"fifty with the running app", 50, true, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case an empty folder and fresh handler state. The calls stay paired: the
        // first TearDown closes the framework's SetUp, and the framework's own TearDown closes the
        // last SetUp made here.
        TearDown();
        SetUp();
        server.route("/promo.json", {200, descriptor(1, c.served, c.ownFirst ? promo::Config::RunningAppId() : "")});
        serveIcons(c.served);
        // The server's number for the first app past the kept ones. With the running app at 0, the
        // kept apps are served as 1 to c.kept, so the next number is one higher: 49 kept gives
        // /icon/50.png.
        const std::string beyond = "/icon/" + std::to_string(c.kept + (c.ownFirst ? 1 : 0)) + ".png";
        // The server outlives TearDown and SetUp, and so do its counts. In the last case
        // /icon/50.png has already been fetched by the case before, so the test compares with the
        // earlier count and not with zero.
        const int beyondBefore = server.hits(beyond);
        auto w = makeWindow();
        settle();
        ASSERT_TRUE(w.handler->_currentDesc);
        EXPECT_EQ(w.handler->_currentDesc->AppsCount, c.kept);
        EXPECT_TRUE(exists("SelfCrossPromo_" + std::to_string(c.kept - 1) + ".png"));
        EXPECT_FALSE(exists("SelfCrossPromo_" + std::to_string(c.kept) + ".png")) << "no picture beyond the list";
        EXPECT_EQ(server.hits(beyond), beyondBefore) << "nor fetched";
    }
}

TEST_F(CrossPromo, AnEmptyListPromotesNothing) {
    // A list without apps is still a valid descriptor: it is cached like another, but there is
    // nothing to show.
    server.route("/promo.json", {200, descriptor(1, 0)});
    auto w = makeWindow();
    settle();
    EXPECT_FALSE(shown(w));
    EXPECT_TRUE(exists("Pennick_SelfCrossPromo.json"));
}

TEST_F(CrossPromo, LoadingScreenModeCachesTheIconsButNeverFillsTheWindow) {
    server.route("/promo.json", {200, descriptor(1, 2)});
    serveIcons(2);
    auto w = makeWindow(true);
    settle();
    EXPECT_TRUE(exists("SelfCrossPromo_0.png"));
    EXPECT_TRUE(exists("SelfCrossPromo_1.png"));
    EXPECT_FALSE(shown(w));
    EXPECT_FALSE(w.picture->hasPicture());
    EXPECT_TRUE(w.title->text.empty());
}

// Downloads that fail leave no cache behind, and say why in the log.
TEST_F(CrossPromo, ABadDescriptorDownloadLeavesNoCache) {
    // The bodies lie just past the limits they test. 2147483648 is one more than a 32-bit int
    // holds, 65 * 1024 spaces make 66560 bytes against a limit of 65536, and the slow server's
    // 2500 ms exceed the one-second time-out from PromoTest. The first redirect points back at its
    // own path.
    struct Case {
        const char* what;
        Route route;
        const char* logged;
    } cases[] = {
        {"parse error", {200, "{\"Version\": 2, \"AppsList-Android\": [ {\"Id\": 1} ]"}, "SelfCrossPromo: Json parse error"},
        {"wrong type", {200, "{\"Version\": \"two\"}"}, "SelfCrossPromo: Error parsing downloaded descriptor file"},
        {"version past int", {200, "{\"Version\": 2147483648}"}, "the version is not a whole number from"},
        {"fractional version", {200, "{\"Version\": 1e30}"}, "the version is not a whole number from"},
        {"nested without end", {200, std::string(5000, '[') + std::string(5000, ']')}, "nested deeper than 64 levels"},
        {"server error", {500, "oops"}, "500"},
        {"slow server", {200, "{}", "application/json", "", 2500}, "timed out"},
        {"oversized", {200, std::string(65 * 1024, ' ') + "{}"}, "larger than 65536 bytes"},
        {"redirect loop", {302, "", "text/plain", "/promo.json"}, "redirects"},
        {"redirect off the web", {302, "", "text/plain", "file:///etc/passwd"}, "Protocol \"file\""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Log::clear();
        // Without this the download of the first case would count for the whole process, and the
        // later cases would send no request.
        CrossPromoHandler::ResetForTests();
        server.route("/promo.json", c.route);
        auto start = std::chrono::steady_clock::now();
        auto w = revisit();
        settle();
        // Two seconds is less than the slow server's delay of 2.5, so passing means that the
        // time-out ended the wait and not the server's answer.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "the time-out holds";
        EXPECT_FALSE(shown(w));
        EXPECT_FALSE(exists("Pennick_SelfCrossPromo.json"));
        EXPECT_TRUE(eng::Log::contains(c.logged));
    }
    // Nine of the ten cases make one request each. The loop makes four, the first one and three
    // redirects, which gives 13 in total.
    EXPECT_EQ(server.hits("/promo.json"), 3 + 1 + 1 + 1 + 1 + 1 + 4 + 1) << "a loop stops after three redirects";
}

// A list of slow icons: the refresh as a whole stops at its budget, however many icons remain.
TEST_F(CrossPromo, ARefreshOfSlowIconsStopsAtItsOverallBudget) {
    promo::Config::overrides().refreshBudgetSeconds = 0.6;
    server.route("/promo.json", {200, descriptor(1, 20)});
    for (int i = 0; i < 20; ++i)
        server.route("/icon/" + std::to_string(i) + ".png", {200, pictureBytes(8, 8), "image/png", "", 250});
    auto start = std::chrono::steady_clock::now();
    makeWindow();
    settle();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "20 icons at 250 ms would be 5 s";
    EXPECT_TRUE(eng::Log::contains("the refresh took its 0.6 s; the other pictures wait for the next one"));
    // How many icons fit into the budget depends on timing, so the test asks only that some of the
    // twenty were left out.
    int fetched = 0;
    for (int i = 0; i < 20; ++i) fetched += server.hits("/icon/" + std::to_string(i) + ".png");
    EXPECT_LT(fetched, 20);
}

TEST_F(CrossPromo, ACacheThatCannotBeParsedIsDiscardedAndFetchedAgain) {
    // The broken cache claims version 3 and the server offers version 1. The lower number is still
    // taken, because a discarded cache leaves no version to compare with.
    write("Pennick_SelfCrossPromo.json", "{\"Version\": 3, \"AppsList-Android\": [");
    server.route("/promo.json", {200, descriptor(1, 1)});
    serveIcons(1);
    auto w = makeWindow();
    settle();
    EXPECT_TRUE(eng::Log::contains("SelfCrossPromo: Json parse error"));
    EXPECT_TRUE(shown(w));
    EXPECT_EQ(read("Pennick_SelfCrossPromo.json"), descriptor(1, 1));
}

// A picture that fails any check is not kept, the old one under its index is gone, and the
// window shows the app by its name alone.
TEST_F(CrossPromo, ABadIconIsNotKeptAndTheWindowShowsTheNameAlone) {
    std::string hugePng = pictureBytes(8, 8);
    // In a PNG the width is stored in bytes 16 to 19, highest byte first, so these two are its
    // upper half: 0x7f7f0008 is 2139029512.
    hugePng[16] = hugePng[17] = 0x7f;  // the header now claims a width of over two billion
    // Each picture fails at a different stage. The first is one byte over the limit of 2 MiB, and
    // the truncated one keeps its complete size header in the first 60 bytes, so it gets as far as
    // the decoder.
    struct Case {
        const char* what;
        Route route;
        const char* logged;
    } cases[] = {
        {"oversized", {200, std::string(2 * 1024 * 1024 + 1, 'x'), "image/png"}, "larger than 2097152 bytes"},
        {"not a picture", {200, "<html>hello</html>", "text/html"}, "not a PNG or JPEG picture"},
        {"enormous", {200, hugePng, "image/png"}, "out of bounds"},
        {"truncated", {200, pictureBytes(32, 32).substr(0, 60), "image/png"}, "cannot be decoded"},
        {"missing", {404, "", "text/plain"}, "404"},
    };
    int version = 1;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Log::clear();
        CrossPromoHandler::ResetForTests();
        // Leaves a good icon from the cached version in place, so its absence afterwards shows
        // that it was removed. The served version is always one higher, 1 against 2 and then 2
        // against 3, which makes the handler fetch the icon again.
        seedCache(version, 1);
        server.route("/promo.json", {200, descriptor(++version, 1)});
        server.route("/icon/0.png", c.route);
        auto w = revisit();
        settle();
        EXPECT_FALSE(exists("SelfCrossPromo_0.png"));
        EXPECT_TRUE(eng::Log::contains("SelfCrossPromo: Failded to load image"));
        EXPECT_TRUE(eng::Log::contains(c.logged));
        EXPECT_TRUE(shown(w));
        EXPECT_EQ(w.title->text, "Game 0");
        // The whole icon object is hidden, not just left without a picture, so its button is gone
        // too.
        EXPECT_FALSE(w.picture->obj().activeInHierarchy());
    }
}

TEST_F(CrossPromo, AJpegIconIsKept) {
    server.route("/promo.json", {200, descriptor(1, 1)});
    server.route("/icon/0.png", {200, pictureBytes(40, 30, true), "image/jpeg"});
    auto w = makeWindow();
    settle();
    EXPECT_TRUE(w.picture->hasPicture());
    EXPECT_EQ(w.picture->pictureSize().x, 40);
}

TEST_F(CrossPromo, EachHandlerClassDownloadsOnItsOwn) {
    server.route("/promo.json", {200, descriptor(1, 1)});
    server.route("/more.json", {200, descriptor(1, 1)});
    serveIcons(1);
    promo::Config::overrides().settings["MoreAppsUrl"] = server.url("/more.json");
    makeWindow();
    settle();
    // Added to the same scene after the other handler has finished its download. If the two
    // classes shared one "already downloaded" mark, /more.json would not be requested.
    Object* list = Object::create("List");
    auto* more = list->add<MoreAppsHandler>();
    more->ListContent = Object::create("Content", list);
    settle();
    EXPECT_EQ(server.hits("/more.json"), 1);
    EXPECT_TRUE(exists("Pennick_MoreApps.json"));
    EXPECT_TRUE(exists("MoreAppIcon_0.png"));
}

TEST(StoreLink, TheIdIsEscapedIntoTheTemplateAndAnOptionLikeIdIsRefused) {
    std::string base = promo::Config::StoreAppLink("x");
    // Guards the cut below: erase throws when the text has no "?id=" to find, as would be the case
    // for an empty link.
    ASSERT_NE(base, "");
    base.erase(base.find("?id="));
    // The space, the ampersand, the equals sign and the slashes are escaped while letters and dots
    // stay. Left as it is, the ampersand would end the id and begin another query parameter.
    EXPECT_EQ(promo::Config::StoreAppLink("a b&c=d/../e"), base + "?id=a%20b%26c%3Dd%2F..%2Fe");
    EXPECT_EQ(promo::Config::StoreAppLink("--help"), "");
    EXPECT_EQ(promo::Config::StoreAppLink(""), "");
}

TEST(PictureCheck, OnlyPngAndJpegOfSaneSizePass) {
    std::string png = pictureBytes(10, 12), jpeg = pictureBytes(10, 12, true);
    std::string wide = png;
    // Byte 18 is the third of the four width bytes and counts in units of 256, so 0x20 makes the
    // width 32 * 256 + 10 = 8202.
    wide[18] = 0x20;  // 2 MiB + 10 pixels wide
    std::string big = pictureBytes(8, 8);
    big[18] = 0x10;  // 4096 + 8 pixels wide: more than an icon drawn at 150 px needs
    // An empty result from CheckPicture means that the picture passes. The 20-byte PNG ends after
    // its width and before its height, and the four-byte JPEG has a start and an end marker with
    // no size between them.
    struct Case {
        std::string bytes;
        bool ok;
    } cases[] = {{png, true}, {jpeg, true}, {wide, false}, {big, false}, {"GIF89a....", false}, {png.substr(0, 20), false},
                 {std::string("\xff\xd8\xff\xd9", 4), false}, {"", false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(promo::CheckPicture(cases[i].bytes).empty(), cases[i].ok) << i;
    for (const std::string* bytes : {&jpeg, &png}) {
        SDL_Surface* s = promo::DecodePicture(*bytes);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, 10);
        EXPECT_EQ(s->h, 12);
        // The decoder's pixel layout may differ between PNG and JPEG, so the surface is converted
        // to one known 32-bit layout before a pixel is read as Uint32.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_NE(argb, nullptr);
        Uint8 r = 0, g = 0, b = 0, a = 0;
        // Pixel 13 of a picture 10 wide is row 1, column 3, away from the first row. The colour is
        // the one pictureBytes fills in; the tolerance of 3 allows for JPEG's loss.
        SDL_GetRGBA(static_cast<const Uint32*>(argb->pixels)[13], argb->format, &r, &g, &b, &a);
        SDL_FreeSurface(argb);
        EXPECT_NEAR(r, 203, 3);
        EXPECT_NEAR(g, 25, 3);
        EXPECT_NEAR(b, 255, 3);
        EXPECT_EQ(a, 255);
        SDL_FreeSurface(s);
    }
}

// Compressed data that does not inflate, in chunks whose checksums hold: only the decoder can
// tell, and what it says goes to the log, not to stderr.
TEST(PictureCheck, ADamagedPictureInsideIntactChunksIsRefusedQuietlyWithTheDecodersReason) {
    std::string png = pictureBytes(16, 16);
    std::size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // The four length bytes stand just before the chunk's name, highest first. The lower two are
    // enough, since pictureBytes gives a 16 by 16 picture a buffer of 16 * 16 * 4 + 4096 = 5120
    // bytes.
    std::size_t length = std::size_t(static_cast<unsigned char>(png[idat - 2])) << 8 | static_cast<unsigned char>(png[idat - 1]);
    ASSERT_GT(length, 8u);
    // The data starts 4 bytes after the name's first letter, and 2 more skip the zlib header. The
    // bits of 0xff then announce a deflate block type that does not exist, so inflating fails at
    // once.
    for (std::size_t i = idat + 6; i < idat + 4 + length; ++i) png[i] = char(0xff);  // after the zlib header
    // Recomputes the chunk's CRC-32 bit by bit over the name and the data but not the length, as
    // PNG defines it. With the old checksum the chunk itself would be rejected before its data
    // mattered.
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = idat; i < idat + 4 + length; ++i) {
        crc ^= static_cast<unsigned char>(png[i]);
        for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xffffffffu;
    // PNG stores the checksum highest byte first, right after the data, so the shifts run 24, 16,
    // 8, 0.
    for (int k = 0; k < 4; ++k) png[idat + 4 + length + std::size_t(k)] = char(crc >> (24 - 8 * k));

    std::string why;
    ::testing::internal::CaptureStderr();
    SDL_Surface* s = promo::DecodePicture(png, &why);
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(s, nullptr);
    if (s) SDL_FreeSurface(s);
    EXPECT_EQ(printed, "");
    // rfind with position 0 matches only at the start, so this tests the prefix. The prefix is 8
    // characters long, hence the size check that follows.
    EXPECT_EQ(why.rfind("libpng: ", 0), 0u) << why;
    EXPECT_GT(why.size(), 8u) << "the decoder's own words follow";
}

}  // namespace
