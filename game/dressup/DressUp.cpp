// DressUp: the registration of its operations, the scene start, and the forwards that involve
// more than one room.
#include "game/dressup/DressUp.h"

#include "game/multiplayer/MultiDescriptionPanel.h"
#include "game/state/GameManager.h"

// Registered from the same rows that make the methods (DressUp.h, WardrobeTable.inc).
#define FS_DRESSUP_OP(op, ...) FS_OP(DressUp, op)
FS_OPS(DressUp, FS_WARDROBE_CHANGE_OPS(FS_DRESSUP_OP) FS_WARDROBE_REMOVE_OPS(FS_DRESSUP_OP)
                    FS_WARDROBE_CLEAR_OPS(FS_DRESSUP_OP) FS_DRESSUP_FORWARDS(FS_DRESSUP_OP)
                        FS_DRESSUP_NUMBER_FORWARDS(FS_DRESSUP_OP) FS_DRESSUP_OWN_OPS(FS_DRESSUP_OP))
#undef FS_DRESSUP_OP

DressUp* DressUp::instance = nullptr;

DressUp* DressUp::live() { return live_.get(); }

void DressUp::remapRefs(const eng::RefMap& m) {
    cues_.remapCues(m);
    wardrobe_.remapWardrobe(m);
    flow_.remapFlow(m);
    judging_.remapJudging(m);
    clock_.remapClock(m);
    match_.remapMatch(m);
}

// The order matters to the sceneStarted hook: by the time it runs, the live pointers are set, the
// rooms have begun and the GameManager values, which can carry over from an earlier scene, are
// reset. The task card opens only after it.
void DressUp::start() {
    instance = this;
    live_ = this;
    MatchRoom::attach(&match_, this);

    wardrobe_.forgetLook();
    // The wardrobe and the background go into one LookState, so undo and redo bring both back
    // together. Whatever the first callback captures, the second has to restore.
    wardrobe_.history.attach(
        [this](LookState& out) {
            wardrobe_.captureLook(out);
            flow_.captureBackground(out);
        },
        [this](const LookState& in) {
            wardrobe_.restoreLook(in);
            flow_.restoreBackground(in);
        });
    wardrobe_.history.clear();
    flow_.beginFlow();
    judging_.beginJudging();
    clock_.beginClock();
    match_.beginMatch();
    auto& gm = GameManager::Instance();
    gm.SubmitIsTrue = false;
    gm.PopOnHandler = true;
    gm.Scoring = 0;
    // The advert pause's 40-second wait starts here once that subsystem is in.
    if (hooks().sceneStarted) hooks().sceneStarted(*this);

    if (IsMulti()) flow_.DesrcriptionTrue = true;
    flow_.showTaskPictures();
    if (IsMulti()) clock_.namePlayer();
    DescriptionOpen();
}

void DressUp::onDestroy() {
    // Cleared only while it still points here: if another DressUp has started before this one is
    // destroyed, its pointer must survive.
    if (instance == this) instance = nullptr;
    MatchRoom::detach(&match_);
}

void DressUp::BackBtnClicked() {
    judging_.takeBack(stage());
    flow_.backToWardrobe(stage());
}

void DressUp::OkaybtnOfFailed() {
    judging_.dressAgain();
    flow_.reopenWardrobe(stage());
}

// --- navigation ------------------------------------------------------------------------------------

namespace {
// Asked at each call, so the exits below choose their destination by the scene on stage at that
// moment.
bool inChallenge() { return stage::sceneName() == "DressUpChallengeMode"; }
}  // namespace

void DressUp::Home() { flow_.leave(stage(), "MainMenu"); }
void DressUp::HomeForAds() { flow_.leave(stage(), "MainMenu"); }
void DressUp::Next() { flow_.leave(stage(), std::string(GameManager::Instance().ScenetoLoad)); }
void DressUp::NextForAds() { flow_.leave(stage(), inChallenge() ? "DressUpChallengeMode" : "SelectionFreeMode"); }
// The challenge leaves directly, while other scenes go through leaveVia. NextSelectionForAds has
// the same two destinations but uses leave for both.
void DressUp::NextSelection() {
    if (inChallenge())
        flow_.leave(stage(), "SelectionScene");
    else
        flow_.leaveVia(stage(), "SelectionFreeMode");
}
void DressUp::NextSelectionForAds() { flow_.leave(stage(), inChallenge() ? "SelectionScene" : "SelectionFreeMode"); }
void DressUp::GoMultiAds() { flow_.leave(stage(), "SelectionMultiEvents"); }
void DressUp::GoToMultiEventsSelection() { flow_.leaveVia(stage(), "SelectionMultiEvents"); }
void DressUp::MainSelectionGo() { flow_.leave(stage(), "MainSelection"); }
void DressUp::MainSelectionGoForAds() { flow_.leave(stage(), "MainSelection"); }

// --- the match ---------------------------------------------------------------------------------------

void DressUp::CallIconCouroutin() {
    // Once the search settles, the versus panel fills both level bars.
    clock_.search(stage(), [] {
        // Looked up when the callback runs, not captured beforehand, so a panel that is absent by
        // then is simply skipped.
        if (MultiDescriptionPanel* p = MultiDescriptionPanel::live()) p->BarFillingToshow();
    });
}

// The match gives its verdict only on a call where frame returns true. The clock is written after
// that on every call, verdict or not, so it shows the state that frame has just left.
void DressUp::MatchFrame() {
    if (clock_.frame(stage())) match_.giveVerdict(stage());
    clock_.writeClock();
}
