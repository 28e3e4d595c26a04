// The match rules as tables: the dressed check and the sure-win look of every event, the 7/9
// chance, the scores drawn to match the verdict and the match coins.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/MatchRules.h"

namespace {

using rules::Event;
using rules::Look;

// A look from flag names: "dress top skirt jeans shoes necklace bracelet earrings bag crown
// wings stick jacket hoodie glasses makeup".
Look look(const std::string& worn) {
    // Maps each word to a pointer to the matching flag, so a single assignment serves all of them.
    // The word makeup is not in the map because it stands for five flags at once.
    static const std::map<std::string, bool Look::*> flags = {
        {"dress", &Look::dress},       {"top", &Look::top},           {"skirt", &Look::skirt},
        {"jeans", &Look::jeans},       {"shoes", &Look::shoes},       {"necklace", &Look::necklace},
        {"bracelet", &Look::bracelet}, {"earrings", &Look::earrings}, {"bag", &Look::bag},
        {"crown", &Look::crown},       {"wings", &Look::wings},       {"stick", &Look::stick},
        {"jacket", &Look::jacket},     {"hoodie", &Look::hoodie},     {"glasses", &Look::glasses}};
    Look l;
    std::size_t at = 0;
    // Cuts the text at spaces. For "top skirt" the words start at 0 and 4, then the position
    // becomes 10, past the length of 9, and the loop ends. Empty words are skipped, which allows
    // the trailing space that the sure-win test leaves in its texts.
    while (at < worn.size()) {
        std::size_t end = worn.find(' ', at);
        if (end == std::string::npos) end = worn.size();
        std::string w = worn.substr(at, end - at);
        at = end + 1;
        if (w.empty()) continue;
        if (w == "makeup") {
            l.skin = l.blush = l.lips = l.eyeShade = l.wig = true;
            continue;
        }
        auto it = flags.find(w);
        // A misspelled word fails the test; ignoring it would check a different look from the one
        // written in the table.
        if (it == flags.end()) ADD_FAILURE() << "no flag " << w;
        else l.*(it->second) = true;
    }
    return l;
}

constexpr Event kAll[] = {Event::HighSchoolDress, Event::HighSchoolCasual, Event::PromNight, Event::College,
                          Event::Beach,           Event::FairyDress,       Event::Unicorn,   Event::Shopping};

TEST(MatchRules, TheEightScenesAreKnownByTheirWholeNames) {
    for (Event e : kAll) {
        const rules::MatchEvent& m = rules::matchOf(e);
        // Compares addresses, not contents: looking up by scene name and by event must lead to the
        // same table entry.
        EXPECT_EQ(rules::matchFor(m.keys->multiScene), &m);
    }
    // The name has to match in full. One without the prefix and one with an extra character at the
    // end are both unknown and give a null pointer.
    EXPECT_EQ(rules::matchFor("CollegeEvent"), nullptr);
    EXPECT_EQ(rules::matchFor("Multi-CollegeEvent2"), nullptr);
    EXPECT_EQ(rules::matchFor("Multi-PromEvent"), nullptr);  // the prom marker, not a scene
    // These keys do not follow from the scene names, so they are spelled out. Stored counts are
    // found under exactly this text, and a tidier spelling would start the count again from zero.
    EXPECT_STREQ(rules::matchOf(Event::Unicorn).keys->multiPlayed, "MultiUnicornDressUpPlayed");
    EXPECT_STREQ(rules::matchOf(Event::HighSchoolDress).keys->multiPlayed, "Multi-HighSchoolPlayed");
    EXPECT_STREQ(rules::matchOf(Event::Beach).keys->multiBestScore, "Multi-BeachEventScore");
}

// One row of the dressed table: the clothes worn and whether the event accepts them as a complete
// look.
struct DressedCase {
    Event event;
    const char* worn;
    bool dressed;
};

TEST(MatchRules, DressedCheckPerEvent) {
    // Three events have a rule of their own. Prom night takes a dress or a top alone. The beach
    // takes a top alone, or a dress together with a skirt. The fairy event takes a dress, or a top
    // with a skirt but not with jeans.
    const DressedCase cases[] = {
        {Event::PromNight, "dress", true},          {Event::PromNight, "top", true},
        {Event::PromNight, "skirt jeans", false},   {Event::PromNight, "", false},
        {Event::Beach, "top", true},                {Event::Beach, "dress", false},
        {Event::Beach, "dress skirt", true},        {Event::Beach, "dress jeans", false},
        {Event::FairyDress, "dress", true},         {Event::FairyDress, "top skirt", true},
        {Event::FairyDress, "top jeans", false},    {Event::FairyDress, "top", false},
        {Event::FairyDress, "skirt", false},
    };
    for (auto& c : cases) EXPECT_EQ(rules::dressed(c.event, look(c.worn)), c.dressed) << int(c.event) << " " << c.worn;
    // The other five share one rule: a dress, or a top with either a skirt or jeans. Items beyond
    // that do not help, as the last look shows with shoes and make-up but no top.
    for (Event e : {Event::HighSchoolDress, Event::HighSchoolCasual, Event::College, Event::Unicorn, Event::Shopping}) {
        SCOPED_TRACE(int(e));
        EXPECT_TRUE(rules::dressed(e, look("dress")));
        EXPECT_TRUE(rules::dressed(e, look("top skirt")));
        EXPECT_TRUE(rules::dressed(e, look("top jeans")));
        EXPECT_FALSE(rules::dressed(e, look("top")));
        EXPECT_FALSE(rules::dressed(e, look("skirt jeans shoes makeup")));
    }
}

// The least look that always wins, and looks just short of it or beside it.
struct WinCase {
    Event event;
    const char* full;
    std::vector<const char*> alsoWins;   // other looks that always win
    std::vector<const char*> notEnough;  // dressed looks left to chance
};

// Which item may stand in for another differs by event. Shopping accepts a skirt for the jeans and
// a hoodie for the jacket but no top for the dress, the casual event refuses the hoodie, and
// college refuses jeans for the skirt. Without a dress, the fairy event takes a top with a skirt
// or jeans.
const WinCase kWins[] = {
    {Event::Unicorn, "dress skirt shoes necklace bracelet earrings bag crown wings glasses makeup", {}, {}},
    {Event::PromNight,
     "dress jeans shoes necklace bracelet earrings bag crown stick glasses makeup",
     {"top jeans shoes necklace bracelet earrings bag crown stick glasses makeup"},
     {}},
    {Event::Shopping,
     "dress jeans jacket stick shoes necklace bracelet earrings bag crown glasses makeup",
     {"dress skirt hoodie stick shoes necklace bracelet earrings bag crown glasses makeup"},
     {"top skirt jacket stick shoes necklace bracelet earrings bag crown glasses makeup"}},
    {Event::HighSchoolDress, "dress skirt top shoes necklace bracelet earrings bag crown glasses makeup", {}, {}},
    {Event::HighSchoolCasual, "dress skirt jacket shoes bracelet earrings bag crown glasses makeup", {},
     {"dress skirt hoodie shoes bracelet earrings bag crown glasses makeup"}},
    {Event::College, "dress skirt jacket shoes necklace bracelet earrings bag glasses makeup", {},
     {"dress jeans jacket shoes necklace bracelet earrings bag glasses makeup"}},
    {Event::FairyDress,
     "dress wings shoes crown necklace bracelet earrings bag stick makeup",
     {"top jeans wings shoes crown necklace bracelet earrings bag stick makeup",
      "top skirt wings shoes crown necklace bracelet earrings bag stick makeup"},
     {}},
    {Event::Beach, "top shoes necklace bracelet earrings makeup", {"dress skirt shoes necklace bracelet earrings makeup"},
     {"dress jeans top shoes necklace bracelet earrings", "dress shoes necklace bracelet earrings makeup"}},
};

TEST(MatchRules, ASureWinWearsEveryItemTheEventAsksForAndFullMakeUp) {
    for (const WinCase& c : kWins) {
        SCOPED_TRACE(c.full);
        EXPECT_TRUE(rules::wearsAll(c.event, look(c.full)));
        for (const char* w : c.alsoWins) EXPECT_TRUE(rules::wearsAll(c.event, look(w))) << w;
        for (const char* w : c.notEnough) EXPECT_FALSE(rules::wearsAll(c.event, look(w))) << w;
        // Taking away any one item (or one make-up choice) leaves the verdict to chance,
        // unless the event offers another item in its place.
        std::string full = c.full;
        // Splits the full look into words so that they can be left out one at a time. The beach
        // look has six, which gives six reduced looks.
        std::vector<std::string> items;
        for (std::size_t at = 0; at < full.size();) {
            std::size_t end = full.find(' ', at);
            if (end == std::string::npos) end = full.size();
            items.push_back(full.substr(at, end - at));
            at = end + 1;
        }
        for (std::size_t drop = 0; drop < items.size(); ++drop) {
            std::string rest;
            for (std::size_t i = 0; i < items.size(); ++i)
                if (i != drop) rest += items[i] + " ";
            Look l = look(rest);
            if (items[drop] == "makeup") {
                // Puts four of the five make-up flags back, so a single missing choice must be
                // enough to lose the certain win. Dropping the word alone would take away all five
                // and prove less.
                l.skin = l.blush = l.lips = l.eyeShade = true;  // all but the hair
            }
            EXPECT_FALSE(rules::wearsAll(c.event, l)) << "without " << items[drop];
        }
    }
}

TEST(MatchRules, TheChanceOutcomeIsSevenInNine) {
    // 90 000 seeded draws: one standard error is 0.0014, so six of them (0.0083) is a bound
    // that chance alone breaks about once in 500 million runs.
    constexpr int kDraws = 90000;
    // The fixed seed makes each run draw the same sequence, so the result changes only when the
    // code does.
    eng::Random::seed(20261223);
    int wins = 0;
    for (int i = 0; i < kDraws; ++i) wins += rules::chanceWin() ? 1 : 0;
    // The expected share is taken from the rule's own constants. At 7 in 9 that is 70 000 wins of
    // 90 000, and six standard errors allow about 748 more or fewer.
    const double p = double(rules::kChanceNumerator) / rules::kChanceDenominator;
    const double sigma = std::sqrt(p * (1 - p) / kDraws);
    EXPECT_NEAR(double(wins) / kDraws, p, 6 * sigma);
}

TEST(MatchRules, ScoresAreDrawnToMatchTheVerdict) {
    eng::Random::seed(3);
    // Four separate sets, because the ranges depend on both the side and the verdict: a losing
    // player may get 6, which is also the only score of a losing opponent.
    std::set<int> winMine, winOther, loseMine, loseOther;
    for (int i = 0; i < 2000; ++i) {
        rules::Scores w = rules::drawScores(true);
        rules::Scores l = rules::drawScores(false);
        // Strict comparisons, so a tie fails as well. The closest scores possible are 8 against 6.
        EXPECT_GT(w.mine, w.other);
        EXPECT_LT(l.mine, l.other);
        winMine.insert(w.mine), winOther.insert(w.other), loseMine.insert(l.mine), loseOther.insert(l.other);
    }
    // Equal sets mean that each listed score turned up in the 2000 rounds and no other one did.
    EXPECT_EQ(winMine, (std::set<int>{8, 9}));
    EXPECT_EQ(winOther, (std::set<int>{6}));
    EXPECT_EQ(loseMine, (std::set<int>{5, 6}));
    EXPECT_EQ(loseOther, (std::set<int>{8, 9}));
}

// Checks the payout range against the complete list of its values, so a missing end value fails
// just like an amount that is not a multiple of three.
TEST(MatchRules, MatchCoinsAreAMultipleOfThreeFrom45To87) {
    eng::Random::seed(5);
    std::set<int> seen;
    // There are fifteen possible amounts, so 3000 draws give each about 200 chances on average to
    // appear.
    for (int i = 0; i < 3000; ++i) seen.insert(rules::drawMatchCoins());
    std::set<int> expected;
    // Includes both ends: 45 plus fourteen steps of 3 is exactly 87.
    for (int c = 45; c <= 87; c += 3) expected.insert(c);
    EXPECT_EQ(seen, expected);
}

}  // namespace
