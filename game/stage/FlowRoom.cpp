/*
 * Runs what the player sees around the wardrobe: the task and tips cards slide in and out, the tab
 * bar switches item panels, and the full look hides the wardrobe and later brings it back. Tab
 * changes end in openTab, while DressGridCheck remembers whether clothes or make-up is the current
 * group, so that a return can reopen the right one. Card steps finish in tween callbacks, so a
 * panel's follow-up work happens after its card has arrived. What clearTopForLook hides on the way
 * into the full look has to be restored through the same method on the way back.
 */
#include "game/stage/FlowRoom.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Tween.h"
#include "engine/anim/Animator.h"
#include "game/stage/SceneCues.h"
#include "game/stage/WardrobeRoom.h"
#include "game/state/Events.h"
#include "game/state/GameManager.h"
#include "game/state/Format.h"
#include "game/state/Keys.h"

using stage::show;

namespace {
constexpr eng::Color kWhite{255, 255, 255, 255};
constexpr eng::Color kIconGrey{152, 152, 152, 255};
constexpr eng::Color kChosenTab{203, 25, 255, 255};
constexpr eng::Color kBackgroundTab{254, 34, 110, 255};
// This tab has no branch in openTab: nextBackground lights it and leaves the open item panel as it
// is.
constexpr int kBackgroundTabNo = 15;
constexpr int kBackgrounds = 9;  // "bag/bg1" to "bag/bg9", cycled from the first

// Null tabs are the gaps in MainGridGlows and are skipped. The icon is the tab's first child, and
// a tab without one still gets its own colour.
void paintTab(eng::Image* tab, eng::Color tabColour, eng::Color iconColour) {
    if (!tab) return;
    tab->color = tabColour;
    if (eng::Object* icon = tab->obj().child(0))
        if (auto* img = icon->get<eng::Image>()) img->color = iconColour;
}
}  // namespace

// The clothes group is current at the start, so the first openGroupTab lands on tab 0. A
// gameplaycount of 0 lets openTask schedule its automatic close once.
void FlowRoom::beginFlow() {
    TimeStart = false;
    DressGridCheck = true;
    gameplaycount = 0;
}

void FlowRoom::showCoins() {
    // The total is read from the saved preferences at each call, so the label follows a change
    // only when this is called again.
    if (CoinsAre) CoinsAre->text = twoDigits(eng::Prefs::getInt(keys::TotalCoins));
}

void FlowRoom::showTaskPictures() {
    eng::Object* card = DescriptionPanel ? DescriptionPanel->child(0) : nullptr;
    if (!card) return;
    int event = GameManager::Instance().EventNo;
    // An EventNo of 0 or less means none was chosen. With EventNo 0 and EventNumber 4 the card
    // shows "I/4", or in a match "MultiEventPop/4" with "MultiEventPop/Title4" as its title.
    std::string n = std::to_string(event > 0 ? event : EventNumber);
    if (stage::isMulti()) {
        stage::setPicture(card->child(1), "MultiEventPop/" + n);
        if (eng::Object* title = card->child(0)) stage::setPicture(title->child(0), "MultiEventPop/Title" + n);
    } else {
        stage::setPicture(card, "I/" + n);
    }
}

// --- task panels --------------------------------------------------------------------------------

void FlowRoom::openTask(const stage::Stage& s) {
    show(DescriptionPanel, true);
    // The callback runs after the tween, when the caller's Stage may be gone, so it holds its own
    // copy of `s`.
    scaleCard(s, DescriptionPanel, kCardScale, [this, s] {
        if (stage::isMulti()) {
            // Happens at the first opening in a match only. TimeStart stays set until closeTask
            // consumes it, so looking at the task again later restarts nothing.
            if (DesrcriptionTrue) {
                DesrcriptionTrue = false;
                TimeStart = true;
                // The versus panel sees this and starts the opponent search.
                GameManager::Instance().DescriptionBool = true;
            }
            showTaskPictures();
            return;
        }
        showTaskPictures();
        // Outside a match, only the first opening closes by itself: 0.6 s for the card to arrive
        // plus 1.5 s to read it, about 2.1 s in all. Later openings wait for the player.
        if (gameplaycount == 0) {
            s.host.invoke("DescriptionCross", kTaskShowTime);
            gameplaycount = 1;
        }
    });
}

