/*
 * Takes a look from hand-in to payout: submit() checks it, openVerdictScreen() judges it at once
 * or leaves it waiting for the opponent, giveVerdict() draws the winner and scores, and pay()
 * hands out the coins. The wait rests on flags shared with MatchClock and JudgingRoom, which the
 * clock's per-frame check reads. Undressed must be false before a verdict is accepted, verdicts_
 * holds the scene to one verdict and matchPaid_ to one payout. Winner steers the scores, while
 * winingtrue keeps the result for the delayed picture and the payout. The wardrobe is read afresh
 * at each step, not stored at hand-in.
 */
#include "game/multiplayer/MatchRoom.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/stage/FlowRoom.h"
#include "game/stage/SceneCues.h"
#include "game/stage/WardrobeRoom.h"
#include "game/stage/EmojieHandler.h"
#include "game/judging/JudgeCard.h"
#include "game/judging/JudgingRoom.h"
#include "game/multiplayer/MatchClock.h"
#include "game/rules/MatchRules.h"
#include "game/multiplayer/OpponentOutfit.h"
#include "game/state/Coins.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"

using stage::addInt;
using stage::setText;
using stage::show;

namespace {

MatchRoom* liveRoom = nullptr;
// The room itself is a plain pointer that cannot tell when it has gone; live() therefore trusts it
// only while this handle still finds the host.
eng::Handle<eng::Behaviour> liveRoomHost;  // the room lives as long as its host

// Gathers what is worn into the form the rules take, so that the dressed check, the win check and
// the verdict line judge the same set of flags. A category missing here would count as not worn in
// all three.
rules::Look lookOf(const WardrobeRoom& d) {
    rules::Look l;
    l.dress = d.DressTrue, l.top = d.Toptrue, l.skirt = d.Skirttrue, l.jeans = d.JeansCheck, l.shoes = d.ShoesCheck;
    l.necklace = d.NeclaceCheck, l.bracelet = d.BracletCheck, l.earrings = d.EaringCheck, l.bag = d.BagCheck;
    l.crown = d.CrownCheck, l.wings = d.WingsCheck, l.stick = d.StickCheck, l.jacket = d.JacketCheck;
    l.hoodie = d.HoodCheck, l.glasses = d.GlassesCheck;
    l.skin = d.SkinCheck, l.blush = d.BlushCheck, l.lips = d.LipsCheck, l.eyeShade = d.EyeShadecheck;
    l.wig = d.Wigcheck;
    return l;
}

// Looked up by scene name on each call. The result is null in a scene that has no match event, so
// callers test it before use.
const rules::MatchEvent* currentMatch() { return rules::matchFor(stage::sceneName()); }

// An index outside the list leaves the current picture in place, unlike the clock's helper, which
// blanks it.
void putPicture(eng::Image* img, const std::vector<std::string>& pics, int i) {
    if (img && i >= 0 && i < int(pics.size())) img->sprite = pics[std::size_t(i)];
}
void putPicture(eng::Object* o, const std::vector<std::string>& pics, int i) {
    if (o) putPicture(o->get<eng::Image>(), pics, i);
}
void fillOver(eng::Image* bar, float to, float seconds) {
    if (!bar) return;
    // The tween starts from the bar's present fill. It holds a handle, not the pointer, because
    // the bar can be destroyed before the tween ends; the step then does nothing.
    eng::Tweens::value(&bar->obj(), bar->fillAmount, to, seconds, [held = eng::Handle<eng::Image>(bar)](float v) {
        if (eng::Image* b = held.get()) b->setFill(v);
    });
}
void sadBurst() {
    if (EmojieHandler* h = EmojieHandler::live()) h->SadMood();
}
// The player's round picture: the chosen profile picture, else the first (also for a stored
// number that is none of the pictures, as the menus show it).
int profilePicture(std::size_t count) {
    // Stored numbers start at 1 and list indexes at 0: with five pictures, number 3 gives index 2,
    // while 0 or 9 gives index 0.
    int n = eng::Prefs::getInt(keys::PicNo);
    return eng::Prefs::getInt(keys::PicTrue) == 1 && n >= 1 && std::size_t(n) <= count ? n - 1 : 0;
}

}  // namespace

