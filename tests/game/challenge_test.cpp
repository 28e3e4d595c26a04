// The daily challenge: the day's challenge from the date alone, how a look meets a wish, the
// reward paid once a day with its streak (and what a bad stored value does), every wish proven
// possible with the free wardrobe of each event it comes with by the dice's own search, and the
// road through the game: the card, its event, the pay, the next day's card.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/automation/TestDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "content/dressup/WardrobeData.h"
#include "game/challenge/ColourWords.h"
#include "game/challenge/DailyWish.h"
#include "game/challenge/Day.h"
#include "game/challenge/Record.h"
#include "game/challenge/WishPlan.h"
#include "game/dressup/Dice.h"
#include "game/dressup/DressUp.h"
#include "game/rules/StyleRules.h"
#include "game/state/Palettes.h"
#include "game/state/GameManager.h"

namespace {

using nlohmann::json;
using namespace challenge;

json assetFile(const std::string& name) {
    std::ifstream in(std::string(FS_ASSETS_DIR) + "/data/" + name);
    return json::parse(in);
}

Catalogue shippedWishes() {
    Catalogue c;
    auto fault = parse(assetFile("challenges.json"), c);
    EXPECT_FALSE(fault) << *fault;
    return c;
}

Offer offerOfEvent(const events::Event& e) { return offerOf(assetFile("wardrobes/" + std::string(e.wardrobe) + ".json")); }

int day(int y, int m, int d) { return *dayOfKey(y * 10000LL + m * 100 + d); }

Wish wishOf(std::string id, int reward) {
    Wish w;
    w.id = std::move(id);
    w.reward = reward;
    return w;
}

// --- the day's challenge ------------------------------------------------------------------------

TEST(ChallengeDay, DatesAndDaysRoundTripAndTheDayTurnsAtLocalMidnight) {
    EXPECT_EQ(day(1970, 1, 1), 0);
    EXPECT_EQ(dateKey(day(2027, 1, 5)), 20270105);
    EXPECT_EQ(dateKey(day(2028, 2, 29)), 20280229);
    EXPECT_EQ(day(2027, 3, 1) - day(2027, 2, 28), 1);
    for (long long bad : {0LL, 5LL, 20270230LL, 20271301LL, 20270100LL, -20270105LL, 123456789LL})
        EXPECT_FALSE(dayOfKey(bad)) << bad;

    const daily::TimePoint lastSecond = daily::LocalMoment(2027, 1, 5, 23, 59, 59);
    const daily::TimePoint midnight = daily::LocalMoment(2027, 1, 6, 0, 0, 0);
    EXPECT_EQ(dayOf(lastSecond), day(2027, 1, 5));
    EXPECT_EQ(dayOf(midnight), day(2027, 1, 6));
    EXPECT_EQ(dayOf(daily::LocalMoment(2027, 1, 5, 0, 0, 0)), day(2027, 1, 5));
    EXPECT_EQ(endOfDay(lastSecond), midnight);
    EXPECT_EQ(endOfDay(daily::LocalMoment(2027, 12, 31, 8, 0, 0)), daily::LocalMoment(2028, 1, 1, 0, 0, 0));
}

TEST(ChallengeDay, ADateHasOneChallengeAndDaysInARowDiffer) {
    const Catalogue wishes = shippedWishes();
    // Pinned: a change of the draw would give every player a different challenge for that date.
    Catalogue fixed;
    for (const char* id : {"a", "b", "c"}) fixed.wishes.push_back(wishOf(id, 10));
    const Today pinned = challengeOf(day(2027, 1, 13), fixed);
    EXPECT_STREQ(pinned.event->scene, "HighSchoolDressEvent");
    EXPECT_EQ(pinned.wish->id, "a");

    std::set<std::string> wishesSeen;
    for (int d = day(2026, 12, 1); d < day(2028, 1, 1); ++d) {
        const Today t = challengeOf(d, wishes);
        const Today again = challengeOf(d, wishes);
        ASSERT_TRUE(t.event && t.wish) << dateKey(d);
        EXPECT_EQ(t.event, again.event);
        EXPECT_EQ(t.wish, again.wish);
        EXPECT_TRUE(t.wish->comesWith(*t.event)) << dateKey(d);
        EXPECT_NE(t.event, challengeOf(d - 1, wishes).event) << "the same event two days running at " << dateKey(d);
        wishesSeen.insert(t.wish->id);
        // Every block of eight days holds each event once.
        if (d % events::kEventCount == 0) {
            std::set<const events::Event*> block;
            for (int k = 0; k < events::kEventCount; ++k) block.insert(challengeOf(d + k, wishes).event);
            EXPECT_EQ(block.size(), std::size_t(events::kEventCount)) << dateKey(d);
        }
    }
    EXPECT_EQ(wishesSeen.size(), wishes.wishes.size()) << "a year shows every wish";
}

TEST(ChallengeDay, AWishComesWithTheEventsItNumbers) {
    Catalogue c;
    const json file = {{"wishes",
                        {{{"id", "seaside"}, {"reward", 1}, {"tag", "glam"}, {"events", {5, 6}}},
                         {{"id", "anywhere"}, {"reward", 1}, {"tag", "glam"}}}}};
    ASSERT_FALSE(parse(file, c));
    for (const events::Event& e : events::kEvents) {
        EXPECT_EQ(c.wishes[0].comesWith(e), e.number == 5 || e.number == 6) << e.number;
        EXPECT_TRUE(c.wishes[1].comesWith(e)) << e.number;
    }
}

// --- what a colour is called -------------------------------------------------------------------

TEST(ChallengeColours, AColourIsNamedByItsHueAndLightness) {
    using W = std::vector<std::string>;
    const std::pair<const char*, W> cases[] = {
        {"#ff9ac0", {"pink", "pastel"}}, {"#fe226e", {"pink"}},   {"#c01848", {"red"}},       {"#c8323c", {"red"}},
        {"#26222e", {"black"}},          {"#fbfbff", {"white"}},  {"#f3ead6", {"white"}},     {"#9aa0b4", {"grey"}},
        {"#c89a64", {"brown"}},          {"#f0d4a0", {"beige"}},  {"#ffc8a8", {"orange", "pastel"}},
        {"#fff0a0", {"yellow", "pastel"}}, {"#2f6a4e", {"green"}}, {"#2b3a78", {"blue"}},     {"#9cc4f0", {"blue", "pastel"}},
        {"#7a2ac0", {"purple"}},         {"#c4a0f0", {"purple", "pastel"}}, {"#fff", {"white"}},
    };
    for (const auto& [hex, words] : cases) EXPECT_EQ(colourWords(hex), words) << hex;
    for (const char* bad : {"", "pink", "#ff9ac", "#gg0000", "ff9ac0"}) EXPECT_FALSE(colourWords(bad)) << bad;
}

// --- how a look meets a wish --------------------------------------------------------------------

ItemLook words(std::vector<std::string> colours, std::vector<std::string> tags = {}) { return {colours, tags}; }

TEST(ChallengeWish, ALookMeetsAWishOrSaysWhatIsMissing) {
    const events::Event* beach = events::byScene("BeachEvent");
    auto wish = [](auto set) {
        Wish w = wishOf("w", 100);
        set(w);
        return w;
    };
    const Wish pink = wish([](Wish& w) { w.colour = "pink"; });
    const Wish hatAndBag = wish([](Wish& w) {
        w.wear = events::Crown | events::Bag;
        w.wearOrder = {events::Crown, events::Bag};  // as the data names them
    });
    const Wish pastels = wish([](Wish& w) { w.only = "pastel"; });
    const Wish glam = wish([](Wish& w) { w.tag = "glam"; });
    const Wish three = wish([](Wish& w) {
        w.countOf = events::Necklace | events::Bracelet | events::Earrings | events::Bag;
        w.atLeast = 3;
    });
    const Worn pinkDress{Item::Dress, events::Dress, words({"pink", "pastel"})};
    const Worn blueSkirt{Item::Skirt, events::Skirt, words({"blue"})};
    const Worn hat{Item::Crown, events::Crown, words({"white"})};
    const Worn bag{Item::Bag, events::Bag, words({"pink", "pastel"})};
    const Worn necklace{Item::Necklace, events::Necklace, words({})};
    const Worn glamLips{Item::Lips, events::Lips, words({}, {"glam", "bold"})};
    struct Case {
        const Wish& wish;
        Look look;
        bool met;
        const char* why;
    };
    const Case cases[] = {
        {pink, {blueSkirt, pinkDress}, true, ""},
        {pink, {blueSkirt, hat}, false, "nothing pink worn"},
        {hatAndBag, {hat, bag}, true, ""},
        {hatAndBag, {bag}, false, "missing a hat"},
        {hatAndBag, {pinkDress}, false, "missing a hat and a bag"},
        {pastels, {pinkDress, bag, necklace, glamLips}, true, ""},  // no colour to speak of: not against it
        {pastels, {pinkDress, blueSkirt, hat}, false, "not pastel: a sarong and a hat"},
        {pastels, {necklace}, false, "nothing pastel worn"},
        {pastels, {}, false, "nothing pastel worn"},
        {glam, {pinkDress, glamLips}, true, ""},
        {glam, {pinkDress}, false, "nothing glam worn"},
        {three, {necklace, bag, Worn{Item::Earrings, events::Earrings, {}}}, true, ""},
        {three, {necklace, bag, hat}, false, "only two of the three worn"},
    };
    for (const Case& c : cases) {
        const Verdict v = judge(c.wish, c.look, beach);
        EXPECT_EQ(v.met, c.met) << c.why;
        EXPECT_EQ(v.why, c.why);
    }
    // Worn in a swatch, an item reads as the swatch's colour; hair is never read; an item past
    // the free wardrobe (bought) is worn with no words.
    const Offer offer = offerOfEvent(*beach);
    auto swatchOf = [](const char* name) {
        for (const palettes::Swatch& s : palettes::table().swatches)
            if (s.name == name) return s.number;
        return 0;
    };
    ASSERT_GT(swatchOf("Hot pink"), 0);
    const Look painted = lookOf(offer, {{Item::Dress, 1}, {Item::Hair, 1}, {Item::Bag, 1000}},
                                {{Item::Dress, swatchOf("Hot pink")}, {Item::Hair, swatchOf("Hot pink")}});
    ASSERT_EQ(painted.size(), 3u);
    EXPECT_EQ(painted[0].look.colours, std::vector<std::string>{"pink"});
    EXPECT_TRUE(painted[1].look.colours.empty());
    EXPECT_EQ(painted[2].wear, events::Bag);
    EXPECT_TRUE(painted[2].look.colours.empty());
    EXPECT_TRUE(judge(pink, painted, beach).met);
    EXPECT_FALSE(judge(pink, lookOf(offer, {{Item::Dress, 1}}), beach).met) << "the first sundress is turquoise";

    EXPECT_EQ(wordsOf(hatAndBag, beach), "A hat and a bag");
    EXPECT_EQ(wordsOf(hatAndBag, events::byScene("PromNightEvent")), "A tiara and a clutch");
}

// A bought item worn reads as its own colour as drawn and its own style tags, unless painted.
TEST(ChallengeWish, ABoughtItemIsReadByItsOwnColourAndTags) {
    const Catalogue wishes = shippedWishes();
    auto wish = [&](const std::string& id) {
        auto it = std::find_if(wishes.wishes.begin(), wishes.wishes.end(), [&](const Wish& w) { return w.id == id; });
        return it == wishes.wishes.end() ? nullptr : &*it;
    };
    int hotPink = 0;
    for (const palettes::Swatch& s : palettes::table().swatches)
        if (s.name == "Hot pink") hotPink = s.number;
    ASSERT_GT(hotPink, 0);
    struct Case {
        std::vector<const char*> bought;
        int paint;  // the dress painted in this swatch, 0: as drawn
        const char* wish;
        bool met;
        const char* why;
    };
    const Case cases[] = {
        {{"lavender-tiered-gown"}, 0, "pastels", true, ""},  // lavender
        {{"lavender-tiered-gown"}, 0, "glam_touch", true, ""},
        {{"lavender-tiered-gown"}, 0, "pink", false, "nothing pink worn"},
        {{"lavender-tiered-gown"}, hotPink, "pink", true, ""},  // painted: the paint counts
        {{"cherry-polka-dress"}, 0, "pastels", false, "not pastel: a gown"},
        {{"cherry-polka-dress"}, 0, "glam_touch", false, "nothing glam worn"},
        {{"daisy-studs"}, 0, "something_white", true, ""},
        {{"mint-heart-purse", "star-tiara"}, 0, "something_green", true, ""},
        {{"mint-heart-purse", "star-tiara"}, 0, "pastels", false, "not pastel: a tiara"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bought[0]) + " / " + c.wish);
        eng::test::HeadlessGame game;
        std::string owned;
        for (const char* id : c.bought) owned += std::string(owned.empty() ? "" : ",") + id;
        game.setString("BoutiqueOwned", owned);
        ASSERT_TRUE(game.load("PromNightEvent"));
        game.frames(2);
        for (const char* id : c.bought) ASSERT_TRUE(game.call("BoutiqueWardrobe.WearBought", std::string(id)));
        if (c.paint) DressUp::live()->wardrobeRoom().paint(Item::Dress, c.paint);
        auto* daily = static_cast<DailyWish*>(game.behaviour("DailyWish"));
        ASSERT_NE(daily, nullptr);
        ASSERT_NE(wish(c.wish), nullptr);
        const Verdict v = judge(*wish(c.wish), daily->lookNow(), events::byScene("PromNightEvent"));
        EXPECT_EQ(v.met, c.met);
        EXPECT_EQ(v.why, c.why);
    }
}