void FlowRoom::closeTask(const stage::Stage& s) {
    // A player who closes the panel early must not have it closed (and the tab reset) again.
    s.host.cancelInvoke("DescriptionCross");
    // The wardrobe comes back once the card has shrunk, so the panel stays active until its tween
    // is over.
    scaleCard(s, DescriptionPanel, 0.0f, [this, s] {
        show(DescriptionPanel, false);
        show(MainGrid, true);
        show(CoinsPanel, true);
        show(Homebtn, true);
        openGroupTab(s);
        shrinkAchievementsButton({0, 0, 0});
        if (stage::isMulti()) {
            // True only on the close that follows a match's first task opening, so the hook is
            // called once for it and not for later looks at the task.
            if (TimeStart) {
                if (stage::hooks().multiTaskClosed) stage::hooks().multiTaskClosed(s.self);
                TimeStart = false;
            }
            openGroupTab(s);
        }
    });
}

void FlowRoom::openTips(const stage::Stage& s) {
    show(SimpleDescription, true);
    scaleCard(s, SimpleDescription, kCardScale, {});
}

void FlowRoom::closeTips(const stage::Stage& s) {
    scaleCard(s, SimpleDescription, 0.0f, [this] { show(SimpleDescription, false); });
}

// A panel's card (its first child) tweens to `to`; `then` runs when it gets there, unless the
// scene is gone by then. Without a card, `then` runs at once.
void FlowRoom::scaleCard(const stage::Stage& s, eng::Object* panel, float to, std::function<void()> then) {
    eng::Object* card = panel ? panel->child(0) : nullptr;
    if (!card) {
        if (then) then();
        return;
    }
    // Opening and closing in quick succession would otherwise leave two tweens driving the same
    // card's scale.
    eng::Tweens::cancel(card);
    // The callbacks passed in use the room's `this` and the stage's references, so they may run
    // only while the host behaviour still exists; the handle tells that when the tween ends.
    eng::Handle<eng::Behaviour> host(&s.host);
    eng::Tweens::scale(card, to, kCardTime).ease(eng::Ease::OutBack).onComplete([host, then] {
        if (host && then) then();
    });
}

void FlowRoom::shrinkAchievementsButton(eng::Vec3 to) {
    // The button is scaled rather than deactivated, so a zero vector makes it vanish while the
    // object stays active. Without such a button nothing happens.
    if (eng::Object* b = eng::Object::find("Achievements Button")) b->localScale = to;
}

// --- tabs -----------------------------------------------------------------------------------------

void FlowRoom::closeTabs() {
    // Affects the lights and item panels only; Scroller and openTabNo keep their state.
    for (eng::Image* tab : MainGridGlows) paintTab(tab, kWhite, kIconGrey);
    for (eng::Object* panel : AllSubScrollers) show(panel, false);
}

void FlowRoom::openTab(const stage::Stage& s, int num) {
    s.cues.click();
    closeTabs();
    // The number is checked against each list separately, because the tabs and the panels may
    // differ in length and either may have gaps.
    if (num >= 0 && num < int(MainGridGlows.size())) paintTab(MainGridGlows[std::size_t(num)], kChosenTab, kWhite);
    // Stored even for a number without a tab; makeUp asks tabGroup about it later and gets nullptr
    // then.
    openTabNo = num;
    // The make-up group shows the tabs of the open tab's kind, make-up or accessories, never both
    // columns at once.
    if (eng::Object* group = tabGroup(num); group && (group == AccessoriesItem || group == MakeUpTabs)) {
        // One of these two groups is shown and the other hidden. A tab with any other parent skips
        // this and leaves both as they were.
        show(AccessoriesItem, group == AccessoriesItem);
        show(MakeUpTabs, group == MakeUpTabs);
    }
    show(Scroller, true);
    if (num >= 0 && num < int(AllSubScrollers.size()) && AllSubScrollers[std::size_t(num)])
        show(AllSubScrollers[std::size_t(num)], true);
    else
        eng::Log::line("MainSelectionButton: no item panel for tab " + std::to_string(num));
    // Interstitial pacing check: every tab opening counts towards the next advert pause.
    if (stage::hooks().interstitialPacing) stage::hooks().interstitialPacing(s.self);
}

