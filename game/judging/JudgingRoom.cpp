/*
 * Takes a look from hand-in to payout. judging_ moves from Dressing through HandOver and Scoring
 * to Result, and back to Dressing; handIn, takeBack, judge and dressAgain check it, so calls that
 * come at the wrong stage are ignored. The stages are linked by delayed calls made by name: handIn
 * schedules the judging, and the scoring routine draws the amounts and schedules the success or
 * failure panel. scoring() sets payoutDue_ and the panel clears it as it pays, so one judgement
 * pays once.
 */
#include "game/judging/JudgingRoom.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/stage/FlowRoom.h"
#include "game/stage/SceneCues.h"
#include "game/stage/WardrobeRoom.h"
#include "game/stage/EmojieHandler.h"
#include "game/rules/StyleRules.h"
#include "game/state/Coins.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"

using stage::addInt;
using stage::setText;
using stage::show;

namespace {
// Without a live handler the burst is simply skipped.
void burst(EmojiType type) {
    if (EmojieHandler* h = EmojieHandler::live()) h->ShowEmojies(type, h->emojiCount);
}

// Feeds both the verdict and the message about missing garments, so the two rest on the same
// flags.
rules::LookFlags lookOf(const WardrobeRoom& w) {
    rules::LookFlags look;
    look.dress = w.DressTrue, look.top = w.Toptrue, look.skirt = w.Skirttrue, look.jeans = w.JeansCheck;
    look.necklace = w.NeclaceCheck, look.earrings = w.EaringCheck, look.bracelet = w.BracletCheck;
    look.skin = w.SkinCheck, look.blush = w.BlushCheck, look.lips = w.LipsCheck, look.eyeShade = w.EyeShadecheck,
    look.wig = w.Wigcheck;
    return look;
}
}  // namespace

void JudgingRoom::beginJudging() {
    SubmitTrue = false;
    judging_ = Judging::Dressing;
    payoutDue_ = false;
}

// --- hand-in ------------------------------------------------------------------------------------

void JudgingRoom::handIn(const stage::Stage& s) {
    // A second tap finds HandOver or a later stage and is ignored, so the judging is scheduled
    // once.
    if (judging_ != Judging::Dressing) {
        eng::Log::line("DoneBtn: the look is already handed in");
        return;
    }
    judging_ = Judging::HandOver;
    s.cues.click();
    GameManager::Instance().Scoring = 0;
    show(s.flow.CoinsPanel, true);
    show(s.flow.MainGrid, false);
    show(s.flow.Scroller, false);
    stage::playAnim(s.flow.MainCharacter, "CharacterAnimScore");
    // Until this delay runs out takeBack can cancel the call, so the name has to be the same in
    // both places.
    s.host.invoke("ScoringBoardOn", kHandOverDelay);
}

void JudgingRoom::takeBack(const stage::Stage& s) {
    if (judging_ != Judging::HandOver) return;
    s.host.cancelInvoke("ScoringBoardOn");
    judging_ = Judging::Dressing;
}

void JudgingRoom::dressAgain() {
    if (judging_ != Judging::Result) return;
    // The failed look is taken back to be dressed again: it is no longer handed in (the dice
    // and the tools wait for a handed-in look, and would wait for good).
    judging_ = Judging::Dressing;
    SubmitTrue = false;
    GameManager::Instance().SubmitIsTrue = false;
}

// --- scoring ---------------------------------------------------------------------------------------

void JudgingRoom::judge(const stage::Stage& s) {
    // One judgement per hand-in: a look being judged or already shown is not judged (or paid) again.
    if (judging_ == Judging::Scoring || judging_ == Judging::Result) {
        eng::Log::line("ScoringBoardOn: the look is already being judged");
        return;
    }
    // Set before the routine starts, so another call during its wait is turned away.
    judging_ = Judging::Scoring;
    FlowRoom& f = s.flow;
    for (eng::Object* o : {f.SemiFinalGrid, f.MainGrid, f.Scroller, f.Flying, f.CoinsPanel, f.Homebtn}) show(o, false);
    s.host.startRoutine(scoring(s));
    f.closeTabs();
    SubmitTrue = true;
    GameManager::Instance().SubmitIsTrue = true;
    stage::playAnim(f.character, "CharacterZoomOut");
}

