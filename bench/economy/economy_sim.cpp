// The boutique's economy, played out: typical days of a player from the game's own payout
// rules (passed levels, one match, the daily gift, the goals as they complete, one +100
// coins video), buying after each level the cheapest item not owned yet when the coins allow
// (one a level: what else is affordable waits for the next). Prints when
// each item of assets/data/boutique.json becomes affordable, and the longest wait between two
// purchases (in levels) in the first fourteen days.
//
//   build/fs_economy [LEVELS_A_DAY [DAYS [SEEDS]]]     (default 5 levels, 14 days, 50 seeds)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "game/ads/RewardVideoAdCaller_CB.h"
#include "game/boutique/Catalogue.h"
#include "game/rules/MatchRules.h"
#include "game/rules/StyleRules.h"
#include "game/state/Coins.h"

namespace {

nlohmann::json readData(const char* name) {
    std::ifstream in(eng::Assets::dir() / "data" / name);
    return nlohmann::json::parse(in, nullptr, false);
}

struct Goal {
    std::string key;
    int reward = 0;
    double target = 1;
    bool claimed = false;
};

struct Purchase {
    int day, level;
    const boutique::Entry* entry;
    int left;
};

struct Run {
    std::vector<Purchase> bought;
    int longestGap = 0;  // levels between two purchases (or from the start to the first)
    std::vector<int> gaps;
    int coinsAtEnd = 0;
};

Run play(const boutique::Catalogue& c, int levelsADay, int days, unsigned seed, bool print) {
    eng::Random::seed(seed);
    const nlohmann::json gift = readData("daily_rewards.json")["rewards"];
    // The goals, claimed as soon as complete: what each pays, and its target in its own units
    // (levels, matches won, coins earned, gifts claimed; "BronzeFree" counts 7 a level).
    std::map<std::string, Goal> goals;
    for (auto& a : readData("achievements.json")["achievements"])
        goals[a["Key"].get<std::string>()] = {a["Key"].get<std::string>(), a["RewardPoints"].get<int>(),
                                              a["TargetProgress"].get<double>()};
    double levels = 0, wins = 0, earned = 0, gifts = 0;
    auto claim = [&](const char* key, double progress, int& balance) {
        auto it = goals.find(key);
        if (it == goals.end() || it->second.claimed || progress < it->second.target) return;
        it->second.claimed = true;
        balance = coins::sum(balance, it->second.reward);
    };
    std::vector<const boutique::Entry*> shelf;
    for (const boutique::Entry& e : c.entries) shelf.push_back(&e);
    std::stable_sort(shelf.begin(), shelf.end(), [](auto* a, auto* b) { return a->price < b->price; });

    Run run;
    int balance = 0, level = 0, lastBuyLevel = 0;
    auto shop = [&](int day) {
        // One new thing at a time: what is left waits for the next level.
        if (!shelf.empty() && balance >= shelf.front()->price) {
            balance -= shelf.front()->price;
            run.bought.push_back({day, level, shelf.front(), balance});
            run.longestGap = std::max(run.longestGap, level - lastBuyLevel);
            run.gaps.push_back(level - lastBuyLevel);
            lastBuyLevel = level;
            shelf.erase(shelf.begin());
        }
    };
    for (int day = 1; day <= days; ++day) {
        balance = coins::sum(balance, gift[std::size_t((day - 1) % int(gift.size()))]["reward"].get<int>());
        claim("DailyVisitor", ++gifts, balance);
        balance = coins::sum(balance, RewardVideoAdCaller_CB::kVideoCoins);
        for (int l = 0; l < levelsADay; ++l) {
            ++level;
            // A typical player's look: a high one mostly, now and then a medium one.
            auto cls = eng::Random::draw(0, 4) == 0 ? events::LookClass::Medium : events::LookClass::High;
            int paid = rules::drawCoins(cls);
            balance = coins::sum(balance, paid);
            earned += paid;
            ++levels;
            claim("BronzeFree", 7 * levels, balance);
            claim("RunwayRegular", levels, balance);
            if (l == levelsADay / 2) {
                int match = rules::drawMatchCoins();
                balance = coins::sum(balance, match);
                earned += match;
                wins += eng::Random::draw(0, 2);  // about one match in two won
                claim("MatchWinner", wins, balance);
            }
            claim("CoinCollector", earned, balance);
            shop(day);
        }
    }
    // Still waiting at the end counts as a gap too.
    if (!shelf.empty()) run.longestGap = std::max(run.longestGap, level - lastBuyLevel);
    run.coinsAtEnd = balance;
    if (print) {
        std::printf("%-4s %-6s %-28s %6s %6s\n", "day", "level", "item", "price", "left");
        for (const Purchase& p : run.bought)
            std::printf("%-4d %-6d %-28s %6d %6d\n", p.day, p.level, p.entry->id.c_str(), p.entry->price, p.left);
        for (auto* e : shelf) std::printf("%-4s %-6s %-28s %6d\n", "-", "-", e->id.c_str(), e->price);
    }
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    int levelsADay = argc > 1 ? std::atoi(argv[1]) : 5;
    int days = argc > 2 ? std::atoi(argv[2]) : 14;
    int seeds = argc > 3 ? std::atoi(argv[3]) : 50;
    eng::Assets::setDir(FS_ASSETS_DIR);
    const boutique::Catalogue& c = boutique::Catalogue::shared();
    if (c.entries.empty()) {
        std::fprintf(stderr, "fs_economy: no catalogue in %s\n", FS_ASSETS_DIR);
        return 1;
    }
    std::printf("%d levels and one match a day, the daily gift, one +100 video a day; %d days; seed 1:\n\n",
                levelsADay, days);
    Run first = play(c, levelsADay, days, 1, true);
    int worst = first.longestGap, fewest = int(first.bought.size()), most = fewest;
    std::vector<int> waits(8, 0);  // how many purchases came after 1, 2, … 7+ levels
    for (int s = 1; s <= seeds; ++s) {
        Run r = s == 1 ? first : play(c, levelsADay, days, unsigned(s), false);
        for (int g : r.gaps) ++waits[std::size_t(std::clamp(g, 0, 7))];
        worst = std::max(worst, r.longestGap);
        fewest = std::min(fewest, int(r.bought.size()));
        most = std::max(most, int(r.bought.size()));
    }
    std::printf("\n%d seeds: %d to %d of %zu items bought in %d levels; longest wait between two purchases: %d levels\n",
                seeds, fewest, most, c.entries.size(), levelsADay * days, worst);
    int all = 0;
    for (int w : waits) all += w;
    std::printf("levels from one purchase to the next:");
    for (int g = 1; g < 8; ++g)
        if (waits[std::size_t(g)]) std::printf("  %d%s: %.0f%%", g, g == 7 ? "+" : "", 100.0 * waits[std::size_t(g)] / all);
    std::printf("\n");
    return 0;
}
