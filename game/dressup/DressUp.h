#pragma once
// The controller of every dress-up scene, as buttons, scripts and other behaviours reach it by
// name. Each concern is a room of its own, with its own state and file pair:
//   SceneCues     game/stage/SceneCues        sounds, music, particles
//   WardrobeRoom  game/stage/WardrobeRoom     layers, items, clash rules, highlights, outfit flags
//   FlowRoom      game/stage/FlowRoom         task panels, tabs, full look, leaving the scene
//   JudgingRoom   game/judging/JudgingRoom    hand-in, style scoring, result panels, payouts
//   MatchClock    game/multiplayer/MatchClock search, the two clocks, time-up, extra time
//   MatchRoom     game/multiplayer/MatchRoom  the hand-in against the clock, verdict, match payout
// The controller holds one of each room; every operation below is a short forward into its room,
// and the scene builder, other behaviours and tests reach a room's fields through its accessor
// (d.wardrobeRoom().Dress). Later subsystems attach behaviours of their own to the
// controller's object (see collaborator()) or use the hooks, instead of growing this class.
#include <memory>

#include "engine/core/Component.h"
#include "engine/anim/Animator.h"
#include "game/stage/FlowRoom.h"
#include "game/stage/SceneCues.h"
#include "game/stage/Stage.h"
#include "game/stage/WardrobeRoom.h"
#include "game/judging/JudgingRoom.h"
#include "game/multiplayer/MatchClock.h"
#include "game/multiplayer/MatchRoom.h"

class DressUp : public eng::Behaviour {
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

    // The rooms.
    SceneCues& sceneCues() { return cues_; }
    WardrobeRoom& wardrobeRoom() { return wardrobe_; }
    FlowRoom& flowRoom() { return flow_; }
    JudgingRoom& judgingRoom() { return judging_; }
    MatchClock& matchClock() { return clock_; }
    MatchRoom& matchRoom() { return match_; }
    const SceneCues& sceneCues() const { return cues_; }
    const WardrobeRoom& wardrobeRoom() const { return wardrobe_; }
    const FlowRoom& flowRoom() const { return flow_; }
    const JudgingRoom& judgingRoom() const { return judging_; }
    const MatchClock& matchClock() const { return clock_; }
    const MatchRoom& matchRoom() const { return match_; }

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

    void DeleteDress() { wardrobe_.takeOff(Item::Dress); }
    void DeleteSkirt() { wardrobe_.takeOff(Item::Skirt); }
    void DeleteJeans() { wardrobe_.takeOff(Item::Jeans); }
    void DeleteTop() { wardrobe_.takeOff(Item::Top); }
    void DeleteGlasses() { wardrobe_.takeOff(Item::Glasses); }
    void DeleteJacket() { wardrobe_.takeOff(Item::Jacket); }
    void DeleteHood() { wardrobe_.takeOff(Item::Hoodie); }
    void Deletewig() { wardrobe_.takeOff(Item::Hair); }
    void DeleteNeclace() { wardrobe_.takeOff(Item::Necklace); }
    void DeleteBraclet() { wardrobe_.takeOff(Item::Bracelet); }
    void DeleteEaring() { wardrobe_.takeOff(Item::Earrings); }
    void DeleteSkin() { wardrobe_.takeOff(Item::SkinTone); }
    void DeleteBlush() { wardrobe_.takeOff(Item::Blush); }
    void DeleteEyeShade() { wardrobe_.takeOff(Item::EyeShade); }
    void DeleteLips() { wardrobe_.takeOff(Item::Lips); }
    void DeleteCROWN() { wardrobe_.takeOff(Item::Crown); }
    void DeleteShoes() { wardrobe_.takeOff(Item::Shoes); }
    void DeleteBags() { wardrobe_.takeOff(Item::Bag); }
    void DeleteSticks() { wardrobe_.takeOff(Item::Sticks); }
    void DeleteBpuquet() { wardrobe_.takeOff(Item::Bouquet); }

    // The wardrobe's clear-highlight operations.
    void FalseOtherDress() { wardrobe_.clearHighlights(Item::Dress); }
    void FalseOtherSkirt() { wardrobe_.clearHighlights(Item::Skirt); }
    void FalseOtherJeans() { wardrobe_.clearHighlights(Item::Jeans); }
    void FalseOtherTop() { wardrobe_.clearHighlights(Item::Top); }
    void FalseOtherGlasses() { wardrobe_.clearHighlights(Item::Glasses); }
    void FalseOtherJacket() { wardrobe_.clearHighlights(Item::Jacket); }
    void FalseOtherHood() { wardrobe_.clearHighlights(Item::Hoodie); }
    void FalseOtherHair() { wardrobe_.clearHighlights(Item::Hair); }
    void FalseOtherNeclace() { wardrobe_.clearHighlights(Item::Necklace); }
    void FalseOtherBraclet() { wardrobe_.clearHighlights(Item::Bracelet); }
    void FalseOtherEarings() { wardrobe_.clearHighlights(Item::Earrings); }
    void FalseOtherSkin() { wardrobe_.clearHighlights(Item::SkinTone); }
    void FalseOtherBlush() { wardrobe_.clearHighlights(Item::Blush); }
    void FalseOthereye() { wardrobe_.clearHighlights(Item::EyeShade); }
    void FalseOtherLips() { wardrobe_.clearHighlights(Item::Lips); }
    void FalseOtherCrown() { wardrobe_.clearHighlights(Item::Crown); }
    void FalseOthershoes() { wardrobe_.clearHighlights(Item::Shoes); }
    void FalseOtherBags() { wardrobe_.clearHighlights(Item::Bag); }
    void FalseOtherStickes() { wardrobe_.clearHighlights(Item::Sticks); }

