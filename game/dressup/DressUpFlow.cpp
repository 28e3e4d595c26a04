// The flow half of DressUp: scene start, the task panels, the coin display, finishing the look,
// handing it to the judging, and the navigation buttons.
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/dressup/DressUp.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"

namespace {
// "{0:00}": at least two digits.
std::string twoDigits(int v) {
    char buf[24];
    // Widened first because negating the smallest int would overflow. The sign is written apart
    // from the padding, since it would count towards the width: 7 gives "07", 123 gives "123" and
    // -5 gives "-05", where a plain %02 would give "-5".
    long long n = v;
    if (n < 0)
        std::snprintf(buf, sizeof buf, "-%02lld", -n);
    else
        std::snprintf(buf, sizeof buf, "%02lld", n);
    return buf;
}
}  // namespace

// Resets the look, the judging and the shared score before the sceneStarted hook receives the
// controller, then ends by opening the task card. Anything the card's callback reads, such as
// DesrcriptionTrue and gameplaycount, has to be set before that last call.
void DressUp::start() {
    instance = this;
    // The raw pointer cannot tell that its object is gone; the weak token kept beside it can.
    instanceLife_ = life();

    DressTrue = Skirttrue = JeansCheck = Toptrue = GlassesCheck = JacketCheck = HoodCheck = WingsCheck = Wigcheck =
        NeclaceCheck = BracletCheck = EaringCheck = SkinCheck = BlushCheck = EyeShadecheck = LipsCheck = CrownCheck =
            ShoesCheck = BagCheck = StickCheck = false;
    AlreadyGetTime = SubmitTrue = winingtrue = Winner = TimeStart = false;
    DressGridCheck = GamePlay = Undressed = true;
    gameplaycount = 0;
    judging_ = Judging::Dressing;
    payoutDue_ = false;

    auto& gm = GameManager::Instance();
    gm.SubmitIsTrue = false;
    gm.PopOnHandler = true;
    gm.Scoring = 0;
    // The advert pause's 40-second wait starts here once that subsystem is in.
    if (hooks().sceneStarted) hooks().sceneStarted(*this);

    if (IsMulti()) {
        DesrcriptionTrue = true;
        showTaskPictures();
        if (eng::Prefs::hasKey(keys::MyId)) {
            if (MyId) MyId->text = eng::Prefs::getString(keys::MyId);
        } else {
            // A drawn name is stored, so later matches find the key and keep the same name. A draw
            // past the end of MyId_Array, or an empty entry, shows a blank name and stores
            // nothing, which leaves the next start to draw again.
            int r = eng::Random::draw(0, 15);
            std::string name = r < int(MyId_Array.size()) ? MyId_Array[std::size_t(r)] : std::string();
            if (name.empty()) eng::Log::line("DressUp: no player name " + std::to_string(r) + " to draw");
            if (MyId) MyId->text = name;
            if (!name.empty()) eng::Prefs::setString(keys::MyId, name);
        }
    } else {
        showTaskPictures();
    }
    DescriptionOpen();
}

void DressUp::update() {
    // The total is read from the preferences every frame, so a changed total shows without a
    // refresh call.
    if (CoinsAre) CoinsAre->text = twoDigits(eng::Prefs::getInt(keys::TotalCoins));
}

void DressUp::showTaskPictures() {
    // The pictures are found by child position, not by name: the card is the panel's first child,
    // and in a match its child 1 takes the event picture while the first child of its child 0
    // takes the title. Reordering these children puts the pictures on the wrong objects.
    eng::Object* card = DescriptionPanel ? DescriptionPanel->child(0) : nullptr;
    if (!card) return;
    int event = GameManager::Instance().EventNo;
    // The event chosen in GameManager wins when it is above 0. With EventNo 0 and EventNumber 3
    // the card loads "I/3", or in a match "MultiEventPop/3" and "MultiEventPop/Title3".
    std::string n = std::to_string(event > 0 ? event : EventNumber);
    if (IsMulti()) {
        setPicture(card->child(1), "MultiEventPop/" + n);
        if (eng::Object* title = card->child(0)) setPicture(title->child(0), "MultiEventPop/Title" + n);
    } else {
        setPicture(card, "I/" + n);
    }
}

// Chooses between tabs 0 and 7 by the same flag as BackBtnClicked, so closing a panel returns to
// the group being dressed.
void DressUp::openTab() { MainSelectionButton(DressGridCheck ? 0 : 7); }

// --- task panels --------------------------------------------------------------------------------

void DressUp::DescriptionOpen() {
    show(DescriptionPanel, true);
    growCard(DescriptionPanel, [this] {
        if (IsMulti()) {
            // Only the first opening after start passes here. Opening the card again during the
            // match just refreshes the pictures and does not ask for another opponent search.
            if (DesrcriptionTrue) {
                DesrcriptionTrue = false;
                // DescriptionCross uses this up when the card closes.
                TimeStart = true;
                // The versus panel sees this and starts the opponent search.
                GameManager::Instance().DescriptionBool = true;
            }
            showTaskPictures();
            return;
        }
        showTaskPictures();
        // Only the first showing closes itself, after kTaskShowTime; a card the player opens again
        // stays until it is closed.
        if (gameplaycount == 0) {
            invoke("DescriptionCross", kTaskShowTime);
            gameplaycount = 1;
        }
    });
}