MatchRoom* MatchRoom::live() { return liveRoomHost ? liveRoom : nullptr; }
eng::Behaviour* MatchRoom::liveHost() { return liveRoomHost.get(); }

void MatchRoom::attach(MatchRoom* room, eng::Behaviour* host) {
    liveRoom = room;
    liveRoomHost = host;
}

void MatchRoom::detach(const MatchRoom* room) {
    // A room that is no longer the current one must not clear its successor, which matters when a
    // new room attaches before the old one detaches.
    if (liveRoom != room) return;
    liveRoom = nullptr;
    liveRoomHost.reset();
}

void MatchRoom::beginMatch() {
    // GamePlay opens the way for one countMatch(). Undressed starts true, so giveVerdict() refuses
    // until a hand-in has found the look dressed.
    winingtrue = Winner = false;
    GamePlay = Undressed = true;
}

bool MatchRoom::lookIsDressed(const stage::Stage& s) const {
    const rules::MatchEvent* m = currentMatch();
    // A scene without a match event counts as not dressed, so a look there is never accepted as
    // dressed.
    return m && rules::dressed(m->event, lookOf(s.wardrobe));
}

// --- hand-in ------------------------------------------------------------------------------------------

void MatchRoom::submit(const stage::Stage& s) {
    MatchClock& c = s.clock;
    s.cues.click();
    // SubmitTrue covers the wait for the opponent, when a look is handed in but verdicts_ is still
    // 0.
    if (verdicts_ > 0 || s.judging.SubmitTrue) {
        eng::Log::line("Submitbtnclick: the look is already handed in");
        return;
    }
    // With the time gone there is nothing to confirm, so the dressed check is left to
    // openVerdictScreen().
    if (!c.timeLeft()) {
        openVerdictScreen(s);
        return;
    }
    const FlowRoom& f = s.flow;
    for (eng::Object* o : {f.SemiFinalGrid, f.MainGrid, f.Scroller, f.Flying, f.CoinsPanel}) show(o, false);
    // SubmitTrue has not been set yet, so there is no hand-in to take back here, unlike in
    // refuseUndressed().
    if (!lookIsDressed(s)) {
        show(UndressedPanel, true);
        sadBurst();
        return;
    }
    Undressed = false;
    // The opponent is still dressing, so the player is asked first. The look is not handed in at
    // this point and the clocks run on.
    if (c.oppotime > 0) {
        show(f.WantToSubmitPanelBeforeTime, true);
        return;
    }
    openVerdictScreen(s);
}

// A refused hand-in is taken back, so that the clock, the time-up panel and a later hand-in
// treat the look as still being dressed.
void MatchRoom::refuseUndressed(const stage::Stage& s, bool hideVerdictScreen) {
    show(UndressedPanel, true);
    if (hideVerdictScreen) show(SubmittingPanel, false);
    sadBurst();
    s.judging.SubmitTrue = false;
    GameManager::Instance().SubmitIsTrue = false;
}

void MatchRoom::openVerdictScreen(const stage::Stage& s) {
    MatchClock& c = s.clock;
    if (verdicts_ > 0) {
        eng::Log::line("SubmitPanelActive: the verdict is given already");
        return;
    }
    // Set before the look is checked; refuseUndressed() clears both flags again if it fails.
    s.judging.SubmitTrue = true;
    GameManager::Instance().SubmitIsTrue = true;
    show(SubmittingPanel, true);
    s.cues.click();

    const bool dressed = lookIsDressed(s);
    // After extra time the verdict does not wait for the opponent: her clock was stopped with the
    // other routines when frame() opened the time-up panel, so her remaining seconds would not run
    // down.
    if (!c.timeLeft() || c.AlreadyGetTime) {
        if (dressed) {
            // Has to come before giveVerdict(), which turns the look away while Undressed is true.
            Undressed = false;
            giveVerdict(s);
        } else {
            refuseUndressed(s, true);
        }
    } else {
        eng::Log::line("time is remaining so wait ");
        // A look that already passed submit() has Undressed false and goes through here without
        // being refused.
        if (Undressed && !dressed) {
            refuseUndressed(s, true);
        } else {
            Undressed = false;
            // The opponent's clock has run out, so there is nothing to wait for.
            if (c.Othercheck) {
                show(c.PanelForWait, false);
                giveVerdict(s);
                show(c.TimerObj, false);
            } else {
                // No verdict yet: SubmitTrue stays set, and MatchClock::frame() reports the
                // verdict due once oppotime reaches 0.
                show(c.PanelForWait, true);
                show(WaitOtherIcon, true);
                putPicture(WaitOtherIcon, c.Icon_ArrayRound, c.valurofrr);
                putPicture(WaitOtherFlag, c.CountryIcon_Array, c.valurofrr);
                if (c.WaitLoading)
                    if (auto* a = c.WaitLoading->get<eng::Animator>()) a->setEnabled(true);
                show(c.TimerObj, false);
                // An opponent far from done hurries: the player waits 3 to 5 seconds at most.
                if (c.oppotime > rules::kHurryAbove) c.oppotime = rules::drawHurry();
            }
        }
    }

    copyLookOntoVerdict(s);
    putPicture(OtherIcon, c.Icon_ArrayRound, c.valurofrr);
    putPicture(MyIcon, MyIcon_ArrayRound, profilePicture(MyIcon_ArrayRound.size()));
    if (MyIcon) MyIcon->setEnabled(true);
}

