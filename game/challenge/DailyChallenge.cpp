/*
 * Keeps the card in step with the clock: each update either rebuilds the whole card because the
 * local day has changed, or touches only the countdown. A rebuild takes the event and wish from
 * the date and the paid mark and streak from the stored record. Opening the card leaves the
 * challenge in the pending session and loads the event's scene, where DailyWish picks it up.
 */
#include "game/challenge/DailyChallenge.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ops.h"
#include "game/challenge/Record.h"
#include "game/scenes/MenuCommon.h"
#include "game/state/GameManager.h"

FS_OPS_LIST(DailyChallenge, FS_DAILYCHALLENGE_OPS)
FS_OPS(ChallengeStreaks, )

namespace challenge {
// One session for the whole program, made on first use. It outlives scene loads, so a replayed
// scene finds its challenge again.
std::optional<Session>& pendingSession() {
    static std::optional<Session> s;
    return s;
}
}  // namespace challenge

namespace {

// Writes only a changed text; a line that is not set is skipped.
void set(eng::Text* t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}

}  // namespace

void DailyChallenge::start() { refresh(daily::Now()); }

void DailyChallenge::update() {
    const daily::TimePoint now = daily::Now();
    if (challenge::dayOf(now) != today_.day) {
        refresh(now);
        return;
    }
    const long long left = std::chrono::duration_cast<std::chrono::seconds>(challenge::endOfDay(now) - now).count();
    // The text is formatted again only when the whole second changes.
    if (left != countdownShown_) {
        countdownShown_ = left;
        set(CountdownText, daily::FormatSpan(std::chrono::seconds(left)));
    }
}

// Ends by calling update() to fill the countdown. That does not loop, since today_ already holds
// the new day; only a midnight passing in between causes one more refresh.
void DailyChallenge::refresh(daily::TimePoint now) {
    const int day = challenge::dayOf(now);
    if (shown_ && day != today_.day) eng::Log::line("daily challenge: a new day, " + std::to_string(challenge::dateKey(day)));
    shown_ = true;
    today_ = challenge::challengeOf(day, Wishes);
    // A missing event or a title list that is too short gives an empty title.
    const int index = today_.event ? events::indexOf(*today_.event) : -1;
    set(EventText, index >= 0 && std::size_t(index) < Titles.size() ? Titles[std::size_t(index)] : "");
    set(WishText, today_.wish ? challenge::wordsOf(*today_.wish, today_.event) : "");
    const challenge::Record record = challenge::readRecord(day);
    // Also true for days before the last paid one, so a clock set back still shows "Done".
    const bool paid = challenge::paidFor(record, day);
    set(RewardText, paid ? "Done" : today_.wish ? "+" + std::to_string(today_.wish->reward) : "");
    const int streak = challenge::streakOn(record, day);
    set(StreakText, "Streak " + std::to_string(streak));
    if (DoneMark) DoneMark->setActive(paid);
    // No real countdown is negative, so this forces the text to be written.
    countdownShown_ = -1;
    update();
}

void DailyChallenge::Open() {
    menu::PlayClick(SoundsArray);
    // The card may show a day the clock has left behind by a frame: open what it shows now.
    if (challenge::dayOf(daily::Now()) != today_.day) refresh(daily::Now());
    if (!today_.event || !today_.wish) {
        eng::Log::line("DailyChallenge.Open: no challenge today");
        return;
    }
    // Set before the load, and holding its own copy of the wish, because today_.wish points into
    // this card's catalogue.
    challenge::pendingSession() = challenge::Session{today_.day, today_.event->scene, *today_.wish};
    auto& g = GameManager::Instance();
    g.PopOnHandler = true;
    g.EventNo = today_.event->number;
    g.ScenetoLoad = today_.event->scene;
    eng::Log::line("daily challenge: opening " + std::string(today_.event->scene) + " with \"" + today_.wish->id + "\"");
    eng::Engine::get().scenes.load(today_.event->scene);
}

void ChallengeStreaks::onEnable() {
    if (!Line) return;
    const int today = challenge::dayOf(daily::Now());
    // The streak lapses while the best stays: last paid on day 100, it still stands on day 101 and
    // reads 0 on day 102.
    const challenge::Record r = challenge::readRecord(today);
    Line->text = "Daily streak " + std::to_string(challenge::streakOn(r, today)) + " \u00b7 best " + std::to_string(r.best);
}