eng::Object* FlowRoom::tabGroup(int num) const {
    // The group is simply the parent of the tab's image, so moving a tab in the scene's hierarchy
    // changes its group without any change here.
    eng::Image* tab = num >= 0 && num < int(MainGridGlows.size()) ? MainGridGlows[std::size_t(num)] : nullptr;
    return tab ? tab->obj().parent() : nullptr;
}

int FlowRoom::firstAccessoryTab() const {
    // AccessoriesItem is tested first because tabGroup gives nullptr for a gap, which would
    // otherwise match a missing accessories group.
    for (int i = 0; AccessoriesItem && i < int(MainGridGlows.size()); ++i)
        if (tabGroup(i) == AccessoriesItem) return i;
    return kMakeUpTab;
}

void FlowRoom::openGroupTab(const stage::Stage& s) { openTab(s, DressGridCheck ? kClothesTab : kMakeUpTab); }

void FlowRoom::switchGroup(const stage::Stage& s) {
    s.cues.click();
    // The presses alternate. The first finds 0, leaves 1 and goes to make-up; the second finds 1,
    // goes to the clothes and sets the count back to 0.
    int was = SwitchCount;
    ++SwitchCount;
    if (was == 0) {
        show(MakeUpItems, true);
        show(DressItem, false);
        stage::playAnim(character, "CharFaceZoom");
        DressGridCheck = false;
        openTab(s, kMakeUpTab);
    } else if (was == 1) {
        show(DressItem, true);
        show(MakeUpItems, false);
        stage::playAnim(character, "CharFaceZoomBack");
        openTab(s, kClothesTab);
        DressGridCheck = true;
        SwitchCount = 0;
    }
}

// The accessory tabs sit inside the make-up group, beside its make-up tabs. The accessories
// button shows them alone and opens the first of them, so the panel is an accessory's; the
// make-up button brings the make-up tabs back.
void FlowRoom::accessories(const stage::Stage& s) {
    s.cues.click();
    show(MakeUpItems, true);
    // Opening a tab whose parent is AccessoriesItem is what hides the make-up tabs. In a scene
    // with no accessory tab this opens tab 7 instead.
    openTab(s, firstAccessoryTab());
    DressGridCheck = false;
    show(DressItem, false);
    stage::playAnim(character, "CharFaceZoom");
}

void FlowRoom::clothes(const stage::Stage& s) {
    s.cues.click();
    show(MakeUpItems, false);
    show(DressItem, true);
    stage::playAnim(character, "CharFaceZoomBack");
    // The flag changes along with the tab, since backToWardrobe and reopenWardrobe rely on it to
    // find this group again.
    DressGridCheck = true;
    openTab(s, kClothesTab);
}

// The make-up group alone: the clothes tabs go (the longer clothes column showed below the
// make-up tabs), and so does a panel of another group.
void FlowRoom::makeUp(const stage::Stage& s) {
    s.cues.click();
    show(MakeUpItems, true);
    show(AccessoriesItem, false);
    show(MakeUpTabs, true);
    show(DressItem, false);
    DressGridCheck = false;
    stage::playAnim(character, "CharFaceZoom");
    // A tab already open in the make-up group stays as it is: coming from tab 0 opens tab 7, but a
    // later make-up tab keeps its panel. The null test matters because a missing group and a tab
    // without a parent would compare equal.
    if (!MakeUpTabs || tabGroup(openTabNo) != MakeUpTabs) openTab(s, kMakeUpTab);
}

