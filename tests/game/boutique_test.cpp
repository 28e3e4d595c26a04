// The boutique: buying (coins and ownership together, whatever kill comes between), the
// week's rack, stored ownerships the catalogue no longer has, and the panel in its scenes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <numeric>
#include <set>

#include "engine/automation/TestDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/boutique/Boutique.h"
#include "game/boutique/BoutiqueWardrobe.h"
#include "game/boutique/Closet.h"
#include "game/dressup/DressUp.h"
#include "game/lookbook/LookTools.h"
#include "game/lookbook/LookbookPanel.h"
#include "game/lookbook/ShareCode.h"
#include "game/boutique/Shop.h"
#include "game/boutique/WeekRack.h"
#include "game/state/Coins.h"
#include "game/state/Keys.h"
#include "game/state/Palettes.h"

namespace {

namespace fs = std::filesystem;
using boutique::Catalogue;
using boutique::Sale;
using eng::Prefs;

// A small catalogue: a hat, a dress and a palette.
Catalogue small() {
    std::string fault;
    Catalogue c = Catalogue::fromJson(nlohmann::json::parse(R"({"items": [
        {"id": "hat", "name": "Hat", "category": "Crown", "price": 100, "picture": "p/hat"},
        {"id": "gown", "name": "Gown", "category": "Dress", "price": 250, "picture": "p/gown", "tags": ["glam"]},
        {"id": "neon-palette", "name": "Neon", "category": "palette", "palette": "neon", "price": 0, "picture": "p/neon"}
    ]})"), &fault);
    EXPECT_EQ(fault, "");
    return c;
}

class Shop : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::openInMemory();
        eng::Log::setEnabled(true);
        eng::Log::clear();
        boutique::betweenDebitAndMark() = nullptr;
    }
    void TearDown() override { boutique::betweenDebitAndMark() = nullptr; }
    Catalogue cat = small();
};

