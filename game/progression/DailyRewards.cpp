#include "game/progression/DailyRewards.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/progression/AchievementUpdater.h"
#include "game/state/Keys.h"

using eng::Prefs;

void DailyRewards::awake() {
    if (!_instance) {
        _instance = this;
        live_ = this;
    }
    if (isSingleton) obj().dontDestroyOnLoad();
}

void DailyRewards::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void DailyRewards::start() {
    now = daily::Now();
    isInitialized = true;
    // The offset must be loaded before CheckRewards, as Moment() includes it and stored claim
    // times were taken with it.
    debugTime = std::chrono::hours(Prefs::getInt(keys::DebugTime));
    CheckRewards();
    if (onInitialize) onInitialize(false, "");
}

void DailyRewards::update() {
    // The clock runs on unscaled frame time, so a paused scene does not hold the gift back.
    if (isInitialized)
        now += std::chrono::duration_cast<daily::Clock::duration>(
            std::chrono::duration<double>(eng::Engine::get().clock.realDeltaTime));
}

void DailyRewards::onAppEvent(eng::AppEvent e) {
    using E = eng::AppEvent;
    if (e == E::FocusGained || e == E::Restored || e == E::Foreground)
        Resync();
    else if (e == E::FocusLost || e == E::Minimised || e == E::Background)
        CheckRewards();
}

void DailyRewards::Resync() {
    now = daily::Now();
    CheckRewards();
}

void DailyRewards::CheckRewards() {
    lastReward = Prefs::getInt(keys::LastReward);
    if (lastReward < 0 || lastReward > int(rewards.size())) {
        eng::Log::line(" Last reward day " + std::to_string(lastReward) + " is not a day of the series; starting again");
        lastReward = 0;
    }
    std::string stored = Prefs::getString(keys::LastRewardTime);
    if (stored.empty()) {
        availableReward = 1;
        return;
    }
    auto parsed = daily::ParseRoundTrip(stored);
    // A claim up to two days ahead of the clock is a clock set back after claiming: it stands
    // as it is and nothing is ready until a day after it, however the clock goes meanwhile
    // (rewriting it to the earlier time would let the clock, set forward again, pay the next
    // day minutes later). A moment further ahead (a clock that was wrong when it was stored) or
    // one that cannot be read counts as a claim made now: nothing is paid twice, and the next
    // prize comes 24 hours on.
    if (!parsed || *parsed - Moment() > kMostAhead) {
        eng::Log::line(std::string(" Last claim time \"") + stored + "\" " +
                       (parsed ? "lies more than 48 hours ahead" : "cannot be read") +
                       "; counting it as a claim made now");
        parsed = Moment();
        Prefs::setString(keys::LastRewardTime, daily::FormatRoundTrip(*parsed));
    }
    if (*parsed > Moment()) {
        lastRewardTime = *parsed;
        availableReward = 0;
        return;
    }
    lastRewardTime = *parsed;
    double h = std::chrono::duration<double, std::ratio<3600>>(Moment() - lastRewardTime).count();
    eng::Log::line(" Last claim was " + std::to_string((long long)std::trunc(h)) + " hours ago.");
    long long days = (long long)(std::fabs(h) / 24.0);
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        if (lastReward == int(rewards.size())) {
            availableReward = 1;
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
            eng::Log::line(" Player can claim prize " + std::to_string(availableReward));
        }
    } else {
        availableReward = 1;
        lastReward = 0;
        eng::Log::line(" Prize reset ");
    }
}

void DailyRewards::ClaimPrize() {
    if (availableReward >= 1) {
        int day = availableReward;
        // The prize and the claim are stored together: a crash between them cannot pay twice.
        Prefs::transaction([&] {
            Prefs::setInt(keys::daycount, Prefs::getInt(keys::daycount) + 1);
            if (onClaimPrize) onClaimPrize(day);
            eng::Log::line(" Reward [" + Describe(GetReward(day)) + "] Claimed!");
            Prefs::setInt(keys::LastReward, day);
            Prefs::setString(keys::LastRewardTime, daily::FormatRoundTrip(Moment()));
            Prefs::setInt(keys::DebugTime, int(debugTime.count()));
        });
        if (auto* u = AchievementUpdater::live()) u->Add("DailyVisitor", 1);
    } else {
        eng::Log::line("Error! The player is trying to claim the same reward twice.");
    }
    CheckRewards();
}

daily::Clock::duration DailyRewards::GetTimeDifference() const {
    // Time left until 24 hours after the claim, zero or less once due: claimed at 10:00, at 09:00
    // the next day with no offset it is -23 + 24 = 1 hour.
    return (lastRewardTime - now) - debugTime + std::chrono::hours(24);
}

Reward DailyRewards::GetReward(int day) const {
    if (day < 1 || day > int(rewards.size())) {
        eng::Log::line(" No prize for day " + std::to_string(day));
        return {};
    }
    return rewards[std::size_t(day - 1)];
}

void DailyRewards::Reset() {
    Prefs::deleteKey(keys::LastReward);
    Prefs::deleteKey(keys::LastRewardTime);
    Prefs::deleteKey(keys::DebugTime);
    debugTime = std::chrono::hours(0);
    CheckRewards();
}

void DailyRewards::AdvanceHours(int hours) {
    debugTime += std::chrono::hours(hours);
    Prefs::setInt(keys::DebugTime, int(debugTime.count()));
}

std::string DailyRewards::Describe(const Reward& r) {
    return r.unit.empty() ? std::to_string(r.reward) : std::to_string(r.reward) + " " + r.unit;
}

FS_OPS_LIST(DailyRewards, FS_DAILYREWARDS_OPS)