void FlowRoom::nextBackground(const stage::Stage& s) {
    s.cues.click();
    s.cues.itemSound();
    // Only the lights move to the background tab; the item panel and openTabNo stay with the tab
    // opened before.
    for (eng::Image* tab : MainGridGlows) paintTab(tab, kWhite, kIconGrey);
    if (kBackgroundTabNo < int(MainGridGlows.size()))
        paintTab(MainGridGlows[std::size_t(kBackgroundTabNo)], kBackgroundTab, kWhite);
    s.cues.praise();
    // The step object lives from here to the end of the function, so the counter and the picture
    // change within the same step.
    LookHistory::Step step(s.wardrobe.history);
    ++BGcounter;
    // From the initial 0 the first press gives 1. After 9 the counter reaches 10 and wraps to 1,
    // so "bag/bg10" is never asked for.
    if (BGcounter == kBackgrounds + 1) BGcounter = 1;
    stage::setPicture(Bg, "bag/bg" + std::to_string(BGcounter));
}

void FlowRoom::captureBackground(LookState& out) const {
    auto* img = Bg ? Bg->get<eng::Image>() : nullptr;
    // A missing background or one without an image is captured as an empty picture name.
    out.background = img ? img->sprite : std::string();
    out.backgroundNo = BGcounter;
}

void FlowRoom::restoreBackground(const LookState& in) {
    // The counter returns with the picture, so the cycle goes on from what is shown: after a
    // return to number 3 the next press gives "bag/bg4".
    BGcounter = in.backgroundNo;
    stage::setPicture(Bg, in.background);
}

// --- the full look and back -----------------------------------------------------------------------

void FlowRoom::lookDone(const stage::Stage& s) {
    s.cues.click();
    show(SemiFinalGrid, false);
    show(MainGrid, false);
    show(Scroller, false);
    show(CoinsPanel, false);
    GameManager::Instance().Scoring = 0;
    // Puts out the tab lights and hides the item panels, but openTabNo still names the last tab
    // opened.
    closeTabs();
}

void FlowRoom::clearTopForLook(bool clear) {
    eng::Object* best = eng::Object::findAny("BestScore");
    eng::Object* info = eng::Object::findAny("DescriptionOpen");
    // The flag makes repeated calls harmless. zoomOnLook and showFullLook both clear the top; a
    // second pass would record the objects as hidden, and going back would then leave them hidden.
    if (clear && !topCleared_) {
        bestWasShown_ = best && best->activeSelf();
        infoWasShown_ = info && info->activeSelf();
        show(best, false);
        show(info, false);
        topCleared_ = true;
    } else if (!clear && topCleared_) {
        show(best, bestWasShown_);
        show(info, infoWasShown_);
        topCleared_ = false;
    }
}

void FlowRoom::zoomOnLook(const stage::Stage& s) {
    clearTopForLook(true);
    // A match shows the full look at once and celebrates. Otherwise the wardrobe is only hidden
    // here, and the host's "CameraZoomingOfchar" follows 0.3 s later.
    if (stage::isMulti()) {
        stage::playAnim(character, "CharacterZoomOut");
        show(SemiFinalGrid, true);
        show(MainGrid, false);
        show(Scroller, false);
        show(CoinsPanel, false);
        show(Homebtn, false);
        s.cues.celebrate();
        return;
    }
    show(MainGrid, false);
    show(Scroller, false);
    show(CoinsPanel, false);
    show(Homebtn, false);
    s.host.invoke("CameraZoomingOfchar", kZoomDelay);
}

void FlowRoom::showFullLook(const stage::Stage& s) {
    clearTopForLook(true);
    show(SemiFinalGrid, true);
    show(Flying, false);
    show(MainGrid, false);
    show(Scroller, false);
    show(CoinsPanel, false);
    show(Homebtn, false);
    shrinkAchievementsButton({0, 0, 0});

    const WardrobeRoom& w = s.wardrobe;
    // Where a gown alone passes the judges (their rule is not the common one), it completes the look.
    const events::Event* event = events::byScene(stage::sceneName());
    // A scene that matches no event counts as an ordinary one, so a dress alone does not complete
    // its look.
    bool gownEvent = event && event->classRule != events::ClassRule::Common;
    // JeansCheck is enough by itself, while a skirt needs DressTrue or Toptrue beside it. A skirt
    // alone is therefore incomplete, and DressTrue alone is complete only in a gown event.
    bool complete = w.JeansCheck || (w.Skirttrue && (w.DressTrue || w.Toptrue)) || (gownEvent && w.DressTrue);
    if (complete) {
        stage::playAnim(character, "CharacterZoomOut");
        stage::playAnim(&s.host.obj(), "FullCharShow");  // play() starts from the default pose
        return;
    }
    // An incomplete look in a gown event plays no animation; in other events the character still
    // zooms out, without the show.
    if (gownEvent) return;
    stage::playAnim(character, "CharacterZoomOut");
    shrinkAchievementsButton({0, 0, 0});
}