TEST_F(Shop, APurchaseTakesThePriceAndMarksTheItemOrChangesNothingAndSaysWhy) {
    struct Case {
        int coins;
        const char* ownedBefore;
        const char* id;
        Sale sale;
        int coinsAfter;
        const char* ownedAfter;
        const char* says;
    };
    const Case cases[] = {
        {500, "", "gown", Sale::Bought, 250, "gown", "Gown is yours!"},
        {250, "hat", "gown", Sale::Bought, 0, "hat,gown", "Gown is yours!"},  // every coin it has
        {249, "", "gown", Sale::TooFewCoins, 249, "", "Gown costs 250 coins: 1 more to go."},
        {0, "", "neon-palette", Sale::Bought, 0, "neon-palette", "Neon is yours!"},  // a free one
        {-40, "", "neon-palette", Sale::TooFewCoins, -40, "", "Neon costs 0 coins: 40 more to go."},
        {900, "hat", "hat", Sale::Owned, 900, "hat", "You already own Hat."},
        {900, "", "cape", Sale::Unknown, 900, "", "The boutique has no item \"cape\"."},
        {900, "", "", Sale::Unknown, 900, "", "The boutique has no item \"\"."},
        {INT_MAX, "", "hat", Sale::Bought, INT_MAX - 100, "hat", "Hat is yours!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " with " + std::to_string(c.coins));
        Prefs::deleteAll();
        Prefs::setInt(keys::TotalCoins, c.coins);
        if (*c.ownedBefore) Prefs::setString(keys::BoutiqueOwned, c.ownedBefore);
        boutique::Outcome o = boutique::buy(c.id, cat);
        EXPECT_EQ(o.sale, c.sale);
        EXPECT_EQ(o.message, c.says);
        EXPECT_EQ(Prefs::getInt(keys::TotalCoins), c.coinsAfter);
        EXPECT_EQ(Prefs::getString(keys::BoutiqueOwned), c.ownedAfter);
    }
}

TEST_F(Shop, TwoBuysAtOnceSpendEachCoinOnce) {
    Prefs::setInt(keys::TotalCoins, 300);
    // Both in one frame: the second sees what the first left.
    EXPECT_EQ(boutique::buy("gown", cat).sale, Sale::Bought);
    EXPECT_EQ(boutique::buy("hat", cat).sale, Sale::TooFewCoins);
    EXPECT_EQ(boutique::buy("gown", cat).sale, Sale::Owned);
    // Nested in another write's transaction, as a payout might be.
    Prefs::transaction([&] {
        coins::add(200);
        EXPECT_EQ(boutique::buy("hat", cat).sale, Sale::Bought);
        EXPECT_EQ(boutique::buy("hat", cat).sale, Sale::Owned);
    });
    EXPECT_EQ(Prefs::getInt(keys::TotalCoins), 150);
    EXPECT_EQ(boutique::ownedIds(), (std::vector<std::string>{"gown", "hat"}));
}

TEST_F(Shop, CoinsStayWithinThirtyTwoBits) {
    struct Case {
        int balance, amount, after;
    };
    const Case adds[] = {{10, 5, 15}, {INT_MAX - 10, 100, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}, {5, -20, 0}, {0, 0, 0}};
    for (const Case& c : adds) {
        Prefs::setInt(keys::TotalCoins, c.balance);
        EXPECT_EQ(coins::add(c.amount), c.after) << c.balance << " + " << c.amount;
        EXPECT_EQ(Prefs::getInt(keys::TotalCoins), c.after);
    }
    const Case spends[] = {{300, 300, 0}, {299, 300, 299}, {300, -5, 300}};
    for (const Case& c : spends) {
        Prefs::setInt(keys::TotalCoins, c.balance);
        EXPECT_EQ(coins::spend(c.amount), c.after != c.balance || c.amount == 0) << c.balance << " - " << c.amount;
        EXPECT_EQ(Prefs::getInt(keys::TotalCoins), c.after);
    }
}

TEST_F(Shop, AStoredItemTheCatalogueNoLongerHasIsLoggedAndKept) {
    Prefs::setString(keys::BoutiqueOwned, "hat,old-cape");
    boutique::reportStrays(cat);
    EXPECT_TRUE(eng::Log::contains("the stored item \"old-cape\" is not in the catalogue any more"));
    EXPECT_FALSE(eng::Log::contains("\"hat\" is not"));
    Prefs::setInt(keys::TotalCoins, 300);
    EXPECT_EQ(boutique::buy("gown", cat).sale, Sale::Bought);
    EXPECT_EQ(Prefs::getString(keys::BoutiqueOwned), "hat,old-cape,gown");
}

TEST_F(Shop, ABoughtItemIsNewUntilFirstWorn) {
    Prefs::setInt(keys::TotalCoins, 1000);
    EXPECT_FALSE(boutique::isNew("hat"));
    boutique::buy("hat", cat);
    EXPECT_TRUE(boutique::isNew("hat"));
    boutique::markWorn("hat");
    boutique::markWorn("hat");
    boutique::markWorn("gown");  // not owned: nothing to mark
    EXPECT_FALSE(boutique::isNew("hat"));
    EXPECT_EQ(Prefs::getString(keys::BoutiqueWorn), "hat");
}

// A process that buys and is killed: after the restart, the coins and the items account for
// each other exactly, wherever the kill fell.
class ShopKilled : public Shop {
protected:
    void SetUp() override {
        Shop::SetUp();
        dir = fs::path(::testing::TempDir()) / ("fs-shop-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.sqlite3";
    }
    void TearDown() override {
        Prefs::openInMemory();
        fs::remove_all(dir);
        Shop::TearDown();
    }
    int spentOn(const std::vector<std::string>& ids) {
        int sum = 0;
        for (auto& id : ids) sum += cat.find(id) ? cat.find(id)->price : 0;
        return sum;
    }
    fs::path dir, file;
};

TEST_F(ShopKilled, AKillBetweenTheDebitAndTheMarkLeavesBothUndone) {
    auto child = ::fork();
    if (child == 0) {
        Prefs::openInMemory();
        if (!Prefs::open(file)) ::_exit(1);
        Prefs::setInt(keys::TotalCoins, 500);
        boutique::betweenDebitAndMark() = [] { ::kill(::getpid(), SIGKILL); };
        boutique::buy("gown", small());
        ::_exit(2);  // never reached
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt(keys::TotalCoins), 500);
    EXPECT_FALSE(boutique::owns("gown"));
}

TEST_F(ShopKilled, AKillAtARandomPointLosesNoCoinAndNoItem) {
    eng::Random::seed(28);
    const int start = 100000;
    for (int round = 0; round < 8; ++round) {
        fs::remove(file);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        auto child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            Prefs::openInMemory();
            if (!Prefs::open(file)) ::_exit(1);
            Prefs::setInt(keys::TotalCoins, start);
            Catalogue c = small();
            // Buys, and has its purchases taken back by hand (as a test only can), on and on.
            for (int n = 1;; ++n) {
                boutique::buy(n % 2 ? "gown" : "hat", c);
                if (n % 10 == 0) Prefs::transaction([] { Prefs::setString(keys::BoutiqueOwned, ""); coins::add(350); });
                if (::write(pipeFds[1], &n, sizeof n) != sizeof n) ::_exit(2);
            }
        }
        ::close(pipeFds[1]);
        int n = 0;
        int wanted = 1 + eng::Random::draw(0, 300);
        for (int i = 0; i < wanted && ::read(pipeFds[0], &n, sizeof n) == sizeof n; ++i) {}
        ::kill(child, SIGKILL);
        ::close(pipeFds[0]);
        ::waitpid(child, nullptr, 0);

        Prefs::openInMemory();
        ASSERT_TRUE(Prefs::open(file)) << "round " << round;
        auto owned = boutique::ownedIds();
        EXPECT_EQ(Prefs::getInt(keys::TotalCoins) + spentOn(owned), start) << "round " << round;
        EXPECT_EQ(std::set<std::string>(owned.begin(), owned.end()).size(), owned.size()) << "bought twice";
        Prefs::close();
    }
}

TEST(WeekRack, OneRackForEveryoneAllWeekAndANewOneOnMonday) {
    const Catalogue& c = Catalogue::shared();
    ASSERT_GE(c.entries.size(), 40u);
    auto ids = [&](daily::TimePoint t) {
        std::vector<std::string> out;
        for (auto* e : boutique::weekRack(c, t)) out.push_back(e->id);
        return out;
    };
    // Monday 4 January 2027 to Sunday the 10th, morning and night, whatever the game's seed.
    auto monday = ids(daily::LocalMoment(2027, 1, 4, 0, 0, 1));
    ASSERT_EQ(monday.size(), std::size_t(boutique::kWeekRackSize));
    EXPECT_EQ(std::set<std::string>(monday.begin(), monday.end()).size(), monday.size());
    for (int seed : {1, 7, 99}) {
        eng::Random::seed(seed);
        for (int day = 4; day <= 10; ++day)
            for (int hour : {0, 23}) EXPECT_EQ(ids(daily::LocalMoment(2027, 1, day, hour, 59, 0)), monday) << day;
    }
    EXPECT_EQ(boutique::weekOf(daily::LocalMoment(2027, 1, 10, 23, 59, 59)), 20270104);
    EXPECT_EQ(boutique::weekOf(daily::LocalMoment(2027, 1, 1, 12, 0, 0)), 20261228);  // across the year
    EXPECT_NE(ids(daily::LocalMoment(2027, 1, 11, 0, 0, 1)), monday);
    EXPECT_NE(ids(daily::LocalMoment(2027, 1, 3, 23, 59, 0)), monday);
    for (auto* e : boutique::weekRack(c, daily::LocalMoment(2027, 3, 1, 9, 0, 0))) EXPECT_FALSE(e->isPalette());
}

TEST(BoutiqueScene, OpensFromTheModeSelectionBuysAndTheBackKeyClosesIt) {
    eng::test::HeadlessGame game;
    game.setInt(keys::PrivacyPolicy, 1);
    ASSERT_TRUE(game.load("MainSelection"));
    game.wait(1);
    game.setInt(keys::TotalCoins, 5000);
    ASSERT_TRUE(game.tap("BoutiqueButton"));
    EXPECT_TRUE(game.expectActive("BoutiquePanel"));
    EXPECT_TRUE(game.expectText("RackTitle", "New this week"));
    auto* shop = static_cast<Boutique*>(game.behaviour("Boutique"));
    ASSERT_NE(shop, nullptr);
    const boutique::Entry* first = shop->shown().at(0);
    ASSERT_TRUE(game.tap("BoutiquePanel/Panel/Card0/BuyCard 0"));
    EXPECT_TRUE(game.expectInt(keys::TotalCoins, 5000 - first->price));
    EXPECT_TRUE(game.expectActive("Card0/Owned"));
    EXPECT_TRUE(game.expectActive("Card0/NewBadge"));
    EXPECT_TRUE(game.expectText("BoutiqueMessage", first->name + " is yours!"));
    // Too few coins: the +100 video is offered.
    game.setInt(keys::TotalCoins, 10);
    ASSERT_TRUE(game.call("Boutique.Buy", std::string("midnight-slip-dress")));
    EXPECT_TRUE(game.expectActive("BoutiqueVideo"));
    EXPECT_TRUE(game.expectInt(keys::TotalCoins, 10));
    ASSERT_TRUE(game.key("back"));
    EXPECT_TRUE(game.expectActive("BoutiquePanel", false));
    EXPECT_TRUE(game.expectScene("MainSelection"));
    ASSERT_TRUE(game.key("back"));  // the mode selection itself ignores it
    game.wait(0.5);
    EXPECT_TRUE(game.expectScene("MainSelection"));
}

TEST(BoutiqueScene, TheFreeModeCoinCounterOpensItAndStopsTheClockNeverInAMatch) {
    eng::test::HeadlessGame game;
    ASSERT_TRUE(game.load("PromNightEvent"));
    game.wait(3);
    ASSERT_TRUE(game.tap("CoinsPanel"));
    EXPECT_TRUE(game.expectActive("BoutiquePanel"));
    EXPECT_EQ(eng::Engine::get().clock.timeScale, 0.0f);
    ASSERT_TRUE(game.key("back"));
    EXPECT_TRUE(game.expectActive("BoutiquePanel", false));
    EXPECT_EQ(eng::Engine::get().clock.timeScale, 1.0f);
    EXPECT_TRUE(game.expectActive("HomeExitPanel", false));  // one press, one effect

    ASSERT_TRUE(game.load("Multi-PromNightEvent"));
    game.wait(1);
    EXPECT_EQ(eng::test::HeadlessGame::anyObject("BoutiquePanel"), nullptr);
}

}  // namespace