// --- verdict ------------------------------------------------------------------------------------------

void MatchRoom::countMatch(const stage::Stage& s) {
    eng::Log::line("coming for total plyd");
    // GamePlay is cleared on the first call, so one match adds one play and makes one draw,
    // however often this is called.
    if (!GamePlay) return;
    GamePlay = false;
    if (!stage::isMulti()) return;
    addInt(keys::MultiLevelPlayed, 1);
    const rules::MatchEvent* m = currentMatch();
    if (!m) return;
    // A look with all the event asks for wins outright; any other look is left to chance.
    if (rules::wearsAll(m->event, lookOf(s.wardrobe))) {
        eng::Log::line("Congraulations");
        Winner = true;
        Undressed = false;
    } else {
        Winner = rules::chanceWin();
    }
}

// A later countMatch() replaces this result if GamePlay is still set and the scene is a
// multiplayer one with a match event.
void MatchRoom::drawWinner() { Winner = rules::chanceWin(); }

// Reached from the hand-in, from the per-frame check once the opponent is done, and from the
// end of the extra time. Whichever comes first gives the verdict; the scene gives exactly one:
// a hand-in with the opponent already done would otherwise be judged again on the next frame
// (another outfit, other scores, a second play counted).
void MatchRoom::giveVerdict(const stage::Stage& s) {
    MatchClock& c = s.clock;
    // Checked before verdicts_ is raised, so a refused look does not use up the scene's one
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
    // Puts both checks in MatchClock::frame() to rest. With oppotime at 0 and a look handed in,
    // the next frame would otherwise report the verdict due again.
    c.mb = false;

    // Settles Winner, which the scores below are drawn from, so it has to run first.
    countMatch(s);
    dressOpponent(s);

    show(FailedPanelOfMulti, false);
    show(c.PanelForWait, false);
    show(SubmittingPanel, true);
    // A verdict before the rival's clock ran out must not leave her icon "dressing".
    c.showRivalDone();
    // Set again because frame() and the end of extra time clear the flag before they report the
    // verdict due. From here on it also keeps submit() closed.
    s.judging.SubmitTrue = true;
    GameManager::Instance().SubmitIsTrue = true;
    if (CompletionSound) CompletionSound->play();
    s.host.stopAllRoutines();
    show(c.TimesUpPanel, false);

    rules::Scores scores = rules::drawScores(Winner);
    MyStyleScoreValue = scores.mine;
    OtherStyleScoreValue = scores.other;
    setText(MyScore, MyStyleScoreValue);
    setText(OtherScore, OtherStyleScoreValue);
    if (Winner) {
        eng::Log::line("Comes");
        if (EmojieHandler* h = EmojieHandler::live()) h->HappyMood();
        // The copy that lasts: showWinnerPicture() clears Winner, while the picture and pay() go
        // by winingtrue.
        winingtrue = true;
    } else {
        winingtrue = Winner = false;
    }

    if (const rules::MatchEvent* m = currentMatch()) {
        // Said before the winner picture, "the win was certain" would give the result away.
        verdictLine_ = judging::matchVerdictLine(m->event, lookOf(s.wardrobe));
        if (VerdictWhy) VerdictWhy->text.clear();
        const char* best = m->keys->multiBestScore;
        // The count still holds the matches before this one.
        if (eng::Prefs::getInt(m->keys->multiPlayed) == 1)
            eng::Prefs::setInt(best, MyStyleScoreValue);
        else
            eng::Prefs::setInt(best, std::max(MyStyleScoreValue, eng::Prefs::getInt(best)));
    }

    // Scores fill the bars in tenths, so a 7 grows the bar to 0.7 within one second.
    fillOver(MyBar, float(MyStyleScoreValue) / 10.0f, 1);
    fillOver(OtherBar, float(OtherStyleScoreValue) / 10.0f, 1);

    show(NextbtnMultiEvent, true);
    countPlayed();
    s.host.invoke("WinnnigImageTrue", kWinnerPictureDelay);
    show(c.TimerObj, false);
}