void DressUp::DescriptionCross() {
    // A player who closes the panel early must not have it closed (and the tab reset) again.
    cancelInvoke("DescriptionCross");
    // The panel is hidden inside the callback, not before the call, so that the card is still
    // visible to shrink.
    shrinkCard(DescriptionPanel, [this] {
        show(DescriptionPanel, false);
        show(MainGrid, true);
        show(CoinsPanel, true);
        show(Homebtn, true);
        openTab();
        shrinkAchievementsButton({0, 0, 0});
        if (IsMulti()) {
            // TimeStart is set by the first opening and cleared here, so the multiTaskClosed hook
            // runs for the first close alone and later closes leave the match as it is.
            if (TimeStart) {
                if (hooks().multiTaskClosed) hooks().multiTaskClosed(*this);
                TimeStart = false;
            }
            openTab();
        }
    });
}

void DressUp::SimpleDescriptionOpen() {
    show(SimpleDescription, true);
    growCard(SimpleDescription, {});
}

void DressUp::SimpleDescriptionCross() {
    shrinkCard(SimpleDescription, [this] { show(SimpleDescription, false); });
}

// --- finishing the look ---------------------------------------------------------------------------

void DressUp::OkBtnClickCameraOn() {
    // A match shows the full look at once, while other scenes clear the screen and leave the rest
    // to CameraZoomingOfchar after kZoomDelay.
    if (IsMulti()) {
        playAnim(character, "CharacterZoomOut");
        show(SemiFinalGrid, true);
        show(MainGrid, false);
        show(Scroller, false);
        show(CoinsPanel, false);
        show(Homebtn, false);
        SoundParticlePlayAfterEffect();
        return;
    }
    show(MainGrid, false);
    show(Scroller, false);
    show(CoinsPanel, false);
    show(Homebtn, false);
    invoke("CameraZoomingOfchar", kZoomDelay);
}

void DressUp::BackBtnClicked() {
    // Back inside the hand-over's 1.2 seconds takes the look back: it is not judged while the
    // player dresses on.
    if (judging_ == Judging::HandOver) {
        // Both steps are needed: without the cancel the look would still be judged, and without
        // the return to Dressing the next DoneBtn would be refused.
        cancelInvoke("ScoringBoardOn");
        judging_ = Judging::Dressing;
    }
    SoundsPlay();
    show(SemiFinalGrid, false);
    show(MainGrid, true);
    show(Scroller, true);
    show(CoinsPanel, true);
    show(Homebtn, true);
    // The camera has to match the group that reopens: the zoomed-out figure with tab 0, the face
    // with tab 7.
    if (DressGridCheck) {
        MainSelectionButton(0);
        playAnim(character, "CharacterZoomOut");
    } else {
        playAnim(character, "CharFaceZoom");
        MainSelectionButton(7);
    }
    if (SelectionMusic) SelectionMusic->stop();
    if (GameMusic) GameMusic->play();
}

void DressUp::DoneBtn() {
    // Refuses a second press during the hand-over or after the result, so ScoringBoardOn is queued
    // once for each hand-in. BackBtnClicked and OkaybtnOfFailed are the ways back to Dressing
    // here.
    if (judging_ != Judging::Dressing) {
        eng::Log::line("DoneBtn: the look is already handed in");
        return;
    }
    judging_ = Judging::HandOver;
    SoundsPlay();
    // Clears the score left by an earlier hand-in of the same scene.
    GameManager::Instance().Scoring = 0;
    show(CoinsPanel, true);
    show(MainGrid, false);
    show(Scroller, false);
    playAnim(MainCharacter, "CharacterAnimScore");
    invoke("ScoringBoardOn", kHandOverDelay);
}

void DressUp::RestyleClicked() {
    SoundsPlay();
    show(MainGrid, true);
    show(CoinsPanel, true);
    show(WantToSubmitPanelBeforeTime, false);
    show(Homebtn, true);
    // Goes to tab 0 whatever DressGridCheck says, unlike openTab.
    MainSelectionButton(0);
}

void DressUp::OkaybtnOfFailed() {
    // A failed look may be dressed again and handed in once more.
    if (judging_ == Judging::Result) judging_ = Judging::Dressing;
    show(MainGrid, true);
    show(CoinsPanel, true);
    show(Homebtn, true);
    openTab();
}

// --- navigation ------------------------------------------------------------------------------------

void DressUp::Home() {
    SoundsPlay();
    load("MainMenu");
}
void DressUp::HomeForAds() {
    SoundsPlay();
    load("MainMenu");
}
void DressUp::Next() {
    SoundsPlay();
    // The destination is whatever ScenetoLoad holds at the press; nothing is chosen here.
    eng::Engine::get().scenes.load(GameManager::Instance().ScenetoLoad);
}
void DressUp::NextForAds() {
    SoundsPlay();
    // The challenge scene loads itself again; any other scene goes to the free mode selection.
    load(sceneName() == "DressUpChallengeMode" ? "DressUpChallengeMode" : "SelectionFreeMode");
}
void DressUp::NextSelection() {
    SoundsPlay();
    if (sceneName() == "DressUpChallengeMode") {
        load("SelectionScene");
        return;
    }
    // The destination is written before Loading is entered, so it is in place when the scene
    // changes. NextSelectionForAds skips that stop and loads the selection directly.
    GameManager::Instance().ScenetoLoad = "SelectionFreeMode";
    load("Loading");
}
void DressUp::NextSelectionForAds() {
    SoundsPlay();
    load(sceneName() == "DressUpChallengeMode" ? "SelectionScene" : "SelectionFreeMode");
}
void DressUp::GoMultiAds() {
    SoundsPlay();
    load("SelectionMultiEvents");
}
void DressUp::GoToMultiEventsSelection() {
    SoundsPlay();
    // Goes by way of Loading, where GoMultiAds loads the same selection directly.
    GameManager::Instance().ScenetoLoad = "SelectionMultiEvents";
    load("Loading");
}
void DressUp::MainSelectionGo() {
    SoundsPlay();
    load("MainSelection");
}
void DressUp::MainSelectionGoForAds() {
    SoundsPlay();
    load("MainSelection");
}