namespace {

TEST(BoutiqueWardrobe, BoughtItemsFollowTheSeedsInEveryEventThatHoldsTheirCategory) {
    struct Case {
        const char* scene;
        const char* id;
        const char* panel;  // nullptr: the event has no such category
    };
    const Case cases[] = {
        {"PromNightEvent", "terracotta-wrap-dress", "GownsPanel"},
        {"CollegeEvent", "sky-star-hoodie", "HoodiesPanel"},
        {"HighSchoolDressEvent", "sky-star-hoodie", nullptr},
        {"Multi-BeachEvent", "teal-drop-earrings", "EarringsPanel"},  // a match's wardrobe too
        // An item hangs only in the panels it fits: trousers, never among the capes.
        {"CollegeEvent", "wide-cream-trousers", "TrousersPanel"},
        {"PromNightEvent", "wide-cream-trousers", nullptr},
        {"BeachEvent", "cocoa-beret", "HatsPanel"},
        {"UnicornDressUpEvent", "cocoa-beret", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.id);
        // The seed's lists as a player who bought nothing has them.
        std::vector<std::vector<std::string>> seed;
        auto lists = [](const WardrobeRoom& w) {
            return std::vector<std::vector<std::string>>{w.DressesAssign, w.HoodieAssign, w.EaringAssign, w.ShoesAssign};
        };
        {
            eng::test::HeadlessGame fresh;
            ASSERT_TRUE(fresh.load(c.scene));
            fresh.frames(2);
            seed = lists(DressUp::live()->wardrobeRoom());
        }
        eng::test::HeadlessGame game;
        game.setString(keys::BoutiqueOwned, std::string(c.id) + ",cocoa-ankle-boots");
        ASSERT_TRUE(game.load(c.scene));
        game.frames(2);
        DressUp* d = DressUp::live();
        EXPECT_EQ(lists(d->wardrobeRoom()), seed) << "the seed's lists stay as they are";
        eng::Object* button = c.panel ? game.anyObject(std::string(c.panel) + "/WearBought " + c.id) : nullptr;
        if (!c.panel) {
            EXPECT_EQ(game.anyObject(std::string("WearBought ") + c.id), nullptr);
            continue;
        }
        ASSERT_NE(button, nullptr);
        // After the seed's buttons and the bin.
        eng::Object* panel = button->parent();
        int at = -1, lastSeed = -1;
        for (int i = 0; i < panel->childCount(); ++i) {
            if (panel->child(i) == button) at = i;
            if (panel->child(i)->get<eng::Button>() && panel->child(i)->name.rfind("WearBought", 0) != 0) lastSeed = i;
        }
        EXPECT_GT(at, lastSeed);
        EXPECT_TRUE(game.anyObject(std::string(c.panel) + "/WearBought " + c.id + "/NewBadge")->activeSelf());

        const boutique::Entry* e = Catalogue::shared().find(c.id);
        ASSERT_TRUE(game.call("BoutiqueWardrobe.WearBought", std::string(c.id)));
        const WardrobeRoom& w = d->wardrobeRoom();
        EXPECT_EQ(w.boutique[std::size_t(*e->item)], c.id);
        EXPECT_EQ(w.worn[std::size_t(*e->item)], 0);
        EXPECT_FALSE(game.anyObject(std::string(c.panel) + "/WearBought " + c.id + "/NewBadge")->activeSelf());
        EXPECT_TRUE(game.expectString(keys::BoutiqueWorn, c.id));
        // The judges read the category's flag, as for a seed item.
        EXPECT_TRUE(w.*WardrobeRoom::categories()[std::size_t(*e->item)].flag);
    }
}

TEST(BoutiqueWardrobe, AnItemNotBoughtCannotBeWornFromTheWardrobe) {
    eng::test::HeadlessGame game;
    ASSERT_TRUE(game.load("PromNightEvent"));
    game.frames(2);
    ASSERT_TRUE(game.call("BoutiqueWardrobe.WearBought", std::string("terracotta-wrap-dress")));
    EXPECT_TRUE(game.expectLog("\"terracotta-wrap-dress\" is not bought"));
    EXPECT_EQ(DressUp::live()->wardrobeRoom().boutique[std::size_t(Item::Dress)], "");
    EXPECT_FALSE(DressUp::live()->wardrobeRoom().DressTrue);
}

}  // namespace

