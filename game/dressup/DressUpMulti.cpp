// The match half of DressUp, part one: the opponent search, the player's countdown with its
// extra time, the opponent's clock and the per-frame checks that end the match clock.
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/media/Animator.h"
#include "game/dressup/DressUp.h"
#include "game/multiplayer/MultiDescriptionPanel.h"
#include "game/state/Keys.h"

// Runs a timed match as coroutines that change shared counters once a second, while MatchFrame
// reads those counters, refreshes the labels and decides when the match ends. The search fixes
// valurofrr, the index by which later screens show the same opponent. The player's time is held in
// minute and second, the opponent's in oppotime, and SubmitTrue tells whether running out leads to
// the time-up panel or to the verdict. Match clocks end through stopMatchWork, which stops both
// sides together; extra time then starts a counter that handles its own ending.
FS_OPS(DressUp,
       FS_OP(DressUp, CallIconCouroutin)
       FS_OP(DressUp, SetIconImageForScene)
       FS_OP(DressUp, TimeMechanismOfOpponent)
       FS_OP(DressUp, GetMoreTimes)
       FS_OP(DressUp, GetTimeByVideo)
       FS_OP(DressUp, Submitbtnclick)
       FS_OP(DressUp, SubmitPanelActive)
       FS_OP(DressUp, SubmittedPanelFunction)
       FS_OP(DressUp, ScoringChecking)
       FS_OP(DressUp, WinningCheck)
       FS_OP(DressUp, WinnnigImageTrue)
       FS_OP(DressUp, StyleScoreAddSaveOfMultiPlayer)
       FS_OP(DressUp, OtherCharacterGettingReady)
       FS_OP(DressUp, ShowCharForMultiEvents)
       FS_OP(DressUp, NextbtnClicked))

