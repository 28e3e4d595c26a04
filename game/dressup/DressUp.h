#pragma once
// The controller of every dress-up scene, as buttons, scripts and other behaviours reach it by
// name. Each concern is a room of its own, with its own state and file pair:
//   SceneCues     game/stage/SceneCues        sounds, music, particles
//   WardrobeRoom  game/stage/WardrobeRoom     layers, items, clash rules, highlights, outfit flags
//   FlowRoom      game/stage/FlowRoom         task panels, tabs, full look, leaving the scene
//   JudgingRoom   game/judging/JudgingRoom    hand-in, style scoring, result panels, payouts
//   MatchClock    game/multiplayer/MatchClock search, the two clocks, time-up, extra time
//   MatchRoom     game/multiplayer/MatchRoom  the hand-in against the clock, verdict, match payout
// The rooms' fields stay reachable here by name (the scene builder wires them); every operation
// below is a short forward into its room. Later subsystems attach behaviours of their own to the
// controller's object (see collaborator()) or use the hooks, instead of growing this class.
#include <memory>

#include "engine/core/Component.h"
#include "engine/media/Animator.h"
#include "game/stage/FlowRoom.h"
#include "game/stage/SceneCues.h"
#include "game/stage/Stage.h"
#include "game/stage/WardrobeRoom.h"
#include "game/judging/JudgingRoom.h"
#include "game/multiplayer/MatchClock.h"
#include "game/multiplayer/MatchRoom.h"

