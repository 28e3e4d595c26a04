#pragma once
// The daily challenge's card on the mode selection: the day's event and wish, the reward, the
// time to the next challenge and the streak, kept up to date as the clock runs (the card turns
// to the next day's challenge at local midnight). Tapping it (or `call DailyChallenge.Open`)
// opens the day's event in free mode with the wish.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/challenge/Day.h"

// DailyChallenge's operations by name: declared in the class, registered in its .cpp.
#define FS_DAILYCHALLENGE_OPS(OP, INT, TEXT) \
    OP(Open)

class DailyChallenge : public eng::Behaviour {
    FS_BEHAVIOUR(DailyChallenge)
public:
    challenge::Catalogue Wishes;
    std::vector<std::string> Titles;  // each event's title, in event order
    std::vector<eng::AudioSource*> SoundsArray;
    // The card's lines, named so scripts read them: ChallengeEvent, ChallengeWish, ChallengeReward,
    // ChallengeCountdown, ChallengeStreak.
    eng::Text *EventText = nullptr, *WishText = nullptr, *RewardText = nullptr, *CountdownText = nullptr,
              *StreakText = nullptr;
    eng::Object* DoneMark = nullptr;  // shown once the day is paid
    void remapRefs(const eng::RefMap& m) override {
        m(SoundsArray), m(EventText), m(WishText), m(RewardText), m(CountdownText), m(StreakText), m(DoneMark);
    }

    FS_DECLARE_OPS(FS_DAILYCHALLENGE_OPS)

    // The challenge the card shows now.
    const challenge::Today& today() const { return today_; }

protected:
    void start() override;
    void update() override;

private:
    void refresh(daily::TimePoint now);
    challenge::Today today_;
    bool shown_ = false;
    long long countdownShown_ = -1;
};

// The profile's line of the daily challenge: the streak as it stands today and the best one,
// read each time the profile is shown.
class ChallengeStreaks : public eng::Behaviour {
    FS_BEHAVIOUR(ChallengeStreaks)
public:
    eng::Text* Line = nullptr;  // "ChallengeStreaks": "Streak 3 · best 7"
    void remapRefs(const eng::RefMap& m) override { m(Line); }

protected:
    void onEnable() override;
};

namespace challenge {

// The challenge a tap on the card opened, while its event's scene is played (and replayed).
struct Session {
    int day = 0;
    std::string scene;
    Wish wish;
};
std::optional<Session>& pendingSession();

}  // namespace challenge
