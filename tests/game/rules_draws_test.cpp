// The random draws of the rules: what each may give, and how many numbers each takes from the
// one random source (a seeded run repeats only if every draw takes the same count).
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/Random.h"
#include "game/rules/StyleRules.h"
#include "game/rules/MatchRules.h"

namespace {

using rules::LookClass;

struct DrawCase {
    const char* what;
    std::function<int()> draw;
    std::set<int> allowed;  // every value may come, no other
    // How many numbers one call of `draw` uses up, checked below by comparing the source's
    // position after it.
    int numbersTaken;
};

// Both ends are included when the step lands on them: span(54, 87, 3) gives the twelve values 54,
// 57 and so on up to 87. With lo above hi the set is empty.
std::set<int> span(int lo, int hi, int step = 1) {
    std::set<int> out;
    for (int v = lo; v <= hi; v += step) out.insert(v);
    return out;
}

TEST(RuleDraws, EachDrawGivesOnlyItsValuesAndTakesItsCountOfNumbers) {
    const DrawCase cases[] = {
        {"coins of a high look", [] { return rules::drawCoins(LookClass::High); }, span(54, 87, 3), rules::kCoinDraws},
        {"coins of a medium look", [] { return rules::drawCoins(LookClass::Medium); }, span(54, 87, 3),
         rules::kCoinDraws},
        {"coins of a failed look", [] { return rules::drawCoins(LookClass::Fail); }, span(10, 17), rules::kCoinDraws},
        {"style score of a high look", [] { return rules::drawStyleScore(LookClass::High); }, span(8, 9), 1},
        {"style score of a medium look", [] { return rules::drawStyleScore(LookClass::Medium); }, span(4, 6), 1},
        {"opponent's dressing time", [] { return rules::drawOpponentTime(); }, span(40, 59), 1},
        {"hurried opponent", [] { return rules::drawHurry(); }, span(3, 5), 1},
        {"match coins", [] { return rules::drawMatchCoins(); }, span(45, 87, 3), 1},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixed seed makes a failure repeat, and 3000 draws over at most twenty allowed values
        // leave next to no chance of missing one by luck.
        eng::Random::seed(3);
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i) {
            int v = c.draw();
            ASSERT_TRUE(c.allowed.count(v)) << v << " must never be drawn";
            seen.insert(v);
        }
        EXPECT_EQ(seen, c.allowed) << "every value can come";

        // Skip numbersTaken numbers from seed 11 and keep the one after them; a real draw from the
        // same seed must leave the source at that same number. The wide range makes a chance match
        // very unlikely.
        eng::Random::seed(11);
        for (int k = 0; k < c.numbersTaken; ++k) eng::Random::draw(0, 2);
        const int next = eng::Random::draw(0, 1 << 30);
        eng::Random::seed(11);
        c.draw();
        EXPECT_EQ(eng::Random::draw(0, 1 << 30), next) << "takes " << c.numbersTaken << " numbers";
    }
}

TEST(RuleDraws, TheWinnerOfAMatchAlwaysScoresHigher) {
    eng::Random::seed(5);
    for (int i = 0; i < 2000; ++i) {
        bool playerWins = i % 2 == 0;
        rules::Scores s = rules::drawScores(playerWins);
        // Even rounds ask for a win and odd ones for a loss, 1000 of each; the two bounds below
        // keep both scores within 5 to 9.
        EXPECT_EQ(s.mine > s.other, playerWins) << s.mine << " : " << s.other;
        EXPECT_GE(std::min(s.mine, s.other), 5);
        EXPECT_LE(std::max(s.mine, s.other), 9);
    }
}

}  // namespace
