// The match half of DressUp, part two: the hand-in, the verdict with both scores and the
// opponent's outfit, the winner picture and the match payout.
#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/media/Animator.h"
#include "game/dressup/DressUp.h"
#include "game/judging/EmojieHandler.h"
#include "game/multiplayer/MatchRules.h"
#include "game/multiplayer/OpponentOutfit.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"

namespace {

// Copies the outfit flags, not the visible layers, into the form the match rules judge. The rules
// learn of an item only through its flag, so changes and deletes in the wardrobe must keep the
// flags current.
multi::Look lookOf(const DressUp& d) {
    multi::Look l;
    l.dress = d.DressTrue, l.top = d.Toptrue, l.skirt = d.Skirttrue, l.jeans = d.JeansCheck, l.shoes = d.ShoesCheck;
    l.necklace = d.NeclaceCheck, l.bracelet = d.BracletCheck, l.earrings = d.EaringCheck, l.bag = d.BagCheck;
    l.crown = d.CrownCheck, l.wings = d.WingsCheck, l.stick = d.StickCheck, l.jacket = d.JacketCheck;
    l.hoodie = d.HoodCheck, l.glasses = d.GlassesCheck;
    l.skin = d.SkinCheck, l.blush = d.BlushCheck, l.lips = d.LipsCheck, l.eyeShade = d.EyeShadecheck;
    l.wig = d.Wigcheck;
    return l;
}

// Gives null when the active scene has no match event, so callers test the result before using it.
const multi::MatchEvent* currentMatch() { return multi::matchFor(eng::Engine::get().scenes.activeName()); }

void addInt(const char* key, int amount) { eng::Prefs::setInt(key, eng::Prefs::getInt(key) + amount); }
void setText(eng::Text* t, int v) {
    if (t) t->text = std::to_string(v);
}
void putPicture(eng::Image* img, const std::vector<std::string>& pics, int i) {
    if (img && i >= 0 && i < int(pics.size())) img->sprite = pics[std::size_t(i)];
}
void putPicture(eng::Object* o, const std::vector<std::string>& pics, int i) {
    if (o) putPicture(o->get<eng::Image>(), pics, i);
}
void fillOver(eng::Image* bar, float to, float seconds) {
    if (!bar) return;
    // The tween runs on after this call and the bar may be destroyed before it ends, so the
    // callback holds a weak token and touches the raw pointer only while that token lives.
    std::weak_ptr<eng::LifeToken> alive = bar->obj().life();
    eng::Tweens::value(&bar->obj(), bar->fillAmount, to, seconds, [bar, alive](float v) {
        if (!alive.expired()) bar->setFill(v);
    });
}
void sadBurst() {
    if (EmojieHandler* h = EmojieHandler::live()) h->SadMood();
}
// The player's round picture: the chosen profile picture, else the first.
int profilePicture() {
    int n = eng::Prefs::getInt(keys::PicNo);
    // PicNo counts from 1 and the list from 0: a chosen number 3 gives index 2, while 0 or no
    // chosen picture gives index 0.
    return eng::Prefs::getInt(keys::PicTrue) == 1 && n >= 1 ? n - 1 : 0;
}

}  // namespace

bool DressUp::LookIsDressed() const {
    const multi::MatchEvent* m = currentMatch();
    return m && multi::dressed(m->event, lookOf(*this));
}

// --- hand-in ------------------------------------------------------------------------------------------

void DressUp::Submitbtnclick() {
    SoundsPlay();
    if (verdicts_ > 0 || SubmitTrue) {
        eng::Log::line("Submitbtnclick: the look is already handed in");
        return;
    }
    // With no time left there is nothing to ask the player, so the hand-in goes ahead at once;
    // SubmitPanelActive makes its own check for an undressed look.
    if (!timeLeft()) {
        SubmitPanelActive();
        return;
    }
    for (eng::Object* o : {SemiFinalGrid, MainGrid, Scroller, Flying, CoinsPanel}) show(o, false);
    if (!LookIsDressed()) {
        show(UndressedPanel, true);
        sadBurst();
        return;
    }
    Undressed = false;
    // While the opponent is still at work the player is asked first. Nothing is handed in on this
    // path: SubmitTrue stays false until SubmitPanelActive runs.
    if (oppotime > 0) {
        show(WantToSubmitPanelBeforeTime, true);
        return;
    }
    SubmitPanelActive();
}