// --- paid once a day, with its streak -----------------------------------------------------------

class ChallengeRecord : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::openInMemory();
        eng::Log::setEnabled(true);
        eng::Log::clear();
    }
    static int coins() { return eng::Prefs::getInt("TotalCoins"); }
    static int stored(const char* key) { return eng::Prefs::getInt(key); }
    const int d0 = day(2027, 1, 5);
};

TEST_F(ChallengeRecord, ADayPaysOnceAndDaysInARowMakeTheStreak) {
    struct Step {
        int day;     // from d0; the clock reads the same day
        bool pays;
        int streak, best;
    };
    const Step steps[] = {
        {0, true, 1, 1},   {0, false, 1, 1},  // two claims in one day
        {1, true, 2, 2},   {2, true, 3, 3},
        {4, true, 1, 3},   // a day missed: the streak starts again, the best stays
        {3, false, 1, 3},  // a clock moved back: a day not after the last paid pays nothing
        {-10, false, 1, 3}, {5, true, 2, 3},
    };
    int paid = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.day);
        EXPECT_EQ(pay(d0 + s.day, 100, d0 + s.day), s.pays);
        paid += s.pays ? 100 : 0;
        EXPECT_EQ(coins(), paid);
        EXPECT_EQ(stored("EarnedCoins"), paid);
        EXPECT_EQ(stored("DailyChallengeStreak"), s.streak);
        EXPECT_EQ(stored("DailyChallengeBest"), s.best);
    }
    EXPECT_EQ(stored("DailyChallengePaid"), dateKey(d0 + 5));
    // The card's streak stands while yesterday or today is paid.
    const Record r = readRecord(d0 + 5);
    EXPECT_EQ(streakOn(r, d0 + 5), 2);
    EXPECT_EQ(streakOn(r, d0 + 6), 2);
    EXPECT_EQ(streakOn(r, d0 + 7), 0);
    EXPECT_TRUE(paidFor(r, d0 + 5));
    EXPECT_FALSE(paidFor(r, d0 + 6));
}