class DressUp : public eng::Behaviour,
                public SceneCues,
                public WardrobeRoom,
                public FlowRoom,
                public JudgingRoom,
                public MatchClock,
                public MatchRoom {
    FS_BEHAVIOUR(DressUp)
public:
    static DressUp* instance;
    // The controller of the current scene, or nullptr (never one of a scene gone).
    static DressUp* live();

    using Hooks = dressup::Hooks;
    static Hooks& hooks() { return dressup::hooks(); }

    using Pictures = WardrobeRoom::Pictures;
    using Glows = WardrobeRoom::Glows;

    // A behaviour attached beside the controller on its object by a later subsystem (capture,
    // interstitial pacing, advert buttons), or nullptr.
    template <class T>
    T* collaborator() const {
        return obj().get<T>();
    }

    void remapRefs(const eng::RefMap& m) override;

    // Wardrobe: changes take the item number from 1, deletes take nothing.
    void DressChange(int num) { wear(Item::Dress, num); }
    void SkirtChange(int num) { wear(Item::Skirt, num); }
    void JeansChange(int num) { wear(Item::Jeans, num); }
    void TopChange(int num) { wear(Item::Top, num); }
    void TiesChange(int num) { wear(Item::Ties, num); }
    void GlassesChange(int num) { wear(Item::Glasses, num); }
    void JacketChange(int num) { wear(Item::Jacket, num); }
    void HoodieChange(int num) { wear(Item::Hoodie, num); }
    void WingsChange(int num) { wear(Item::Wings, num); }
    void HairChange(int num) { wear(Item::Hair, num); }
    void NecklaceChange(int num) { wear(Item::Necklace, num); }
    void BracletChange(int num) { wear(Item::Bracelet, num); }
    void EaringChange(int num) { wear(Item::Earrings, num); }
    void SkinToneChange(int num) { wear(Item::SkinTone, num); }
    void BlushChange(int num) { wear(Item::Blush, num); }
    void EyeChange(int num) { wear(Item::EyeShade, num); }
    void LipsStickChange(int num) { wear(Item::Lips, num); }
    void CrownChange(int num) { wear(Item::Crown, num); }
    void ShoesChange(int num) { wear(Item::Shoes, num); }
    void BagsChange(int num) { wear(Item::Bag, num); }
    void SticksChange(int num) { wear(Item::Sticks, num); }
    void BouqeutChange(int num) { wear(Item::Bouquet, num); }

    void DeleteDress() { takeOff(Item::Dress); }
    void DeleteSkirt() { takeOff(Item::Skirt); }
    void DeleteJeans() { takeOff(Item::Jeans); }
    void DeleteTop() { takeOff(Item::Top); }
    void DeleteGlasses() { takeOff(Item::Glasses); }
    void DeleteJacket() { takeOff(Item::Jacket); }
    void DeleteHood() { takeOff(Item::Hoodie); }
    void Deletewig() { takeOff(Item::Hair); }
    void DeleteNeclace() { takeOff(Item::Necklace); }
    void DeleteBraclet() { takeOff(Item::Bracelet); }
    void DeleteEaring() { takeOff(Item::Earrings); }
    void DeleteSkin() { takeOff(Item::SkinTone); }
    void DeleteBlush() { takeOff(Item::Blush); }
    void DeleteEyeShade() { takeOff(Item::EyeShade); }
    void DeleteLips() { takeOff(Item::Lips); }
    void DeleteCROWN() { takeOff(Item::Crown); }
    void DeleteShoes() { takeOff(Item::Shoes); }
    void DeleteBags() { takeOff(Item::Bag); }
    void DeleteSticks() { takeOff(Item::Sticks); }
    void DeleteBpuquet() { takeOff(Item::Bouquet); }

    // The wardrobe's clear-highlight operations.
    void FalseOtherDress() { clearHighlights(Item::Dress); }
    void FalseOtherSkirt() { clearHighlights(Item::Skirt); }
    void FalseOtherJeans() { clearHighlights(Item::Jeans); }
    void FalseOtherTop() { clearHighlights(Item::Top); }
    void FalseOtherGlasses() { clearHighlights(Item::Glasses); }
    void FalseOtherJacket() { clearHighlights(Item::Jacket); }
    void FalseOtherHood() { clearHighlights(Item::Hoodie); }
    void FalseOtherHair() { clearHighlights(Item::Hair); }
    void FalseOtherNeclace() { clearHighlights(Item::Necklace); }
    void FalseOtherBraclet() { clearHighlights(Item::Bracelet); }
    void FalseOtherEarings() { clearHighlights(Item::Earrings); }
    void FalseOtherSkin() { clearHighlights(Item::SkinTone); }
    void FalseOtherBlush() { clearHighlights(Item::Blush); }
    void FalseOthereye() { clearHighlights(Item::EyeShade); }
    void FalseOtherLips() { clearHighlights(Item::Lips); }
    void FalseOtherCrown() { clearHighlights(Item::Crown); }
    void FalseOthershoes() { clearHighlights(Item::Shoes); }
    void FalseOtherBags() { clearHighlights(Item::Bag); }
    void FalseOtherStickes() { clearHighlights(Item::Sticks); }

    // Sounds and particles.
    void SoundsPlay() { click(); }
    void TaskPlay() { itemSound(); }
    void AppreciationPlay() { praise(); }
    void ParticlesPlay() { sparkle(); }
    void SoundParticlePlayAfterEffect() { celebrate(); }

    // Tabs and groups.
    void MainSelectionButton(int num) { openTab(stage(), num); }
    void SwitchMaingrid() { switchGroup(stage()); }
    void AccessoriesBtnClicked() { accessories(stage()); }
    void DressItemBtnClicked() { clothes(stage()); }
    void MakeUpItemBtnClicked() { makeUp(stage()); }
    void BgChanger() { nextBackground(stage()); }
    void FalseOtherMainScroller() { closeTabs(); }

    // Task panels, the full look and back.
    void DescriptionOpen() { openTask(stage()); }
    void DescriptionCross() { closeTask(stage()); }
    void SimpleDescriptionOpen() { openTips(stage()); }
    void SimpleDescriptionCross() { closeTips(stage()); }
    void OkBtnClickCameraOn() { zoomOnLook(stage()); }
    void CameraZoomingOfchar() { showFullLook(stage()); }
    void DoneMyChar() { lookDone(stage()); }
    void BackBtnClicked();
    void RestyleClicked() { restyle(stage()); }
    void OkaybtnOfFailed();

    // Navigation.
    void Home();
    void HomeForAds();
    void Next();
    void NextForAds();
    void NextSelection();
    void NextSelectionForAds();
    void GoMultiAds();
    void GoToMultiEventsSelection();
    void MainSelectionGo();
    void MainSelectionGoForAds();

    // Judging and results.
    void DoneBtn() { handIn(stage()); }
    void ScoringBoardOn() { judge(stage()); }
    void StyleScoreAddSave() { recordPlay(); }
    void CongratesPanelOn() { showSuccess(stage()); }
    void FailedPanelOn() { showFailure(); }
    void ForPopupShowing() { markPopUps(); }
    void ShowChar() { copyLookOntoResult(); }

    // The match.
    void CallIconCouroutin();
    void SetIconImageForScene() { showOpponentIcons(); }
    void TimeMechanismOfOpponent() { startOpponentClock(stage()); }
    void GetMoreTimes() { buyTime(stage(), verdictDue()); }
    void GetTimeByVideo() { timeByVideo(stage(), verdictDue()); }
    void Submitbtnclick() { submit(stage()); }
    void SubmitPanelActive() { openVerdictScreen(stage()); }
    void SubmittedPanelFunction() { giveVerdict(stage()); }
    void ScoringChecking() { countMatch(stage()); }
    void WinningCheck() { drawWinner(); }
    void WinnnigImageTrue() { showWinnerPicture(); }
    void StyleScoreAddSaveOfMultiPlayer() { countPlayed(); }
    void OtherCharacterGettingReady() { dressOpponent(stage()); }
    void ShowCharForMultiEvents() { copyLookOntoVerdict(stage()); }
    void NextbtnClicked() { pay(stage()); }
    // The countdown started by the closing of the task panel.
    void StartMatchClock() { startClock(stage()); }
    // The per-frame checks of a match (run by MultiMatchFrame on the controller's object).
    void MatchFrame();
    // The dressed check of the hand-in, by the exact scene name.
    bool LookIsDressed() { return lookIsDressed(stage()); }

    bool IsMulti() const { return dressup::isMulti(); }

protected:
    void start() override;
    void update() override { showCoins(); }
    void onDestroy() override;

private:
    dressup::Stage stage() { return {*this, *this, *this, *this, *this, *this, *this, *this}; }
    void wear(Item item, int num) { WardrobeRoom::wear(item, num, *this); }
    std::function<void()> verdictDue() {
        return [this] { giveVerdict(stage()); };
    }
    static std::weak_ptr<eng::LifeToken> instanceLife_;
};