void FlowRoom::backToWardrobe(const stage::Stage& s) {
    clearTopForLook(false);
    s.cues.click();
    show(SemiFinalGrid, false);
    show(MainGrid, true);
    show(Scroller, true);
    show(CoinsPanel, true);
    show(Homebtn, true);
    // The flag picks both the tab and the framing: clothes with the character zoomed out, make-up
    // with the face close.
    if (DressGridCheck) {
        openTab(s, kClothesTab);
        stage::playAnim(character, "CharacterZoomOut");
    } else {
        stage::playAnim(character, "CharFaceZoom");
        openTab(s, kMakeUpTab);
    }
    endShow(s);
    s.cues.dressingMusic();
}

// The full look's show ends with it: its ribbon and sparkles would otherwise finish their
// three seconds behind the wardrobe, and the confetti fall over it.
void FlowRoom::endShow(const stage::Stage& s) {
    eng::Object* host = &s.host.obj();
    auto* anim = host->get<eng::Animator>();
    // A show that has already run to its end, or another state of the same animator, is left
    // alone.
    if (anim && anim->currentState() == "FullCharShow" && anim->isPlaying()) {
        anim->stop();
        // Stopping midway can leave parts of the show at a visible size, so each is scaled to
        // nothing. The local `show` hides the helper function of that name inside this statement.
        if (eng::Object* show = host->findChild("FullCharShow"))
            for (int i = 0; i < show->childCount(); ++i) show->child(i)->localScale = {0, 0, 1};
    }
    // Ended whether or not the show was playing, because a match celebrates without starting
    // "FullCharShow".
    if (s.cues.confettiParticle) {
        s.cues.confettiParticle->stop();
        s.cues.confettiParticle->clear();
    }
}

void FlowRoom::restyle(const stage::Stage& s) {
    clearTopForLook(false);
    s.cues.click();
    show(MainGrid, true);
    show(CoinsPanel, true);
    show(WantToSubmitPanelBeforeTime, false);
    show(Homebtn, true);
    // Goes to tab 0 whichever group was current, and openTab also brings Scroller back.
    openTab(s, kClothesTab);
    endShow(s);
    s.cues.dressingMusic();
}

void FlowRoom::reopenWardrobe(const stage::Stage& s) {
    clearTopForLook(false);
    show(MainGrid, true);
    show(CoinsPanel, true);
    show(Homebtn, true);
    // Unlike restyle, this returns to the group the player left, by DressGridCheck. The music is
    // not changed here.
    openGroupTab(s);
    endShow(s);
}

// --- leaving ----------------------------------------------------------------------------------------

void FlowRoom::leave(const stage::Stage& s, const std::string& scene) {
    s.cues.click();
    stage::load(scene);
}

void FlowRoom::leaveVia(const stage::Stage& s, const std::string& scene) {
    s.cues.click();
    // The target is stored before the loading scene is asked for, because that scene's name is all
    // that load receives.
    GameManager::Instance().ScenetoLoad = scene;
    stage::load("Loading");
}

void FlowRoom::remapFlow(const eng::RefMap& m) {
    // Lists the room's object pointers, with the two tab lists and the coin text below. A new
    // pointer member belongs here too, or it keeps referring to the object it had before the
    // remapping.
    for (eng::Object** p : {&Bg, &Scroller, &DressItem, &MakeUpItems, &AccessoriesItem, &MakeUpTabs, &character,
                            &DescriptionPanel,
                            &SimpleDescription, &MainGrid, &CoinsPanel, &Homebtn, &SemiFinalGrid, &PanelForImage,
                            &WantToSubmitPanelBeforeTime, &MainCharacter, &Flying})
        m(*p);
    m(MainGridGlows), m(AllSubScrollers), m(CoinsAre);
}
