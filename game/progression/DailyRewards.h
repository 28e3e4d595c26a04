#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/state/DailyClock.h"

// One prize of the daily series: day n is entry n - 1.
struct Reward {
    std::string unit;
    int reward = 0;
    std::string sprite;
    std::vector<int> opensMatches;  // events (by number) whose match the prize opens
};

// DailyRewards's operations by name: declared in the class, registered in its .cpp.
#define FS_DAILYREWARDS_OPS(OP, INT, TEXT) \
    OP(ClaimPrize) OP(CheckRewards) OP(Reset) \
    /* Sets the clock from the device again: the game came back to the front. */ \
    OP(Resync)

// The daily gift's timer and stored state, one per run: a persistent object made when the game
// starts. Each mode selection carries its own window, which subscribes here while it is shown.
class DailyRewards : public eng::Behaviour {
    FS_BEHAVIOUR(DailyRewards)
public:
    static inline DailyRewards* _instance = nullptr;
    // The one others reach, or nullptr (never one that is gone).
    static DailyRewards* live() { return live_.get(); }

    std::vector<Reward> rewards;
    daily::TimePoint now{};
    daily::TimePoint lastRewardTime{};
    int availableReward = 0;
    int lastReward = 0;
    bool keepOpen = false;
    std::chrono::hours debugTime{0};
    bool isInitialized = false;
    bool isErrorConnect = false;
    std::string errorMessage;
    bool isSingleton = true;
    int maxRetries = 3;
    std::function<void(int day)> onClaimPrize;
    std::function<void(bool error, const std::string& message)> onInitialize;

    FS_DECLARE_OPS(FS_DAILYREWARDS_OPS)
    daily::Clock::duration GetTimeDifference() const;
    // The prize of a day, 1 to 7; an empty prize (and a log line) for any other day.
    Reward GetReward(int day) const;
    // Testing aids: move the clock's offset, kept in whole hours under "DebugTime".
    void AdvanceHours(int hours);

    // What a prize reads as in the log and on the cells: "100 Coins".
    static std::string Describe(const Reward& r);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onAppEvent(eng::AppEvent e) override;

private:
    // How far ahead of the clock a stored claim may lie and still stand (a clock set back).
    static constexpr auto kMostAhead = std::chrono::hours(48);
    daily::TimePoint Moment() const { return now + debugTime; }
    static inline eng::Handle<DailyRewards> live_;
};