TEST_F(ChallengeRecord, StoredValuesThatAreNoNumberPayNothingTwiceAndSayWhy) {
    using eng::Prefs;
    struct Case {
        std::function<void()> store;
        bool paysToday;
        int streakAfter;
        const char* logs;  // nullptr: no line
    };
    const Case cases[] = {
        {[] { Prefs::setString("DailyChallengePaid", "yesterday"); }, false, 0, "DailyChallengePaid is not a number"},
        {[] { Prefs::setFloat("DailyChallengePaid", 2.5f); }, false, 0, "DailyChallengePaid is not a number"},
        {[] { Prefs::setInt("DailyChallengePaid", 20271345); }, false, 0, "20271345 is no date"},
        {[] { Prefs::setInt("DailyChallengePaid", 29990101); }, false, 0, "lies more than a year ahead"},
        // A text of digits is still the date it says (the day before: the streak goes on).
        {[] { Prefs::setString("DailyChallengePaid", "20270104"), Prefs::setInt("DailyChallengeStreak", 4); }, true, 5, nullptr},
        {[] { Prefs::setInt("DailyChallengePaid", 20270104), Prefs::setString("DailyChallengeStreak", "lots"); }, true, 1,
         "DailyChallengeStreak is not a number"},
        {[] { Prefs::setInt("DailyChallengeStreak", -3); }, true, 1, "DailyChallengeStreak -3 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logs ? c.logs : "digits");
        Prefs::deleteAll();
        eng::Log::clear();
        c.store();
        EXPECT_EQ(pay(d0, 100, d0), c.paysToday);
        EXPECT_EQ(coins(), c.paysToday ? 100 : 0);
        EXPECT_EQ(Prefs::getInt("DailyChallengePaid"), dateKey(d0)) << "a date that cannot be read counts as today";
        if (c.paysToday) {
            EXPECT_EQ(stored("DailyChallengeStreak"), c.streakAfter);
        }
        const auto& lines = eng::Log::lines();
        const bool logged = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return c.logs && l.find(c.logs) != std::string::npos;
        });
        EXPECT_EQ(logged, c.logs != nullptr);
        EXPECT_FALSE(pay(d0, 100, d0)) << "and never twice";
    }
}