// Shows the outcome held back by giveVerdict(), the picture together with the line kept in
// verdictLine_.
void MatchRoom::showWinnerPicture() {
    Winner = false;
    show(winingtrue ? YouWinningImg : OtherWinnerImg, true);
    if (VerdictWhy) VerdictWhy->text = verdictLine_;
}

// Counts plays of this event alone; countMatch() keeps the total over all multiplayer matches
// under another key.
void MatchRoom::countPlayed() {
    if (const rules::MatchEvent* m = currentMatch()) addInt(m->keys->multiPlayed, 1);
}

// --- the two looks on the verdict screen --------------------------------------------------------------

void MatchRoom::dressOpponent(const stage::Stage& s) {
    s.cues.itemSound();
    const rules::MatchEvent* m = currentMatch();
    if (!m) return;
    // Indexed by the number of the pick's slot, so the order here must match the order of that
    // enum. A new slot needs its field at the same position.
    eng::Object* MatchRoom::*slots[] = {
        &MatchRoom::OtherCharacter, &MatchRoom::OtherDress,    &MatchRoom::OtherTights,   &MatchRoom::OtherWings,
        &MatchRoom::OtherShoes,     &MatchRoom::OtherJacket,   &MatchRoom::OtherScarf,    &MatchRoom::OtherGlasses,
        &MatchRoom::OtherNeclace,   &MatchRoom::OtherEarings,  &MatchRoom::OtherBraclet,  &MatchRoom::OtherBag,
        &MatchRoom::OtherCrown,     &MatchRoom::OtherBouquet,  &MatchRoom::OtherSkinTone, &MatchRoom::OtherBlushOn,
        &MatchRoom::OtherEyeShade,  &MatchRoom::OtherLips,     &MatchRoom::OtherWigs,     &MatchRoom::OtherRightHand,
        &MatchRoom::OtherLeftHand};
    for (const multi::Pick& p : multi::planOpponent(m->event, s.wardrobe)) {
        eng::Object* o = this->*slots[int(p.slot)];
        // A slot with no object in this scene is passed over and the rest of the outfit still goes
        // on.
        if (!o) continue;
        using How = multi::Pick::How;
        switch (p.how) {
            case How::SetAndShow:
                if (auto* img = o->get<eng::Image>()) img->sprite = p.picture;
                o->setActive(true);
                break;
            // Changes the picture without showing or hiding the object, so a hidden one stays
            // hidden.
            case How::PictureOnly:
                if (auto* img = o->get<eng::Image>()) img->sprite = p.picture;
                break;
            // For an item drawn in two parts: the first two children get the same picture, and the
            // object's own image is left alone.
            case How::BothChildren:
                o->setActive(true);
                for (int c = 0; c < 2; ++c)
                    if (eng::Object* ch = o->child(c))
                        if (auto* img = ch->get<eng::Image>()) img->sprite = p.picture;
                break;
            // The object appears with the picture it already has.
            case How::ShowOnly: o->setActive(true); break;
        }
    }
}

