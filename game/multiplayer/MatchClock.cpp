/*
 * Runs the timing of a match as routines on the stage's host, which sleep between steps and change
 * shared counters. The player's countdown signals its end by taking minute below zero; frame()
 * polls for that and opens the time-up panel, or reports the verdict due once the opponent reaches
 * zero with a look handed in. The flag mb lets just one of those two endings happen. Extra time
 * runs a routine of its own that ends without frame(). Stopping is host-wide, so ending the
 * player's clock ends the opponent's too. Routines that need the stage take it by value, because
 * they outlive the call that started them.
 */
#include "game/multiplayer/MatchClock.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/anim/Animator.h"
#include "game/stage/SceneCues.h"
#include "game/judging/JudgingRoom.h"
#include "game/rules/MatchRules.h"
#include "game/state/Coins.h"
#include "game/state/Format.h"
#include "game/state/Keys.h"

using stage::show;

namespace {
// An index outside the list, negative included, gives an empty string, so a list shorter than the
// draw range shows a blank. The static string outlives the call, which keeps the returned
// reference valid.
const std::string& entry(const std::vector<std::string>& v, int i) {
    static const std::string none;
    return i >= 0 && i < int(v.size()) ? v[std::size_t(i)] : none;
}
void picture(eng::Image* img, const std::string& sprite) {
    if (img) img->sprite = sprite;
}
void picture(eng::Object* o, const std::string& sprite) {
    if (o) picture(o->get<eng::Image>(), sprite);
}
void animator(eng::Object* o, bool on) {
    if (!o) return;
    if (auto* a = o->get<eng::Animator>()) a->setEnabled(on);
}
void childShown(eng::Object* o, int i, bool on) {
    if (eng::Object* c = o ? o->child(i) : nullptr) c->setActive(on);
}
void write(eng::Text* t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void MatchClock::beginClock() { AlreadyGetTime = false; }

void MatchClock::namePlayer() {
    if (eng::Prefs::hasKey(keys::MyId)) {
        if (MyId) MyId->text = eng::Prefs::getString(keys::MyId);
        return;
    }
    // The upper bound is left out, so r is 0 to 14. A number past the list or a blank entry is
    // logged and not stored, so the next call draws again.
    int r = eng::Random::draw(0, kNamesToDraw);
    std::string name = r < int(MyId_Array.size()) ? MyId_Array[std::size_t(r)] : std::string();
    if (name.empty()) eng::Log::line("DressUp: no player name " + std::to_string(r) + " to draw");
    if (MyId) MyId->text = name;
    if (!name.empty()) eng::Prefs::setString(keys::MyId, name);
}

// --- opponent search ------------------------------------------------------------------------------

void MatchClock::search(const stage::Stage& s, std::function<void()> settled) {
    iconchangcounter = 0;
    s.host.startRoutine(searchSteps(s, std::move(settled)));
}

eng::Routine MatchClock::searchSteps(stage::Stage s, std::function<void()> settled) {
    while (true) {
        co_await eng::WaitSeconds{kSearchStep};
        // Entries 0 to 7 flash a tenth of a second apart; the ninth wake falls through and
        // settles, about 0.9 seconds after the start.
        if (iconchangcounter < kSearchFlashes) {
            write(Id, entry(Id_Array, iconchangcounter));
            picture(countryIcon, entry(CountryIcon_Array, iconchangcounter));
            ++iconchangcounter;
            childShown(Connecting, 0, true);
            continue;
        }
        int a = eng::Random::draw(0, kOpponents);
        write(Id, entry(Id_Array, a));
        picture(Icon, entry(Icons_Array, a));
        if (Icon) {
            Icon->setEnabled(true);
            Icon->obj().setActive(true);
        }
        picture(countryIcon, entry(CountryIcon_Array, a));
        // Set before showOpponentIcons() below, which looks up the round icon and flag by this
        // index; the verdict screen uses it later as well.
        valurofrr = a;
        childShown(Connecting, 1, false);
        childShown(Connecting, 2, true);
        childShown(Connecting, 0, false);
        picture(OtherBackbgImage, entry(OtherBackbg, eng::Random::draw(1, kCardBackgrounds)));
        if (OtherBackbgImage) {
            OtherBackbgImage->setEnabled(true);
            OtherBackbgImage->obj().setActive(true);
        }
        show(Startbtn, true);
        showOpponentIcons();
        if (settled) settled();
        s.cues.itemSound();
        co_return;
    }
}

void MatchClock::showOpponentIcons() {
    show(SceneOtherIcon, true);
    picture(SceneOtherIcon, entry(Icon_ArrayRound, valurofrr));
    picture(SceneFlagIcon, entry(CountryIcon_Array, valurofrr));
    animator(LoadingAnim, true);
}

// --- the player's countdown -------------------------------------------------------------------------

void MatchClock::startClock(const stage::Stage& s) { s.host.startRoutine(playerClock(s)); }

eng::Routine MatchClock::playerClock(stage::Stage s) {
    while (true) {
        co_await eng::WaitSeconds{1};
        if (second > 0) {
            --second;
        } else if (minute >= 0) {
            // 00 runs on to 60, not 59: each minute has 61 readings, so 01:60 is 122 seconds.
            second = 60;
            // Going from 0 to −1 is what tells frame() that time is up; at 00:00 there is still
            // one tick to run.
            --minute;
        } else {
            // Comes after sixty more ticks at minute −1, if nothing has stopped the routine by
            // then: with a look handed in, frame() does not open the time-up panel.
            second = minute = 0;
            s.host.stopAllRoutines();
            co_return;
        }
    }
}

void MatchClock::buyTime(const stage::Stage& s, std::function<void()> verdictDue) {
    s.cues.click();
    if (!TimesUpPanel || !TimesUpPanel->activeSelf()) {
        eng::Log::line("GetMoreTimes: the time-up panel is not open");
        return;
    }
    // Paid only after the panel check, so a late click costs nothing. A refused payment leaves the
    // clock and the panel as they were.
    if (!coins::spend(kExtraTimeCost)) return;
    extraTime(s, std::move(verdictDue));
}

void MatchClock::timeByVideo(const stage::Stage& s, std::function<void()> verdictDue) {
    // A reward that arrives after the panel has closed (failed, or the verdict came) buys nothing.
    if (!TimesUpPanel || !TimesUpPanel->activeSelf()) {
        eng::Log::line("GetTimeByVideo: the time-up panel is not open");
        return;
    }
    extraTime(s, std::move(verdictDue));
}

void MatchClock::extraTime(const stage::Stage& s, std::function<void()> verdictDue) {
    // Both values are set before the routine starts, since extraClock() counts down from them.
    // AlreadyGetTime below makes openVerdictScreen() judge a dressed look at once, without waiting
    // for the opponent.
    minute = 0;
    second = kExtraSeconds;
    s.host.startRoutine(extraClock(s, std::move(verdictDue)));
    show(TimesUpPanel, false);
    s.cues.itemSound();
    AlreadyGetTime = true;
}

eng::Routine MatchClock::extraClock(stage::Stage s, std::function<void()> verdictDue) {
    while (true) {
        co_await eng::WaitSeconds{1};
        // Twenty ticks bring 20 down to 0 and the twenty-first handles the end. The first time-up
        // in frame() has cleared mb, so the end is left to this routine.
        if (second > 0) {
            --second;
            continue;
        }
        if (s.judging.SubmitTrue) {
            mb = s.judging.SubmitTrue = false;
            second = minute = 0;
            s.host.stopAllRoutines();
            show(PanelForWait, false);
            if (verdictDue) verdictDue();
            co_return;
        }
        second = 0;
        s.host.stopAllRoutines();
        // With nothing handed in the panel opens again, and extra time can be had once more.
        show(TimesUpPanel, true);
        co_return;
    }
}

// --- the opponent's clock ---------------------------------------------------------------------------

void MatchClock::startOpponentClock(const stage::Stage& s) {
    oppotime = rules::drawOpponentTime();
    s.host.startRoutine(opponentClock());
}

eng::Routine MatchClock::opponentClock() {
    while (true) {
        co_await eng::WaitSeconds{1};
        oppoMin = 0;
        // Both values are read anew on each tick, so openVerdictScreen() can shorten oppotime
        // while this runs. Othercheck is set one tick after oppotime reaches 0, whereas frame()
        // acts on the 0 itself and may get there first.
        if (Othercheck) co_return;
        if (oppotime <= 0) {
            Othercheck = true;
            showRivalDone();
            co_return;
        }
        --oppotime;
        write(WaitSec, std::to_string(oppotime));
    }
}

void MatchClock::showRivalDone() {
    animator(LoadingAnim, false);
    show(LoadingAnim, false);
    childShown(SceneOtherIcon, 2, true);
    animator(WaitLoading, false);
    show(WaitLoading, false);
    show(WaitTick, true);
}

// --- every frame of a match ---------------------------------------------------------------------------

bool MatchClock::frame(const stage::Stage& s) {
    bool& submitted = s.judging.SubmitTrue;
    if (minute < 0 && mb && !submitted) {
        // Without this the panel would be opened again on the next frames.
        mb = false;
        second = minute = 0;
        s.host.stopAllRoutines();
        show(TimesUpPanel, true);
    } else if (oppotime == 0 && mb && submitted) {
        // Clearing both keeps the next frame from reporting the verdict again; giveVerdict() sets
        // the submitted flag once more when it accepts the look.
        mb = submitted = false;
        oppotime = second = minute = 0;
        s.host.stopAllRoutines();
        show(PanelForWait, false);
        return true;
    }
    return false;
}

void MatchClock::writeClock() {
    write(Min, twoDigits(minute));
    write(WaitMin, twoDigits(minute));
    write(sec, twoDigits(second));
    write(WaitSec, twoDigits(second));
}

// Passes the address of each pointer's field, so the map can replace it in place. A new object,
// text or image pointer in the class needs an entry here.
void MatchClock::remapClock(const eng::RefMap& m) {
    for (eng::Object** p : {&TimesUpPanel, &PanelForWait, &TimerObj, &Connecting, &Startbtn, &SceneOtherIcon,
                            &SceneFlagIcon, &LoadingAnim, &WaitLoading, &WaitTick})
        m(*p);
    for (eng::Text** t : {&MyId, &Min, &sec, &WaitMin, &WaitSec, &Id}) m(*t);
    for (eng::Image** i : {&countryIcon, &Icon, &OtherBackbgImage}) m(*i);
}