namespace {

TEST(TryOn, ACodesBoutiqueItemNotOwnedIsATryOnTheLookbookRefusesUntilBought) {
    std::string code;
    {
        eng::test::HeadlessGame game;
        game.setString(keys::BoutiqueOwned, "terracotta-wrap-dress");
        ASSERT_TRUE(game.load("PromNightEvent"));
        game.frames(2);
        ASSERT_TRUE(game.call("BoutiqueWardrobe.WearBought", std::string("terracotta-wrap-dress")));
        EXPECT_TRUE(game.expectActive("TryOnBar", false)) << "an owned item is no try-on";
        auto* tools = DressUp::live()->collaborator<LookTools>();
        code = lookbook::encode(tools->shape, tools->outfit());
    }
    eng::test::HeadlessGame game;  // another player: a fresh store
    game.setInt(keys::TotalCoins, 10);
    ASSERT_TRUE(game.load("PromNightEvent"));
    game.frames(2);
    ASSERT_TRUE(game.call("LookTools.EnterCodeText", code));
    game.frames(1);
    EXPECT_EQ(DressUp::live()->wardrobeRoom().boutique[std::size_t(Item::Dress)], "terracotta-wrap-dress") << code;
    EXPECT_TRUE(game.expectActive("TryOnBar"));
    EXPECT_TRUE(game.expectText("TryOnText", "Trying on: Terracotta Wrap Dress"));
    ASSERT_TRUE(game.call("LookbookPanel.SaveLookNamed", std::string("Gala")));
    EXPECT_TRUE(game.expectLog("a look with a try-on is not saved"));
    EXPECT_TRUE(LookbookPanel::store().list("PromNightEvent").empty());
    ASSERT_TRUE(game.call("TryOnBar.BuyTryOn"));
    EXPECT_TRUE(game.expectInt(keys::TotalCoins, 10));  // too few: nothing taken
    const int price = Catalogue::shared().find("terracotta-wrap-dress")->price;
    game.setInt(keys::TotalCoins, price);
    ASSERT_TRUE(game.call("TryOnBar.BuyTryOn"));
    game.frames(1);
    EXPECT_TRUE(game.expectInt(keys::TotalCoins, 0));
    EXPECT_TRUE(game.expectActive("TryOnBar", false));
    ASSERT_TRUE(game.call("LookbookPanel.SaveLookNamed", std::string("Gala")));
    EXPECT_EQ(LookbookPanel::store().list("PromNightEvent").size(), 1u);
}

TEST(TryOn, AColourFromAPaletteNotBoughtIsATryOnOfThePalette) {
    auto firstOf = [](const char* palette) { return palettes::palette(palette)->swatches.front(); };
    const int pastel = firstOf("pastel");
    std::string code;
    {
        eng::test::HeadlessGame game;
        game.setString(keys::BoutiqueOwned, "pastel-palette");
        ASSERT_TRUE(game.load("BeachEvent"));
        game.frames(2);
        DressUp& d = *DressUp::live();
        d.DressChange(1);
        d.wardrobeRoom().paint(Item::Dress, pastel);
        game.frames(1);
        EXPECT_TRUE(game.expectActive("TryOnBar", false)) << "a bought palette's colour is no try-on";
        auto* tools = d.collaborator<LookTools>();
        code = lookbook::encode(tools->shape, tools->outfit());
    }
    eng::test::HeadlessGame game;  // another player, who has only the free colours
    game.setInt(keys::TotalCoins, 0);
    ASSERT_TRUE(game.load("BeachEvent"));
    game.frames(2);
    ASSERT_TRUE(game.call("LookTools.EnterCodeText", code));
    game.frames(1);
    WardrobeRoom& room = DressUp::live()->wardrobeRoom();
    ASSERT_EQ(room.colour[std::size_t(Item::Dress)], pastel) << "the colour is worn, as a try-on";
    EXPECT_TRUE(game.expectActive("TryOnBar"));
    EXPECT_TRUE(game.expectText("TryOnText", "Trying on: Pastel Palette"));

    struct Case {
        int colour;
        const char* tryOn;
    } cases[] = {
        {0, ""},                                     // as drawn
        {firstOf("classic"), ""},                    // the free palette
        {pastel, "pastel-palette"},                  // sold, not bought
        {firstOf("metallic"), "metallic-palette"},
        {palettes::swatchCount() + 1, ""},           // no such swatch: nothing to buy
    };
    for (const Case& c : cases) {
        std::array<int, kItemCount> colours{};
        colours[std::size_t(Item::Shoes)] = c.colour;
        EXPECT_EQ(WardrobeRoom::tryOnAmong({}, colours), c.tryOn) << c.colour;
    }

    // The lookbook of an in-memory store outlives the game (other tests save looks of other
    // events): count what this test adds, and leave none behind.
    const std::size_t kept = LookbookPanel::store().list("BeachEvent").size();
    ASSERT_TRUE(game.call("LookbookPanel.SaveLookNamed", std::string("Pastel")));
    EXPECT_TRUE(game.expectLog("a look with a try-on is not saved"));
    EXPECT_EQ(LookbookPanel::store().list("BeachEvent").size(), kept);
    game.setInt(keys::TotalCoins, Catalogue::shared().find("pastel-palette")->price);
    ASSERT_TRUE(game.call("TryOnBar.BuyTryOn"));
    game.frames(1);
    EXPECT_TRUE(game.expectInt(keys::TotalCoins, 0));
    EXPECT_TRUE(Prefs::getString(keys::BoutiqueOwned).find("pastel-palette") != std::string::npos);
    EXPECT_TRUE(game.expectActive("TryOnBar", false));
    ASSERT_TRUE(game.call("LookbookPanel.SaveLookNamed", std::string("Pastel")));
    EXPECT_EQ(LookbookPanel::store().list("BeachEvent").size(), kept + 1);
    for (auto& l : LookbookPanel::store().list("BeachEvent")) LookbookPanel::store().remove(l.id);
}

}  // namespace