    // Sounds and particles.
    void SoundsPlay() { cues_.click(); }
    void TaskPlay() { cues_.itemSound(); }
    void AppreciationPlay() { cues_.praise(); }
    void ParticlesPlay() { cues_.sparkle(); }
    void SoundParticlePlayAfterEffect() { cues_.celebrate(); }

    // Tabs and groups.
    void MainSelectionButton(int num) { flow_.openTab(stage(), num); }
    void SwitchMaingrid() { flow_.switchGroup(stage()); }
    void AccessoriesBtnClicked() { flow_.accessories(stage()); }
    void DressItemBtnClicked() { flow_.clothes(stage()); }
    void MakeUpItemBtnClicked() { flow_.makeUp(stage()); }
    void BgChanger() { flow_.nextBackground(stage()); }
    void FalseOtherMainScroller() { flow_.closeTabs(); }

    // Task panels, the full look and back.
    void DescriptionOpen() { flow_.openTask(stage()); }
    void DescriptionCross() { flow_.closeTask(stage()); }
    void SimpleDescriptionOpen() { flow_.openTips(stage()); }
    void SimpleDescriptionCross() { flow_.closeTips(stage()); }
    void OkBtnClickCameraOn() { flow_.zoomOnLook(stage()); }
    void CameraZoomingOfchar() { flow_.showFullLook(stage()); }
    void DoneMyChar() { flow_.lookDone(stage()); }
    void BackBtnClicked();
    void RestyleClicked() { flow_.restyle(stage()); }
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
    void DoneBtn() { judging_.handIn(stage()); }
    void ScoringBoardOn() { judging_.judge(stage()); }
    void StyleScoreAddSave() { judging_.recordPlay(); }
    void CongratesPanelOn() { judging_.showSuccess(stage()); }
    void FailedPanelOn() { judging_.showFailure(); }
    void ForPopupShowing() { judging_.markPopUps(); }
    void ShowChar() { judging_.copyLookOntoResult(); }

    // The match.
    void CallIconCouroutin();
    void SetIconImageForScene() { clock_.showOpponentIcons(); }
    void TimeMechanismOfOpponent() { clock_.startOpponentClock(stage()); }
    void GetMoreTimes() { clock_.buyTime(stage(), verdictDue()); }
    void GetTimeByVideo() { clock_.timeByVideo(stage(), verdictDue()); }
    void Submitbtnclick() { match_.submit(stage()); }
    void SubmitPanelActive() { match_.openVerdictScreen(stage()); }
    void SubmittedPanelFunction() { match_.giveVerdict(stage()); }
    void ScoringChecking() { match_.countMatch(stage()); }
    void WinningCheck() { match_.drawWinner(); }
    void WinnnigImageTrue() { match_.showWinnerPicture(); }
    void StyleScoreAddSaveOfMultiPlayer() { match_.countPlayed(); }
    void OtherCharacterGettingReady() { match_.dressOpponent(stage()); }
    void ShowCharForMultiEvents() { match_.copyLookOntoVerdict(stage()); }
    void NextbtnClicked() { match_.pay(stage()); }
    // The countdown started by the closing of the task panel.
    void StartMatchClock() { clock_.startClock(stage()); }
    // The per-frame checks of a match (run by MultiMatchFrame on the controller's object).
    void MatchFrame();
    // The dressed check of the hand-in, by the exact scene name.
    bool LookIsDressed() { return match_.lookIsDressed(stage()); }

    bool IsMulti() const { return dressup::isMulti(); }

protected:
    void start() override;
    void update() override { flow_.showCoins(); }
    void onDestroy() override;

private:
    dressup::Stage stage() { return {*this, *this, cues_, wardrobe_, flow_, judging_, clock_, match_}; }
    void wear(Item item, int num) { wardrobe_.wear(item, num, cues_); }
    std::function<void()> verdictDue() {
        return [this] { match_.giveVerdict(stage()); };
    }

    SceneCues cues_;
    WardrobeRoom wardrobe_;
    FlowRoom flow_;
    JudgingRoom judging_;
    MatchClock clock_;
    MatchRoom match_;
    static std::weak_ptr<eng::LifeToken> instanceLife_;
};