// --- every wish can come true in each of its events ---------------------------------------------

// A look that passes the event's judges and meets the wish, found over the free wardrobe by the
// dice's "For the theme" search with the wish (challenge::rollFor), aimed at every class that
// passes. Empty when none is found.
std::vector<std::pair<Item, int>> lookFor(const Wish& wish, const events::Event& event, const Offer& offer) {
    std::vector<dice::Slot> slots;
    for (const CategoryOffer& c : offer) {
        dice::Slot s;
        s.item = c.item;
        s.count = int(c.items.size());
        slots.push_back(s);
    }
    dice::Target passing;
    const events::ClassRuleSteps& steps = events::stepsOf(event.classRule);
    for (int i = 0; i < steps.count; ++i)
        if (steps.steps[i].cls != events::LookClass::Fail) passing.push_back(&steps.steps[i].when);
    for (int seed = 1; seed <= 4; ++seed) {
        eng::Random::seed(std::uint64_t(seed));
        const WishRoll r = rollFor(wish, event, offer, slots, dice::clashesOf(slots, event.scene), passing);
        if (!r.metWish) continue;
        std::vector<std::pair<Item, int>> look;
        std::uint32_t worn = 0;
        for (const dice::Change& ch : r.roll.changes)
            if (ch.num > 0) look.push_back({ch.item, ch.num}), worn |= WardrobeRoom::wearOf(ch.item);
        // Checked again here by the rules themselves, not by what the search says of itself.
        if (rules::classify(event.classRule, worn).cls != events::LookClass::Fail && judge(wish, lookOf(offer, look), &event).met)
            return look;
    }
    return {};
}