// A refused hand-in is taken back, so that the clock, the time-up panel and a later hand-in
// treat the look as still being dressed.
void DressUp::refuseUndressed(bool hideVerdictScreen) {
    show(UndressedPanel, true);
    if (hideVerdictScreen) show(SubmittingPanel, false);
    sadBurst();
    // The member and the GameManager flag are cleared as a pair, just as SubmitPanelActive sets
    // them. With SubmitTrue left set, Submitbtnclick would turn down the next try.
    SubmitTrue = false;
    GameManager::Instance().SubmitIsTrue = false;
}

void DressUp::SubmitPanelActive() {
    if (verdicts_ > 0) {
        eng::Log::line("SubmitPanelActive: the verdict is given already");
        return;
    }
    SubmitTrue = true;
    GameManager::Instance().SubmitIsTrue = true;
    show(SubmittingPanel, true);
    SoundsPlay();

    const bool dressed = LookIsDressed();
    // Once the clock has run out or extra time was taken, the look is judged or refused now. Extra
    // time follows a stop of all routines, the opponent's clock included, so oppotime no longer
    // counts down and a wait for it would not end.
    if (!timeLeft() || AlreadyGetTime) {
        if (dressed) {
            // Cleared first, because SubmittedPanelFunction turns back while Undressed is set.
            Undressed = false;
            SubmittedPanelFunction();
        } else {
            refuseUndressed(true);
        }
    } else {
        eng::Log::line("time is remaining so wait ");
        if (Undressed && !dressed) {
            refuseUndressed(true);
        } else {
            Undressed = false;
            if (Othercheck) {
                show(PanelForWait, false);
                SubmittedPanelFunction();
                show(TimerObj, false);
            } else {
                // From here the verdict is left to MatchFrame: SubmitTrue stays set, and the frame
                // that finds oppotime at 0 calls SubmittedPanelFunction.
                show(PanelForWait, true);
                show(WaitOtherIcon, true);
                putPicture(WaitOtherIcon, Icon_ArrayRound, valurofrr);
                putPicture(WaitOtherFlag, CountryIcon_Array, valurofrr);
                if (WaitLoading)
                    if (auto* a = WaitLoading->get<eng::Animator>()) a->setEnabled(true);
                show(TimerObj, false);
                // An opponent far from done hurries: the player waits 3 to 5 seconds at most.
                if (oppotime > 6) oppotime = eng::Random::draw(3, 6);
            }
        }
    }

    // Runs after the waiting branch too, so the player's copy and both icons already stand on the
    // screen when MatchFrame gives the verdict later.
    ShowCharForMultiEvents();
    putPicture(OtherIcon, Icon_ArrayRound, valurofrr);
    putPicture(MyIcon, MyIcon_ArrayRound, profilePicture());
    if (MyIcon) MyIcon->setEnabled(true);
}

// --- verdict ------------------------------------------------------------------------------------------

void DressUp::ScoringChecking() {
    eng::Log::line("coming for total plyd");
    // Works as a one-time latch: the first call counts the match and settles Winner, and later
    // calls change neither while GamePlay stays false.
    if (!GamePlay) return;
    GamePlay = false;
    if (!IsMulti()) return;
    addInt(keys::MultiLevelPlayed, 1);
    const multi::MatchEvent* m = currentMatch();
    if (!m) return;
    // A look with everything the event asks for wins for certain; for the rest the result is left
    // to chanceWin.
    if (multi::wearsAll(m->event, lookOf(*this))) {
        eng::Log::line("Congraulations");
        Winner = true;
        Undressed = false;
    } else {
        Winner = multi::chanceWin();
    }
}

void DressUp::WinningCheck() { Winner = multi::chanceWin(); }