namespace {

TEST(Closet, CountsAndFiltersWhatIsOwnedAndOpensEachItemWhereItLives) {
    eng::test::HeadlessGame game;
    game.setInt(keys::PrivacyPolicy, 1);
    game.setString(keys::BoutiqueOwned, "terracotta-wrap-dress,sky-star-hoodie,gone-cape");
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(2);
    ASSERT_TRUE(game.tap("Closet"));
    auto* closet = static_cast<Closet*>(game.behaviour("Closet"));
    ASSERT_NE(closet, nullptr);
    auto chipOf = [&](Item item) {
        for (std::size_t i = 0; i < closet->Categories.size(); ++i)
            if (closet->Categories[i].item == item) return int(i) + 1;
        return -1;
    };
    auto seedOf = [&](Item item, int event) {
        int n = 0;
        for (auto& s : closet->Seed)
            n += s.item == item && (event == 0 || std::count(s.events.begin(), s.events.end(), event));
        return n;
    };
    // Every event's own items and the two bought ones the catalogue has.
    EXPECT_EQ(closet->countOf(0), int(closet->Seed.size()) + 2);
    EXPECT_EQ(closet->countOf(chipOf(Item::Dress)), seedOf(Item::Dress, 0) + 1);
    EXPECT_TRUE(game.expectText("ClosetSummary", "You own " + std::to_string(closet->Seed.size() + 2) + " items, 2 from the boutique"));

    struct Case {
        Item item;
        int event;  // a chip of Events, 0: all
        int bought;  // bought items shown
    };
    const int prom = 3, highSchool = 1;  // chips: the events in their order
    ASSERT_EQ(closet->Events[prom - 1].scene, "PromNightEvent");
    const Case cases[] = {{Item::Dress, prom, 1}, {Item::Hoodie, highSchool, 0}, {Item::Hoodie, 0, 1}, {Item::Shoes, prom, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.item)) + " in " + std::to_string(c.event));
        ASSERT_TRUE(game.call("Closet.FilterCategory", chipOf(c.item)));
        ASSERT_TRUE(game.call("Closet.FilterEvent", c.event));
        int bought = 0, seed = 0;
        for (auto& e : closet->shown()) {
            EXPECT_EQ(e.item, c.item);
            (e.boutiqueId.empty() ? seed : bought)++;
        }
        EXPECT_EQ(bought, c.bought);
        EXPECT_EQ(seed, seedOf(c.item, c.event ? closet->Events[std::size_t(c.event - 1)].number : 0));
    }
    // A bought item opens in the boutique, on its rack.
    ASSERT_TRUE(game.call("Closet.FilterCategory", chipOf(Item::Dress)));
    ASSERT_TRUE(game.call("Closet.FilterEvent", prom));
    ASSERT_EQ(closet->shown().at(0).boutiqueId, "terracotta-wrap-dress");
    ASSERT_TRUE(game.tap("ClosetPanel/Panel/OpenCell 0"));
    EXPECT_TRUE(game.expectActive("ClosetPanel", false));
    EXPECT_TRUE(game.expectActive("BoutiquePanel"));
    EXPECT_TRUE(game.expectText("RackTitle", "Dresses"));
    // The back key closes the closet where it was opened.
    ASSERT_TRUE(game.call("Boutique.Close"));
    ASSERT_TRUE(game.call("Closet.Open"));
    ASSERT_TRUE(game.key("back"));
    EXPECT_TRUE(game.expectActive("ClosetPanel", false));
    EXPECT_TRUE(game.expectScene("MainSelection"));
    // An event's own item opens its event with it on.
    ASSERT_TRUE(game.call("Closet.Open"));
    ASSERT_NE(closet->shown().at(2).seed, nullptr);
    const int num = closet->shown().at(2).seed->num;  // the closet goes with its scene
    ASSERT_TRUE(game.call("Closet.OpenCell", 2));
    game.wait(1);
    EXPECT_TRUE(game.expectScene("PromNightEvent"));
    EXPECT_EQ(DressUp::live()->wardrobeRoom().worn[std::size_t(Item::Dress)], num);
}

}  // namespace
