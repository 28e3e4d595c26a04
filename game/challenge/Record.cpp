#include "game/challenge/Record.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/challenge/Day.h"
#include "game/progression/AchievementUpdater.h"
#include "game/state/Coins.h"
#include "game/state/Keys.h"

namespace challenge {

namespace {

using eng::Prefs;

// A stored whole number: an int, or a text of digits (a hand-edited store). Nothing, and a log
// line with the cause, for anything else; nothing and no line for a missing key.
std::optional<long long> storedNumber(const char* key) {
    if (!Prefs::hasKey(key)) return std::nullopt;
    const int asInt = Prefs::getInt(key, INT_MIN);
    if (asInt != INT_MIN || Prefs::getInt(key, INT_MAX) != INT_MAX) return asInt;
    const std::string text = Prefs::getString(key);
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return v;
    eng::Log::line(std::string("daily challenge: the stored ") + key + " is not a number" +
                   (text.empty() ? "" : " (\"" + text + "\")"));
    return std::nullopt;
}

// A clock that was wrong by more than a year when a day was paid does not hold the challenge back
// for that long.
constexpr int kMostAhead = 366;

}  // namespace

Record readRecord(int today) {
    Record r;
    const bool stored = Prefs::hasKey(keys::DailyChallengePaid);
    std::optional<long long> key = storedNumber(keys::DailyChallengePaid);
    std::optional<int> day = key ? dayOfKey(*key) : std::nullopt;
    if (key && !day) eng::Log::line("daily challenge: the stored last date " + std::to_string(*key) + " is no date");
    if (day && *day - today > kMostAhead) {
        eng::Log::line("daily challenge: the stored last date " + std::to_string(*key) + " lies more than a year ahead");
        day.reset();
    }
    if (stored && !day) {
        // Nothing may be paid twice: a date that cannot be read counts as today's.
        eng::Log::line("daily challenge: counting today as paid");
        Prefs::setInt(keys::DailyChallengePaid, dateKey(today));
        day = today;
    }
    r.lastPaid = day;
    auto count = [](const char* k) {
        std::optional<long long> v = storedNumber(k);
        if (v && (*v < 0 || *v > 1000000)) {
            eng::Log::line(std::string("daily challenge: the stored ") + k + " " + std::to_string(*v) + " is out of range");
            v.reset();
        }
        return v;
    };
    r.streak = int(count(keys::DailyChallengeStreak).value_or(0));
    r.best = std::max(r.streak, int(count(keys::DailyChallengeBest).value_or(0)));
    return r;
}

bool paidFor(const Record& r, int day) { return r.lastPaid && day <= *r.lastPaid; }

int streakOn(const Record& r, int today) { return r.lastPaid && *r.lastPaid >= today - 1 ? r.streak : 0; }

bool pay(int day, int coins, int today) {
    const Record r = readRecord(today);
    if (paidFor(r, day)) {
        eng::Log::line("daily challenge: " + std::to_string(dateKey(day)) + " is paid already (last paid " +
                       std::to_string(dateKey(*r.lastPaid)) + ")");
        return false;
    }
    const int streak = r.lastPaid && *r.lastPaid == day - 1 ? r.streak + 1 : 1;
    Prefs::transaction([&] {
        ::coins::add(coins);
        Prefs::setInt(keys::EarnedCoins, Prefs::getInt(keys::EarnedCoins) + coins);
        Prefs::setInt(keys::DailyChallengePaid, dateKey(day));
        Prefs::setInt(keys::DailyChallengeStreak, streak);
        Prefs::setInt(keys::DailyChallengeBest, std::max(r.best, streak));
        if (auto* u = AchievementUpdater::Instance) u->Add("DailyStylist", 1);
    });
    eng::Log::line("daily challenge: " + std::to_string(dateKey(day)) + " paid " + std::to_string(coins) +
                   " coins; streak " + std::to_string(streak));
    return true;
}

}  // namespace challenge