TEST(ChallengeWishes, EveryWishCanComeTrueInEachOfItsEvents) {
    const Catalogue wishes = shippedWishes();
    for (const events::Event& e : events::kEvents) {
        const Offer offer = offerOfEvent(e);
        for (const Wish& w : wishes.wishes)
            if (w.comesWith(e)) {
                EXPECT_FALSE(lookFor(w, e, offer).empty()) << w.id << " in " << e.scene;
            }
    }
    // And the search finds nothing where nothing can be: the uniform's skirts are never pastel,
    // and its wardrobe has no jeans.
    const events::Event& school = *events::byScene("HighSchoolDressEvent");
    Wish pastels = wishOf("pastels", 1), jeans = wishOf("jeans", 1);
    pastels.only = "pastel";
    jeans.wear = events::Jeans;
    EXPECT_TRUE(lookFor(pastels, school, offerOfEvent(school)).empty());
    EXPECT_TRUE(lookFor(jeans, school, offerOfEvent(school)).empty());
}

// --- the road through the game ------------------------------------------------------------------

class ChallengeRoad : public ::testing::Test {
protected:
    eng::test::HeadlessGame game;
    daily::TimePoint clock = daily::LocalMoment(2027, 1, 13, 12, 0, 0);

    void SetUp() override {
        daily::TimeSource() = [this] { return clock; };
        game.setInt("PrivacyPolicy", 1);
    }
    void TearDown() override { daily::TimeSource() = [] { return daily::Clock::now(); }; }