// The Stage is taken by value because a coroutine outlives the call that starts it: its frame
// keeps this copy across the wait, when judge()'s reference may be gone. The rooms it refers to
// must still exist.
eng::Routine JudgingRoom::scoring(stage::Stage s) {
    // Lets judge() finish closing the tabs and setting the submitted flags before the look is
    // read.
    co_await eng::WaitSeconds{0.01f};

    const rules::JudgedEvent* event = rules::judgedEventFor(stage::sceneName());
    // A scene with no judged event runs no rule and takes the default Verdict.
    rules::Verdict verdict = event ? rules::classify(event->rule, lookOf(s.wardrobe)) : rules::Verdict{};

    // Every look gets coins of its own class (a look that passes after a failed one is not paid
    // the failed look's amount); countscoring keeps the number of coin draws of the whole scene.
    auto drawCoins = [this](rules::LookClass cls) {
        Score1 = rules::drawCoins(cls);
        countscoring += rules::kCoinDraws;
        setText(Score1Text, Score1);
    };

    if (verdict.cls != rules::LookClass::Fail) {
        drawCoins(verdict.cls);
        StyleScore = rules::drawStyleScore(verdict.cls);
        if (event) {
            const char* best = event->keys->bestScore;
            // The count still holds the plays before this one.
            if (eng::Prefs::getInt(event->keys->levelPlayed) == 1)
                eng::Prefs::setInt(best, StyleScore);
            else
                eng::Prefs::setInt(best, std::max(StyleScore, eng::Prefs::getInt(best)));
        }
        setText(StyleScoreTxt, StyleScore);
        s.cues.itemSound();
        s.cues.sparkle();
        s.cues.praise();
        // showSuccess pays only while this is set, so it goes up together with the scheduled
        // panel.
        payoutDue_ = true;
        s.host.invoke("CongratesPanelOn", kPanelDelay);
        // Comes after the best-score step, which needs the play count as it was before recordPlay
        // raises it.
        recordPlay();
        if (verdict.happyBurst) burst(EmojiType::Happy);
    } else {
        payoutDue_ = true;
        // The panel names what the look lacks, not only that it is incomplete.
        std::string missing = event ? rules::missingFor(event->rule, lookOf(s.wardrobe), event->keys) : std::string();
        // If the panel, its message or the list of missing garments is absent, the text already
        // there stays.
        if (eng::Object* m = FailedPanel ? FailedPanel->findChild("Card/Message") : nullptr)
            if (auto* t = m->get<eng::Text>(); t && !missing.empty())
                t->text = "The judges want a complete outfit: add " + missing + ".";
        // The panel reads Score1 when the delayed call runs, after the draw below has set it.
        s.host.invoke("FailedPanelOn", kPanelDelay);
        drawCoins(rules::LookClass::Fail);
        burst(EmojiType::Sad);
    }
    GameManager::Instance().Scoring = Score1;
}

// scoring() calls this for passing looks only, so levelPlayed counts passes and a first title
// comes with the first pass.
void JudgingRoom::recordPlay() {
    const rules::JudgedEvent* event = rules::judgedEventFor(stage::sceneName());
    if (!event) return;
    const char* played = event->keys->levelPlayed;
    addInt(played, 1);
    // Read after the increment, so 1 means this play is the first one counted.
    const bool first = eng::Prefs::getInt(played) == 1;
    // A title earned by a first success; a Master stays a Master.
    auto award = [this](const char* tag) {
        // Tag takes the new title even for a Master; only the stored name is held at "Master".
        Tag = tag;
        eng::Prefs::setString(keys::Tagname, eng::Prefs::getString(keys::Tagname) == "Master" ? "Master" : tag);
    };
    // The play is counted above for all kinds of event; the kind decides only what happens to
    // titles and stored scores.
    switch (event->scoring) {
        case events::Scoring::Master:
            Tag = "Master";
            if (eng::Prefs::getString(keys::Tagname) == "Master") eng::Prefs::setString(keys::TagLevelUpdate, "8");
            break;
        case events::Scoring::NamesFirstTag:
            if (first) {
                Tag = event->firstTag;
                eng::Prefs::setString(keys::Tagname, event->firstTag);
            }
            break;
        case events::Scoring::KeepsPreviousScore: {
            const char* score = event->keys->bestScore;
            eng::Prefs::setInt(keys::OldHighSchoolCasualValue, eng::Prefs::getInt(score));
            eng::Prefs::setInt(score, StyleScore);
            if (first) award(event->firstTag);
            break;
        }
        case events::Scoring::FirstPlayTag:
            if (first) award(event->firstTag);
            break;
    }
}

