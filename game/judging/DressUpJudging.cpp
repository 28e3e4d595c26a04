// The judging half of DressUp: the presentation of the finished look, the single-player style
// scoring with its bookkeeping, and the result panels with their payouts.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/dressup/DressUp.h"
#include "game/judging/EmojieHandler.h"
#include "game/judging/StyleRules.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"

namespace {
void addInt(const char* key, int amount) { eng::Prefs::setInt(key, eng::Prefs::getInt(key) + amount); }
void setText(eng::Text* t, int v) {
    if (t) t->text = std::to_string(v);
}
// Asks for the live handler at the moment of the burst, so a scene without one simply shows no
// faces. The number of faces is the handler's own emojiCount.
void burst(EmojiType type) {
    if (EmojieHandler* h = EmojieHandler::live()) h->ShowEmojies(type, h->emojiCount);
}
}  // namespace

// --- presentation ----------------------------------------------------------------------------------

void DressUp::ParticlesPlay() {
    // The upper bound of draw is exclusive, so r is 0, 1 or 2. With only two entries in
    // TaskParticles, a draw of 2 plays nothing, and a null entry is skipped the same way.
    int r = eng::Random::draw(0, 3);
    if (r < int(TaskParticles.size()) && TaskParticles[std::size_t(r)]) TaskParticles[std::size_t(r)]->play();
}

void DressUp::SoundParticlePlayAfterEffect() {
    if (SelectionMusic) SelectionMusic->play();
    if (GameMusic) GameMusic->stop();
    if (confettiParticle) confettiParticle->play();
    if (ConfettiSound) ConfettiSound->play();
}

// Clears the dressing interface and then picks the presentation by how complete the look is. A
// complete look gets the zoom and the full-character animation; an incomplete one gets the zoom
// alone, or no animation at all in the two gown events.
void DressUp::CameraZoomingOfchar() {
    show(SemiFinalGrid, true);
    show(Flying, false);
    show(MainGrid, false);
    show(Scroller, false);
    show(CoinsPanel, false);
    show(Homebtn, false);
    shrinkAchievementsButton({0, 0, 0});

    const std::string& s = sceneName();
    // Matches on part of the scene name, so a longer name that contains either event name counts
    // too. In these scenes a dress is enough for a complete look; elsewhere a dress or a top also
    // needs a skirt, while jeans are enough by themselves.
    bool gownEvent = s.find("FairyDressEvent") != std::string::npos || s.find("PromNightEvent") != std::string::npos;
    bool complete = JeansCheck || (Skirttrue && (DressTrue || Toptrue)) || (gownEvent && DressTrue);
    if (complete) {
        playAnim(character, "CharacterZoomOut");
        playAnim(&obj(), "FullCharShow");  // play() starts from the default pose
        return;
    }
    if (gownEvent) return;
    playAnim(character, "CharacterZoomOut");
    shrinkAchievementsButton({0, 0, 0});
}

// --- scoring ---------------------------------------------------------------------------------------

void DressUp::ScoringBoardOn() {
    // One judgement per hand-in: a look being judged or already shown is not judged (or paid) again.
    if (judging_ == Judging::Scoring || judging_ == Judging::Result) {
        eng::Log::line("ScoringBoardOn: the look is already being judged");
        return;
    }
    // Taken before the routine starts, so a second call during the wait or before the result panel
    // opens is turned away by the check above.
    judging_ = Judging::Scoring;
    show(SemiFinalGrid, false);
    show(MainGrid, false);
    show(Scroller, false);
    show(Flying, false);
    show(CoinsPanel, false);
    show(Homebtn, false);
    // Scoring waits before it reads the look, so the submit flags and the scroller changes below
    // are in place by the time the judging happens.
    startRoutine(Scoring());
    FalseOtherMainScroller();
    SubmitTrue = true;
    GameManager::Instance().SubmitIsTrue = true;
    playAnim(character, "CharacterZoomOut");
}