// Reached from the hand-in, from the per-frame check once the opponent is done, and from the
// end of the extra time. Whichever comes first gives the verdict; the scene gives exactly one:
// a hand-in with the opponent already done would otherwise be judged again on the next frame
// (another outfit, other scores, a second play counted).
void DressUp::SubmittedPanelFunction() {
    // Tested before the counter goes up, so an undressed look does not use up the scene's one
    // verdict.
    if (Undressed) {
        show(UndressedPanel, true);
        return;
    }
    if (verdicts_ > 0) {
        eng::Log::line("SubmittedPanelFunction: the verdict is given already");
        return;
    }
    ++verdicts_;
    // SubmitTrue is set again below and oppotime may be 0, which is just what MatchFrame's second
    // branch looks for; with mb cleared that branch stays shut.
    mb = false;

    // Settles Winner, so it must come before drawScores, which takes the result as its input.
    ScoringChecking();
    OtherCharacterGettingReady();

    show(FailedPanelOfMulti, false);
    show(PanelForWait, false);
    show(SubmittingPanel, true);
    SubmitTrue = true;
    GameManager::Instance().SubmitIsTrue = true;
    if (CompletionSound) CompletionSound->play();
    stopMatchWork();
    // GetMoreTimes refuses while this panel is closed, so no coins can be spent on time once the
    // verdict stands.
    show(TimesUpPanel, false);

    multi::Scores s = multi::drawScores(Winner);
    MyStyleScoreValue = s.mine;
    OtherStyleScoreValue = s.other;
    setText(MyScore, MyStyleScoreValue);
    setText(OtherScore, OtherStyleScoreValue);
    if (Winner) {
        eng::Log::line("Comes");
        if (EmojieHandler* h = EmojieHandler::live()) h->HappyMood();
        // Outlives Winner, which WinnnigImageTrue clears; the winner picture and the payout read
        // this field instead.
        winingtrue = true;
    } else {
        winingtrue = Winner = false;
    }

    if (const multi::MatchEvent* m = currentMatch()) {
        const char* best = m->keys->multiBestScore;
        // The count still holds the matches before this one.
        if (eng::Prefs::getInt(m->keys->multiPlayed) == 1)
            eng::Prefs::setInt(best, MyStyleScoreValue);
        else
            eng::Prefs::setInt(best, std::max(MyStyleScoreValue, eng::Prefs::getInt(best)));
    }

    // Scores become fractions of a full bar: 7 fills it to 0.7. The float conversion keeps integer
    // division from cutting that to 0.
    fillOver(MyBar, float(MyStyleScoreValue) / 10.0f, 1);
    fillOver(OtherBar, float(OtherStyleScoreValue) / 10.0f, 1);

    show(NextbtnMultiEvent, true);
    // Counts this match only after the best-score step, which reads the same counter; swapping the
    // two would move its special case to another match.
    StyleScoreAddSaveOfMultiPlayer();
    invoke("WinnnigImageTrue", kWinnerPictureDelay);
    show(TimerObj, false);
}

void DressUp::WinnnigImageTrue() {
    Winner = false;
    show(winingtrue ? YouWinningImg : OtherWinnerImg, true);
}

void DressUp::StyleScoreAddSaveOfMultiPlayer() {
    if (const multi::MatchEvent* m = currentMatch()) addInt(m->keys->multiPlayed, 1);
}

// --- the two looks on the verdict screen --------------------------------------------------------------