void MatchRoom::copyLookOntoVerdict(const stage::Stage& s) {
    JudgingRoom& j = s.judging;
    eng::Object* holder = SubmittingPanel ? SubmittingPanel->child(0) : nullptr;
    if (!j.MyChar || !holder) {
        eng::Log::line("ShowCharForMultiEvents: no character or no place for it on the verdict screen");
        return;
    }
    // One copy on the screen, however often the look is handed in.
    if (j.TempChar) j.TempChar->destroy();
    // The copy goes under the verdict panel's first child, so it shows and hides with the panel.
    // The values set below replace the rotation, scale and position it brought along from the
    // dressing scene.
    j.TempChar = eng::Object::instantiate(*j.MyChar, holder);
    j.TempChar->localRotation = 0;
    // Switched off on the copy only, so the animator does not move it in its frame; the player's
    // own character keeps hers running.
    if (auto* anim = j.TempChar->get<eng::Animator>()) anim->setEnabled(false);
    j.TempChar->localScale = {0.8478057f, 0.8478057f, 0};
    j.TempChar->localPosition = {-6, -76, 0};
}

// --- payout -------------------------------------------------------------------------------------------

void MatchRoom::pay(const stage::Stage& s) {
    // Refuses a click before any verdict and each click after the first payout, so the coins and
    // wins below are added once.
    if (verdicts_ == 0 || matchPaid_) {
        eng::Log::line(matchPaid_ ? "NextbtnClicked: the match is paid already" : "NextbtnClicked: no verdict to pay");
        return;
    }
    matchPaid_ = true;
    s.cues.click();
    JudgingRoom& j = s.judging;
    show(SubmittingPanel, false);
    show(j.Congo, true);
    show(s.flow.CoinsPanel, true);
    j.copyLookOntoResult();  // the finished look in the panel's frame

    // Drawn once and then reused, so the texts, the multiplayer total, the balance and the game
    // manager agree on one amount. The draw takes no account of who won.
    j.Score1 = rules::drawMatchCoins();
    setText(j.Score1Text, j.Score1);
    setText(j.EarningCoins, j.Score1);
    if (eng::Object* coins = eng::Object::find("CoinsParticle"))
        if (auto* ps = coins->get<eng::ParticleSystem>()) ps->play();

    addInt(keys::EarnedCoinsMulti, j.Score1);
    coins::add(j.Score1);
    GameManager::Instance().Scoring = j.Score1;
    eng::Log::line("PlayerPref coins wala = " + std::to_string(eng::Prefs::getInt(keys::TotalCoins)));

    setText(j.StyleScoreTxt, MyStyleScoreValue);
    // The panel is the single-player one; its banner says how the match went.
    if (eng::Object* title = j.Congo ? j.Congo->findChild("Card/Ribbon/Title") : nullptr)
        if (auto* t = title->get<eng::Text>()) t->text = winingtrue ? "You won!" : "Well played!";
    // Wins and rating points go to the winner alone, while the coins above are paid either way.
    if (winingtrue) {
        addInt(keys::TotalWins, 1);
        addInt(keys::TotalRatings, MyStyleScoreValue);
        // The versus list shows the wins of each event on its card.
        if (const rules::MatchEvent* m = currentMatch()) addInt(m->keys->multiWon, 1);
    }
    // Called last, when the coins and wins are already stored, so a listener that reads them sees
    // the finished match. The hook is optional.
    if (stage::hooks().matchPaid) stage::hooks().matchPaid(s.self, j.Score1, winingtrue);
}

// Passes the address of each field, so the map can replace the pointer in place. An object pointer
// added to the room has to be listed here too.
void MatchRoom::remapMatch(const eng::RefMap& m) {
    for (eng::Object** p :
         {&OtherCharacter, &OtherDress, &OtherTights, &OtherWings, &OtherShoes, &OtherJacket, &OtherScarf, &OtherGlasses,
          &OtherNeclace, &OtherEarings, &OtherBraclet, &OtherBag, &OtherCrown, &OtherBouquet, &OtherSkinTone,
          &OtherBlushOn, &OtherEyeShade, &OtherLips, &OtherWigs, &OtherRightHand, &OtherLeftHand, &OtherSkirt,
          &OtherHood, &SubmittingPanel, &UndressedPanel, &WaitOtherIcon, &WaitOtherFlag, &FailedPanelOfMulti,
          &NextbtnMultiEvent, &YouWinningImg, &OtherWinnerImg})
        m(*p);
    for (eng::Text** t : {&MyScore, &OtherScore, &VerdictWhy}) m(*t);
    for (eng::Image** i : {&MyPhoto, &MyDefaultPhoto, &MyBar, &OtherBar, &OtherIcon, &MyIcon}) m(*i);
    m(CompletionSound);
}