// Judges the look once: gathers the worn flags, classifies them, draws coins and a style score,
// then schedules the matching result panel. Nothing is added to the coin totals here; the panel
// does that from Score1 and StyleScore, so both must stay unchanged until it opens.
eng::Routine DressUp::Scoring() {
    co_await eng::WaitSeconds{0.01f};

    const judging::JudgedEvent* event = judging::judgedEventFor(sceneName());
    judging::LookFlags look;
    look.dress = DressTrue, look.top = Toptrue, look.skirt = Skirttrue, look.jeans = JeansCheck;
    look.necklace = NeclaceCheck, look.earrings = EaringCheck, look.bracelet = BracletCheck;
    look.skin = SkinCheck, look.blush = BlushCheck, look.lips = LipsCheck, look.eyeShade = EyeShadecheck,
    look.wig = Wigcheck;
    // A scene with no judged event never reaches classify and takes the default verdict.
    judging::Verdict verdict = event ? judging::classify(event->rule, look) : judging::Verdict{};

    // Twenty coin draws per judged look, of which the last counts. countscoring keeps the
    // number of draws of the whole scene; every look gets coins of its own class (a look that
    // passes after a failed one is not paid the failed look's amount).
    auto drawCoins = [this](int lo, int hi, int factor) {
        // Each pass overwrites Score1 and its label. With the arguments 18, 30 and 3, a last draw
        // of 25 leaves 75 coins, and the possible results run from 54 to 87 in steps of 3.
        for (int k = 0; k < kCoinDraws; ++k) {
            ++countscoring;
            Score1 = eng::Random::draw(lo, hi) * factor;
            setText(Score1Text, Score1);
        }
    };

    if (verdict.cls != judging::LookClass::Fail) {
        drawCoins(18, 30, 3);
        // The upper bounds are exclusive, so a high look scores 8 or 9 and any other passing look
        // 4, 5 or 6.
        StyleScore = verdict.cls == judging::LookClass::High ? eng::Random::draw(8, 10) : eng::Random::draw(4, 7);
        if (event) {
            const char* best = event->keys->bestScore;
            // The count still holds the plays before this one.
            if (eng::Prefs::getInt(event->keys->levelPlayed) == 1)
                eng::Prefs::setInt(best, StyleScore);
            else
                eng::Prefs::setInt(best, std::max(StyleScore, eng::Prefs::getInt(best)));
        }
        setText(StyleScoreTxt, StyleScore);
        TaskPlay();
        ParticlesPlay();
        AppreciationPlay();
        // Arms exactly one payout. The panel clears the flag when it pays, so opening the panel
        // again cannot pay the same look twice.
        payoutDue_ = true;
        invoke("CongratesPanelOn", kPanelDelay);
        // Must follow the best-score step above, because it raises the play count which that step
        // reads.
        StyleScoreAddSave();
        if (verdict.happyBurst) burst(EmojiType::Happy);
    } else {
        payoutDue_ = true;
        invoke("FailedPanelOn", kPanelDelay);
        // A failed look draws 10 to 17 coins. StyleScore is not touched on this path, and
        // FailedPanelOn does not use it.
        drawCoins(10, 18, 1);
        burst(EmojiType::Sad);
    }
    GameManager::Instance().Scoring = Score1;
}