void DressUp::OtherCharacterGettingReady() {
    TaskPlay();
    const multi::MatchEvent* m = currentMatch();
    if (!m) return;
    // Indexed by the number behind Pick::slot, so the order here must match that enum. A slot
    // inserted in one and not in the other would put pictures on the wrong layer or read past the
    // end.
    eng::Object* DressUp::*slots[] = {
        &DressUp::OtherCharacter, &DressUp::OtherDress,    &DressUp::OtherTights,   &DressUp::OtherWings,
        &DressUp::OtherShoes,     &DressUp::OtherJacket,   &DressUp::OtherScarf,    &DressUp::OtherGlasses,
        &DressUp::OtherNeclace,   &DressUp::OtherEarings,  &DressUp::OtherBraclet,  &DressUp::OtherBag,
        &DressUp::OtherCrown,     &DressUp::OtherBouquet,  &DressUp::OtherSkinTone, &DressUp::OtherBlushOn,
        &DressUp::OtherEyeShade,  &DressUp::OtherLips,     &DressUp::OtherWigs,     &DressUp::OtherRightHand,
        &DressUp::OtherLeftHand};
    for (const multi::Pick& p : multi::planOpponent(m->event, *this)) {
        eng::Object* o = this->*slots[int(p.slot)];
        if (!o) continue;
        using How = multi::Pick::How;
        // Visibility is decided apart from the picture: PictureOnly leaves a hidden layer hidden,
        // ShowOnly keeps the picture the layer has, and BothChildren puts one picture on the first
        // two children, the way WingsChange does.
        switch (p.how) {
            case How::SetAndShow:
                if (auto* img = o->get<eng::Image>()) img->sprite = p.picture;
                o->setActive(true);
                break;
            case How::PictureOnly:
                if (auto* img = o->get<eng::Image>()) img->sprite = p.picture;
                break;
            case How::BothChildren:
                o->setActive(true);
                for (int c = 0; c < 2; ++c)
                    if (eng::Object* ch = o->child(c))
                        if (auto* img = ch->get<eng::Image>()) img->sprite = p.picture;
                break;
            case How::ShowOnly: o->setActive(true); break;
        }
    }
}

void DressUp::ShowCharForMultiEvents() {
    // The place is looked up before the old copy is destroyed, so a failed lookup leaves the
    // present copy alone. ShowChar uses the same TempChar, so moving on to the result panel
    // removes this copy.
    eng::Object* holder = SubmittingPanel ? SubmittingPanel->child(0) : nullptr;
    if (!MyChar || !holder) {
        eng::Log::line("ShowCharForMultiEvents: no character or no place for it on the verdict screen");
        return;
    }
    // One copy on the screen, however often the look is handed in.
    if (TempChar) TempChar->destroy();
    TempChar = eng::Object::instantiate(*MyChar, holder);
    TempChar->localRotation = 0;
    if (auto* anim = TempChar->get<eng::Animator>()) anim->setEnabled(false);
    TempChar->localScale = {0.8478057f, 0.8478057f, 0};
    TempChar->localPosition = {-6, -76, 0};
}

// --- payout -------------------------------------------------------------------------------------------

void DressUp::NextbtnClicked() {
    if (verdicts_ == 0 || matchPaid_) {
        eng::Log::line(matchPaid_ ? "NextbtnClicked: the match is paid already" : "NextbtnClicked: no verdict to pay");
        return;
    }
    // Set before any coins are added, so a second press gets no further than the check above.
    matchPaid_ = true;
    SoundsPlay();
    show(SubmittingPanel, false);
    show(Congo, true);
    show(CoinsPanel, true);
    ShowChar();  // the finished look in the panel's frame

    // The amount is drawn without regard to the result, and the same number goes to the labels,
    // the match earnings, the total balance and GameManager.
    Score1 = multi::drawMatchCoins();
    setText(Score1Text, Score1);
    setText(EarningCoins, Score1);
    if (eng::Object* coins = eng::Object::find("CoinsParticle"))
        if (auto* ps = coins->get<eng::ParticleSystem>()) ps->play();

    addInt(keys::EarnedCoinsMulti, Score1);
    addInt(keys::TotalCoins, Score1);
    GameManager::Instance().Scoring = Score1;
    eng::Log::line("PlayerPref coins wala = " + std::to_string(eng::Prefs::getInt(keys::TotalCoins)));

    setText(StyleScoreTxt, MyStyleScoreValue);
    // The panel is the single-player one; its banner says how the match went.
    if (eng::Object* title = Congo ? Congo->findChild("Card/Ribbon/Title") : nullptr)
        if (auto* t = title->get<eng::Text>()) t->text = winingtrue ? "You won!" : "Well played!";
    // A lost match leaves these alone; a won match with style score 8 adds 1 to TotalWins and 8 to
    // TotalRatings.
    if (winingtrue) {
        addInt(keys::TotalWins, 1);
        addInt(keys::TotalRatings, MyStyleScoreValue);
    }
}