    // Dresses `look` through the item operations and hands it in; the coins the level paid.
    int handIn(const std::vector<std::pair<Item, int>>& look) {
        game.wait(2.8);  // the task card closes
        for (auto [item, num] : look)
            EXPECT_TRUE(game.call(std::string("DressUp.") + WardrobeRoom::categories()[std::size_t(item)].change, num));
        EXPECT_TRUE(game.tap("OkBtnClickCameraOn"));
        game.wait(0.5);
        EXPECT_TRUE(game.tap("DoneBtn"));
        game.wait(1.5);
        EXPECT_TRUE(game.expectActive("Congo"));
        return GameManager::Instance().Scoring;
    }
};

TEST_F(ChallengeRoad, TheCardOpensItsEventTheWishPaysOnceAndTheNextDayBringsTheNextChallenge) {
    const Catalogue wishes = shippedWishes();
    const int today = dayOf(clock);
    const Today t = challengeOf(today, wishes);
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(1);
    EXPECT_TRUE(game.expectText("ChallengeEvent", dressup::eventInfo(t.event->scene).title));
    EXPECT_TRUE(game.expectText("ChallengeWish", wordsOf(*t.wish, t.event)));
    EXPECT_TRUE(game.expectText("ChallengeReward", "+" + std::to_string(t.wish->reward)));
    EXPECT_TRUE(game.expectText("ChallengeCountdown", "12:00:00"));
    EXPECT_TRUE(game.expectText("ChallengeStreak", "Streak 0"));

    ASSERT_TRUE(game.call("DailyChallenge.Open"));
    game.frames(1);
    ASSERT_TRUE(game.expectScene(t.event->scene));
    const std::vector<std::pair<Item, int>> look = lookFor(*t.wish, *t.event, offerOfEvent(*t.event));
    ASSERT_FALSE(look.empty());
    int level = handIn(look);
    EXPECT_TRUE(game.expectInt("TotalCoins", level + t.wish->reward));
    EXPECT_TRUE(game.expectInt("DailyChallengePaid", dateKey(today)));
    EXPECT_TRUE(game.expectInt("DailyChallengeStreak", 1));
    EXPECT_TRUE(game.expectFloat("DailyStylist", 1));
    EXPECT_TRUE(game.expectText("DailyWishResult", "Daily challenge done! +" + std::to_string(t.wish->reward) + " coins"));
    ASSERT_TRUE(game.call("JudgeCardPanel.OpenWhy"));
    EXPECT_TRUE(game.expectText("WishLine", "Daily wish \"" + wordsOf(*t.wish, t.event) + "\": met!"));
    ASSERT_TRUE(game.call("JudgeCardPanel.CloseWhy"));

    // Played again the same day: still the challenge, but paid once.
    const int before = eng::Prefs::getInt("TotalCoins");
    ASSERT_TRUE(game.tap("Next"));
    for (int i = 0; i < 1200 && !(game.expectScene(t.event->scene) && i > 2); ++i) game.frames(1);
    ASSERT_TRUE(game.expectScene(t.event->scene));
    level = handIn(look);
    EXPECT_TRUE(game.expectInt("TotalCoins", before + level));
    EXPECT_TRUE(game.expectText("DailyWishResult", "Daily wish met: already paid for that day"));
    EXPECT_TRUE(game.expectFloat("DailyStylist", 1));

    // Back on the card: done for today; past midnight, the next day's challenge.
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(1);
    EXPECT_TRUE(game.expectText("ChallengeReward", "Done"));
    EXPECT_TRUE(game.expectActive("ChallengeDone"));
    EXPECT_TRUE(game.expectText("ChallengeStreak", "Streak 1"));
    ASSERT_TRUE(game.tap("Profile"));
    EXPECT_TRUE(game.expectText("ChallengeStreaks", "Daily streak 1 \u00b7 best 1"));
    ASSERT_TRUE(game.tap("CloseProfile"));
    clock = daily::LocalMoment(2027, 1, 14, 0, 0, 1);
    game.frames(1);
    const Today next = challengeOf(today + 1, wishes);
    EXPECT_TRUE(game.expectText("ChallengeEvent", dressup::eventInfo(next.event->scene).title));
    EXPECT_TRUE(game.expectText("ChallengeWish", wordsOf(*next.wish, next.event)));
    EXPECT_TRUE(game.expectText("ChallengeReward", "+" + std::to_string(next.wish->reward)));
    EXPECT_TRUE(game.expectActive("ChallengeDone", false));
    EXPECT_TRUE(game.expectText("ChallengeStreak", "Streak 1"));
    EXPECT_TRUE(game.expectText("ChallengeCountdown", "23:59:59"));
}