// Records a passed look: it raises the event's play count and, on a first play, hands out the
// event's tag. Scoring calls it only on the passing branch, so failed looks do not count as plays
// here.
void DressUp::StyleScoreAddSave() {
    const judging::JudgedEvent* event = judging::judgedEventFor(sceneName());
    if (!event) return;
    const std::string name = event->name;
    const char* played = event->keys->levelPlayed;
    // Tag takes the event's tag in any case, but a stored Master is kept. For a player already
    // saved as Master, a first play elsewhere changes Tag and leaves the saved name alone.
    auto award = [this](const char* tag) {
        Tag = tag;
        eng::Prefs::setString(keys::Tagname, eng::Prefs::getString(keys::Tagname) == "Master" ? "Master" : tag);
    };

    if (name == "PromNightEvent") {
        addInt(played, 1);
        Tag = "Master";
        if (eng::Prefs::getString(keys::Tagname) == "Master") eng::Prefs::setString(keys::TagLevelUpdate, "8");
    } else if (name == "HighSchoolDressEvent") {
        addInt(played, 1);
        // Read after the increment, so 1 means this is the first counted play. The name is written
        // directly here, without the check for Master that award makes.
        if (eng::Prefs::getInt(played) == 1) {
            Tag = "Immature";
            eng::Prefs::setString(keys::Tagname, "Immature");
        }
    } else if (name == "HighSchoolCasualEvent") {
        addInt(played, 1);
        const char* score = event->keys->bestScore;
        eng::Prefs::setInt(keys::OldHighSchoolCasualValue, eng::Prefs::getInt(score));
        eng::Prefs::setInt(score, StyleScore);
        if (eng::Prefs::getInt(played) == 1) award(event->firstTag);
    } else {
        addInt(played, 1);
        if (eng::Prefs::getInt(played) == 1) award(event->firstTag);
    }
}

// --- results ---------------------------------------------------------------------------------------

void DressUp::CongratesPanelOn() {
    // The panel and its coin display open on every call; the payout check below guards only the
    // saved totals.
    judging_ = Judging::Result;
    show(Congo, true);
    ShowChar();
    show(CoinsPanel, true);
    if (eng::Object* coins = eng::Object::find("CoinsParticle"))
        if (auto* ps = coins->get<eng::ParticleSystem>()) ps->play();
    setText(EarningCoins, Score1);
    if (!payoutDue_) {
        eng::Log::line("CongratesPanelOn: no judged look to pay");
        return;
    }
    // Cleared before the totals change, so a later call stops at the check above.
    payoutDue_ = false;

    // A passing look's coins go into both EarnedCoins and TotalCoins, whereas the failed panel
    // adds to EarnedCoins alone. A draw of 75 raises each by 75.
    addInt(keys::EarnedCoins, Score1);
    addInt(keys::TotalFreeModeRatings, StyleScore);
    addInt(keys::TotalCoins, Score1);
    eng::Log::line("PlayerPref coins wala = " + std::to_string(eng::Prefs::getInt(keys::TotalCoins)));

    const judging::CompletionMarker* m = judging::completionFor(sceneName());
    if (!m) return;
    addInt(keys::LevelPlayed, 1);
    // The marker has to be read before it is set below: the first completion stores 1 for the
    // pop-up, and later ones store 0.
    if (std::string(m->name) == "HighSchoolDressEvent")
        eng::Prefs::setInt(keys::PopUpTrue, eng::Prefs::getInt(m->marker) != 1 ? 1 : 0);
    eng::Prefs::setInt(m->marker, 1);
}

void DressUp::FailedPanelOn() {
    judging_ = Judging::Result;
    show(FailedPanel, true);
    if (!payoutDue_) {
        eng::Log::line("FailedPanelOn: no judged look to pay");
        return;
    }
    // Same single-payout rule as the passing panel, but without a rating, a completion marker or
    // an addition to TotalCoins.
    payoutDue_ = false;
    addInt(keys::EarnedCoins, Score1);
}

void DressUp::ForPopupShowing() {
    // Builds each flag name by appending n to the PopUpTrue key and looks for it in the marker
    // table. A matching flag becomes 1 while its event is not completed and 0 afterwards; a number
    // with no table row leaves the prefs untouched.
    for (int n = 1; n <= judging::kMarkerCount; ++n) {
        std::string flag = std::string(keys::PopUpTrue) + std::to_string(n);
        for (const auto& m : judging::kCompletionMarkers)
            if (flag == m.popUpFlag) eng::Prefs::setInt(flag, eng::Prefs::getInt(m.marker) != 1 ? 1 : 0);
    }
}
