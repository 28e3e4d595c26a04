// DressUp: the registration of its operations, the scene start, and the forwards that involve
// more than one room.
#include "game/dressup/DressUp.h"

#include "game/multiplayer/MultiDescriptionPanel.h"
#include "game/state/GameManager.h"

FS_OPS(DressUp,
       // wardrobe
       FS_OP(DressUp, DressChange)
       FS_OP(DressUp, SkirtChange)
       FS_OP(DressUp, JeansChange)
       FS_OP(DressUp, TopChange)
       FS_OP(DressUp, TiesChange)
       FS_OP(DressUp, GlassesChange)
       FS_OP(DressUp, JacketChange)
       FS_OP(DressUp, HoodieChange)
       FS_OP(DressUp, WingsChange)
       FS_OP(DressUp, HairChange)
       FS_OP(DressUp, NecklaceChange)
       FS_OP(DressUp, BracletChange)
       FS_OP(DressUp, EaringChange)
       FS_OP(DressUp, SkinToneChange)
       FS_OP(DressUp, BlushChange)
       FS_OP(DressUp, EyeChange)
       FS_OP(DressUp, LipsStickChange)
       FS_OP(DressUp, CrownChange)
       FS_OP(DressUp, ShoesChange)
       FS_OP(DressUp, BagsChange)
       FS_OP(DressUp, SticksChange)
       FS_OP(DressUp, BouqeutChange)
       FS_OP(DressUp, DeleteDress)
       FS_OP(DressUp, DeleteSkirt)
       FS_OP(DressUp, DeleteJeans)
       FS_OP(DressUp, DeleteTop)
       FS_OP(DressUp, DeleteGlasses)
       FS_OP(DressUp, DeleteJacket)
       FS_OP(DressUp, DeleteHood)
       FS_OP(DressUp, Deletewig)
       FS_OP(DressUp, DeleteNeclace)
       FS_OP(DressUp, DeleteBraclet)
       FS_OP(DressUp, DeleteEaring)
       FS_OP(DressUp, DeleteSkin)
       FS_OP(DressUp, DeleteBlush)
       FS_OP(DressUp, DeleteEyeShade)
       FS_OP(DressUp, DeleteLips)
       FS_OP(DressUp, DeleteCROWN)
       FS_OP(DressUp, DeleteShoes)
       FS_OP(DressUp, DeleteBags)
       FS_OP(DressUp, DeleteSticks)
       FS_OP(DressUp, DeleteBpuquet)
       FS_OP(DressUp, MainSelectionButton)
       FS_OP(DressUp, SwitchMaingrid)
       FS_OP(DressUp, AccessoriesBtnClicked)
       FS_OP(DressUp, DressItemBtnClicked)
       FS_OP(DressUp, MakeUpItemBtnClicked)
       FS_OP(DressUp, BgChanger)
       FS_OP(DressUp, FalseOtherMainScroller)
       FS_OP(DressUp, SoundsPlay)
       FS_OP(DressUp, TaskPlay)
       FS_OP(DressUp, AppreciationPlay)
       FS_OP(DressUp, DoneMyChar)
       FS_OP(DressUp, ShowChar)
       // scene flow
       FS_OP(DressUp, DescriptionOpen)
       FS_OP(DressUp, DescriptionCross)
       FS_OP(DressUp, SimpleDescriptionOpen)
       FS_OP(DressUp, SimpleDescriptionCross)
       FS_OP(DressUp, OkBtnClickCameraOn)
       FS_OP(DressUp, BackBtnClicked)
       FS_OP(DressUp, DoneBtn)
       FS_OP(DressUp, RestyleClicked)
       FS_OP(DressUp, OkaybtnOfFailed)
       FS_OP(DressUp, Home)
       FS_OP(DressUp, HomeForAds)
       FS_OP(DressUp, Next)
       FS_OP(DressUp, NextForAds)
       FS_OP(DressUp, NextSelection)
       FS_OP(DressUp, NextSelectionForAds)
       FS_OP(DressUp, GoMultiAds)
       FS_OP(DressUp, GoToMultiEventsSelection)
       FS_OP(DressUp, MainSelectionGo)
       FS_OP(DressUp, MainSelectionGoForAds)
       // presentation, judging, results
       FS_OP(DressUp, ParticlesPlay)
       FS_OP(DressUp, SoundParticlePlayAfterEffect)
       FS_OP(DressUp, CameraZoomingOfchar)
       FS_OP(DressUp, ScoringBoardOn)
       FS_OP(DressUp, StyleScoreAddSave)
       FS_OP(DressUp, CongratesPanelOn)
       FS_OP(DressUp, FailedPanelOn)
       FS_OP(DressUp, ForPopupShowing)
       // clearing highlights
       FS_OP(DressUp, FalseOtherDress)
       FS_OP(DressUp, FalseOtherSkirt)
       FS_OP(DressUp, FalseOtherJeans)
       FS_OP(DressUp, FalseOtherTop)
       FS_OP(DressUp, FalseOtherGlasses)
       FS_OP(DressUp, FalseOtherJacket)
       FS_OP(DressUp, FalseOtherHood)
       FS_OP(DressUp, FalseOtherHair)
       FS_OP(DressUp, FalseOtherNeclace)
       FS_OP(DressUp, FalseOtherBraclet)
       FS_OP(DressUp, FalseOtherEarings)
       FS_OP(DressUp, FalseOtherSkin)
       FS_OP(DressUp, FalseOtherBlush)
       FS_OP(DressUp, FalseOthereye)
       FS_OP(DressUp, FalseOtherLips)
       FS_OP(DressUp, FalseOtherCrown)
       FS_OP(DressUp, FalseOthershoes)
       FS_OP(DressUp, FalseOtherBags)
       FS_OP(DressUp, FalseOtherStickes)
       // the match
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

DressUp* DressUp::instance = nullptr;
std::weak_ptr<eng::LifeToken> DressUp::instanceLife_;

DressUp* DressUp::live() { return instanceLife_.expired() ? nullptr : instance; }

void DressUp::remapRefs(const eng::RefMap& m) {
    cues_.remapCues(m);
    wardrobe_.remapWardrobe(m);
    flow_.remapFlow(m);
    judging_.remapJudging(m);
    clock_.remapClock(m);
    match_.remapMatch(m);
}

void DressUp::start() {
    instance = this;
    instanceLife_ = life();
    MatchRoom::attach(&match_, this, life());

    wardrobe_.forgetLook();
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
bool inChallenge() { return dressup::sceneName() == "DressUpChallengeMode"; }
}  // namespace

void DressUp::Home() { flow_.leave(stage(), "MainMenu"); }
void DressUp::HomeForAds() { flow_.leave(stage(), "MainMenu"); }
void DressUp::Next() { flow_.leave(stage(), std::string(GameManager::Instance().ScenetoLoad)); }
void DressUp::NextForAds() { flow_.leave(stage(), inChallenge() ? "DressUpChallengeMode" : "SelectionFreeMode"); }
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
        if (MultiDescriptionPanel* p = MultiDescriptionPanel::live()) p->BarFillingToshow();
    });
}

void DressUp::MatchFrame() {
    if (clock_.frame(stage())) match_.giveVerdict(stage());
    clock_.writeClock();
}