// Eight days in a row, the eight events: each day "For the theme" dresses for the event and its
// wish, the look is paid, and the streak grows by one a day.
TEST_F(ChallengeRoad, ForTheThemeDressesForTheWishEveryDayOfAWeekAndADay) {
    const Catalogue wishes = shippedWishes();
    int coins = 0;
    const int first = day(2027, 2, 1) / events::kEventCount * events::kEventCount;  // a block's first day
    std::set<const events::Event*> seen;
    for (int k = 0; k < events::kEventCount; ++k) {
        const int key = dateKey(first + k);
        clock = daily::LocalMoment(key / 10000, key / 100 % 100, key % 100, 12, 0, 0);
        const Today t = challengeOf(dayOf(clock), wishes);
        SCOPED_TRACE(std::string(t.event->scene) + " " + t.wish->id);
        ASSERT_TRUE(game.load("MainSelection"));
        game.frames(1);
        ASSERT_TRUE(game.call("DailyChallenge.Open"));
        game.frames(1);
        game.wait(2.8);
        ASSERT_TRUE(game.call("DressUpDice.ForTheTheme"));
        EXPECT_TRUE(game.expectActive("ChecklistWish/Tick"));
        EXPECT_TRUE(game.tap("OkBtnClickCameraOn"));
        game.wait(0.5);
        EXPECT_TRUE(game.tap("DoneBtn"));
        game.wait(1.5);
        coins += GameManager::Instance().Scoring + t.wish->reward;
        EXPECT_TRUE(game.expectInt("TotalCoins", coins));
        EXPECT_TRUE(game.expectInt("DailyChallengePaid", dateKey(dayOf(clock))));
        EXPECT_TRUE(game.expectInt("DailyChallengeStreak", k + 1));
        seen.insert(t.event);
    }
    EXPECT_EQ(seen.size(), std::size_t(events::kEventCount));
}