namespace {
// An index outside the list gives the shared empty string instead of reading past the end, so one
// drawn number can be used on several lists of unequal length.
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
// "{0:00}": at least two digits.
std::string twoDigits(int v) {
    // The sign is written apart because %02d counts it in the width: 7 gives 07, and -1 gives -01
    // where plain %02d would give -1. The minutes can be -1 while the player waits after handing
    // in.
    char buf[24];
    std::snprintf(buf, sizeof buf, v < 0 ? "-%02d" : "%02d", v < 0 ? -v : v);
    return buf;
}
void write(eng::Text* t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

// --- opponent search ------------------------------------------------------------------------------

void DressUp::CallIconCouroutin() {
    iconchangcounter = 0;
    startRoutine(IconCoroutine());
}

eng::Routine DressUp::IconCoroutine() {
    while (true) {
        co_await eng::WaitSeconds{kSearchStep};
        // Eight steps flick through entries 0 to 7; the ninth falls through, draws the real
        // opponent and ends the routine.
        if (iconchangcounter < 8) {
            write(Id, entry(Id_Array, iconchangcounter));
            picture(countryIcon, entry(CountryIcon_Array, iconchangcounter));
            ++iconchangcounter;
            childShown(Connecting, 0, true);
            continue;
        }
        int a = eng::Random::draw(0, 14);
        write(Id, entry(Id_Array, a));
        picture(Icon, entry(Icons_Array, a));
        if (Icon) {
            Icon->setEnabled(true);
            Icon->obj().setActive(true);
        }
        picture(countryIcon, entry(CountryIcon_Array, a));
        // Stored before SetIconImageForScene, which reads it; the hand-in reads it again for the
        // waiting and verdict icons.
        valurofrr = a;
        childShown(Connecting, 1, false);
        childShown(Connecting, 2, true);
        childShown(Connecting, 0, false);
        picture(OtherBackbgImage, entry(OtherBackbg, eng::Random::draw(1, 14)));
        if (OtherBackbgImage) {
            OtherBackbgImage->setEnabled(true);
            OtherBackbgImage->obj().setActive(true);
        }
        show(Startbtn, true);
        SetIconImageForScene();
        if (MultiDescriptionPanel* p = MultiDescriptionPanel::live()) p->BarFillingToshow();
        TaskPlay();
        co_return;
    }
}

void DressUp::SetIconImageForScene() {
    show(SceneOtherIcon, true);
    picture(SceneOtherIcon, entry(Icon_ArrayRound, valurofrr));
    picture(SceneFlagIcon, entry(CountryIcon_Array, valurofrr));
    animator(LoadingAnim, true);
}

// --- the player's countdown -------------------------------------------------------------------------

void DressUp::StartMatchClock() { startRoutine(TimeCounter()); }

eng::Routine DressUp::TimeCounter() {
    while (true) {
        co_await eng::WaitSeconds{1};
        // From 00:00 the next tick gives minute -1 and second 60, and MatchFrame takes the
        // negative minute as the end. If it does not act, as with a look already handed in, this
        // routine counts that last round down and reaches the final branch.
        if (second > 0) {
            --second;
        } else if (minute >= 0) {
            // 00 runs on to 60, not 59: each minute has 61 readings, so 01:60 is 122 seconds.
            second = 60;
            --minute;
        } else {
            second = minute = 0;
            stopMatchWork();
            co_return;
        }
    }
}

void DressUp::stopMatchWork() { stopAllRoutines(); }

void DressUp::GetMoreTimes() {
    SoundsPlay();
    if (!TimesUpPanel || !TimesUpPanel->activeSelf()) {
        eng::Log::line("GetMoreTimes: the time-up panel is not open");
        return;
    }
    int coins = eng::Prefs::getInt(keys::TotalCoins);
    // Too few coins leaves the panel open and the balance untouched. After a purchase extraTime
    // closes the panel, so a second tap fails the check above and is not charged.
    if (coins < kExtraTimeCost) return;
    eng::Prefs::setInt(keys::TotalCoins, coins - kExtraTimeCost);
    extraTime();
}

void DressUp::GetTimeByVideo() {
    // A reward that arrives after the panel has closed (failed, or the verdict came) buys nothing.
    if (!TimesUpPanel || !TimesUpPanel->activeSelf()) {
        eng::Log::line("GetTimeByVideo: the time-up panel is not open");
        return;
    }
    extraTime();
}

void DressUp::extraTime() {
    minute = 0;
    second = kExtraSeconds;
    startRoutine(ExtraTimeCounter());
    show(TimesUpPanel, false);
    TaskPlay();
    // Makes a hand-in from now on go straight to a verdict or a refusal, without waiting for the
    // opponent.
    AlreadyGetTime = true;
}

eng::Routine DressUp::ExtraTimeCounter() {
    while (true) {
        co_await eng::WaitSeconds{1};
        // With 2 seconds left the ticks show 1 and 0, and the third tick ends the extra time.
        if (second > 0) {
            --second;
            continue;
        }
        if (SubmitTrue) {
            mb = SubmitTrue = false;
            second = minute = 0;
            stopMatchWork();
            show(PanelForWait, false);
            SubmittedPanelFunction();
            co_return;
        }
        second = 0;
        stopMatchWork();
        show(TimesUpPanel, true);
        co_return;
    }
}

// --- the opponent's clock ---------------------------------------------------------------------------

void DressUp::TimeMechanismOfOpponent() {
    oppotime = eng::Random::draw(40, 60);
    startRoutine(TimeOfOpponent());
}

eng::Routine DressUp::TimeOfOpponent() {
    while (true) {
        co_await eng::WaitSeconds{1};
        oppoMin = 0;
        if (Othercheck) co_return;
        // A draw of 40 takes 40 ticks to reach 0 and one more to get here, where Othercheck marks
        // the opponent as done for the hand-in.
        if (oppotime <= 0) {
            Othercheck = true;
            animator(LoadingAnim, false);
            show(LoadingAnim, false);
            childShown(SceneOtherIcon, 2, true);
            animator(WaitLoading, false);
            show(WaitLoading, false);
            show(WaitTick, true);
            co_return;
        }
        --oppotime;
        write(WaitSec, std::to_string(oppotime));
    }
}

// --- every frame of a match ---------------------------------------------------------------------------

void DressUp::MatchFrame() {
    // Both branches need mb and clear it, so an ended clock is acted on once and not on every
    // frame. Time up without a hand-in opens the panel; a handed-in look waits until oppotime is 0
    // and then gets its verdict.
    if (minute < 0 && mb && !SubmitTrue) {
        mb = false;
        second = minute = 0;
        stopMatchWork();
        show(TimesUpPanel, true);
    } else if (oppotime == 0 && mb && SubmitTrue) {
        mb = SubmitTrue = false;
        oppotime = second = minute = 0;
        stopMatchWork();
        show(PanelForWait, false);
        SubmittedPanelFunction();
    }
    write(Min, twoDigits(minute));
    write(WaitMin, twoDigits(minute));
    write(sec, twoDigits(second));
    write(WaitSec, twoDigits(second));
}