// --- results ---------------------------------------------------------------------------------------

void JudgingRoom::showSuccess(const stage::Stage& s) {
    judging_ = Judging::Result;
    show(Congo, true);
    copyLookOntoResult();
    // The card shows the look now; the character behind it would stick out below the card.
    if (TempChar) show(MyChar, false);
    show(s.flow.CoinsPanel, true);
    if (eng::Object* coins = eng::Object::find("CoinsParticle"))
        if (auto* ps = coins->get<eng::ParticleSystem>()) ps->play();
    setText(EarningCoins, Score1);
    // A repeated call still shows the panel and its amounts but adds no coins.
    if (!payoutDue_) {
        eng::Log::line("CongratesPanelOn: no judged look to pay");
        return;
    }
    payoutDue_ = false;

    addInt(keys::EarnedCoins, Score1);
    addInt(keys::TotalFreeModeRatings, StyleScore);
    coins::add(Score1);
    eng::Log::line("PlayerPref coins wala = " + std::to_string(eng::Prefs::getInt(keys::TotalCoins)));

    const rules::CompletionMarker* m = rules::completionFor(stage::sceneName());
    // The coins are paid by now: a scene without a completion marker skips only the level
    // bookkeeping.
    if (!m) return;
    addInt(keys::LevelPlayed, 1);
    // The coins of each level counted, so the profile can show the average payout per level.
    addInt(keys::TotalScoring, Score1);
    // Must come before the marker is set: the pop-up flag is 1 only for a first completion, and
    // with the marker already 1 this would store 0.
    if (events::byScene(m->name)->successOpensPopUp)
        eng::Prefs::setInt(keys::PopUpTrue, eng::Prefs::getInt(m->marker) != 1 ? 1 : 0);
    eng::Prefs::setInt(m->marker, 1);
    // Runs last, so the hook finds the coins, totals and marker already updated.
    if (stage::hooks().levelCompleted) stage::hooks().levelCompleted(s.self, Score1);
}

void JudgingRoom::showFailure() {
    judging_ = Judging::Result;
    show(FailedPanel, true);
    if (!payoutDue_) {
        eng::Log::line("FailedPanelOn: no judged look to pay");
        return;
    }
    payoutDue_ = false;
    // A failed look's coins go to EarnedCoins alone; coins::add and the level totals are not
    // touched, in line with the card's words that they are not added to the player's coins.
    addInt(keys::EarnedCoins, Score1);
}

void JudgingRoom::markPopUps() {
    for (int n = 1; n <= rules::kMarkerCount; ++n) {
        // Builds each numbered flag name, the PopUpTrue key followed by 1, 2 and so on, and looks
        // for the marker that carries it. The flag becomes 1 while that marker is not yet 1, else
        // 0; a number no marker carries writes nothing.
        std::string flag = std::string(keys::PopUpTrue) + std::to_string(n);
        for (const auto& m : rules::kCompletionMarkers)
            if (flag == m.popUpFlag) eng::Prefs::setInt(flag, eng::Prefs::getInt(m.marker) != 1 ? 1 : 0);
    }
}

// showSuccess calls this before it hides MyChar, so the copy is taken while the character is not
// yet switched off.
void JudgingRoom::copyLookOntoResult() {
    // The frame is found by position, three first children down from Congo, so reordering the
    // panel's children changes where the copy lands.
    eng::Object* frame = Congo && Congo->child(0) && Congo->child(0)->child(0) ? Congo->child(0)->child(0)->child(0)
                                                                               : nullptr;
    if (!MyChar || !frame) {
        eng::Log::line("ShowChar: no character or no frame on the result panel");
        return;
    }
    // One copy on the panel, whatever happened before.
    if (TempChar) TempChar->destroy();
    TempChar = eng::Object::instantiate(*MyChar, frame);
    // The copy is a still picture of the look; a running animator could go on moving it inside the
    // frame.
    if (auto* anim = TempChar->get<eng::Animator>()) anim->setEnabled(false);
    TempChar->localScale = {0.75f, 0.75f, 0};
    TempChar->localPosition = {9, -14, 0};
}

// Passes the judging references through the map, TempChar included. A new object reference needs
// an entry here to be remapped along with them.
void JudgingRoom::remapJudging(const eng::RefMap& m) {
    m(MyChar), m(TempChar), m(Congo), m(FailedPanel);
    m(Score1Text), m(StyleScoreTxt), m(EarningCoins);
}