// The row under the mode buttons (the card, the boutique's button) overlaps nothing else of the
// mode selection: the buttons above, the promotion card below, the corner buttons and their
// labels. The design area is laid out the same on wider screens (they only show more sky).
TEST_F(ChallengeRoad, TheCardRowOverlapsNothingOnTheModeSelection) {
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(1);
    struct Rect {
        float l, b, r, t;
    };
    auto rectOf = [&](const char* name) -> std::optional<Rect> {
        eng::Object* o = game.anyObject(name);
        if (!o) return std::nullopt;
        const eng::Vec3 at = o->worldPosition();
        return Rect{at.x - o->size.x / 2, at.y - o->size.y / 2, at.x + o->size.x / 2, at.y + o->size.y / 2};
    };
    const char* others[] = {"SceneSelection 1", "SceneSelection 2", "PromoWindow", "Achievements", "Achievements/Label",
                            "Profile",          "Profile/Label",    "GiftBox",     "GiftBox/Label", "Settings",
                            "Home",             "MyPic",            "CoinsPanel",  "FreeCoinsVideo", "Title"};
    for (const char* row : {"DailyChallengeCard", "BoutiqueButton"}) {
        const auto a = rectOf(row);
        if (!a) continue;  // the boutique's button, where a build has none
        for (const char* other : others) {
            const auto b = rectOf(other);
            ASSERT_TRUE(b) << other;
            const bool overlap = a->l < b->r && b->l < a->r && a->b < b->t && b->b < a->t;
            EXPECT_FALSE(overlap) << row << " overlaps " << other;
        }
    }
}

// The card shows a different event and wish each day: every one of them is readable on a phone
// (the text fit tests see only today's).
TEST_F(ChallengeRoad, EveryEventAndWishFitsTheCard) {
    ASSERT_TRUE(game.load("MainSelection"));
    game.frames(1);
    eng::Text* event = game.object("ChallengeEvent")->get<eng::Text>();
    eng::Text* wish = game.object("ChallengeWish")->get<eng::Text>();
    const Catalogue wishes = shippedWishes();
    for (const events::Event& e : events::kEvents) {
        event->text = dressup::eventInfo(e.scene).title;
        EXPECT_TRUE(event->layout().fits && event->layout().px >= 31) << event->text;
        for (const Wish& w : wishes.wishes)
            if (w.comesWith(e)) {
                wish->text = wordsOf(w, &e);
                EXPECT_TRUE(wish->layout().fits && wish->layout().px >= 31) << wish->text << ": " << wish->layout().px;
            }
    }
}

TEST_F(ChallengeRoad, TheSameEventFromTheFreeModeListIsNoChallenge) {
    const Catalogue wishes = shippedWishes();
    const Today t = challengeOf(dayOf(clock), wishes);
    ASSERT_TRUE(game.load(t.event->scene));
    handIn(lookFor(*t.wish, *t.event, offerOfEvent(*t.event)));
    EXPECT_TRUE(game.expectInt("DailyChallengePaid", 0));
    EXPECT_TRUE(game.expectActive("DailyWishResult", false));
}

}  // namespace
