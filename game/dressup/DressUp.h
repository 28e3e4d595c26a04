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

#include "engine/core/Handle.h"
#include "engine/core/Component.h"
#include "engine/anim/Animator.h"
#include "game/stage/FlowRoom.h"
#include "game/stage/SceneCues.h"
#include "game/stage/Stage.h"
#include "game/stage/WardrobeRoom.h"
#include "game/judging/JudgingRoom.h"
#include "game/multiplayer/MatchClock.h"
#include "game/multiplayer/MatchRoom.h"

// The controller's operations, each named once: the rows below make the method, its
// registration (DressUp.cpp) and what a button or a script's `call DressUp.NAME` reaches. The
// wardrobe's operations (DressChange, DeleteDress, FalseOtherDress, ...) come the same way from
// the category records of assets/data/wardrobe.json (WardrobeTable.inc).
// An operation and the room call it forwards to:
#define FS_DRESSUP_FORWARDS(X) \
    /* Sounds and particles. */ \
    X(SoundsPlay, cues_.click()) \
    X(TaskPlay, cues_.itemSound()) \
    X(AppreciationPlay, cues_.praise()) \
    X(ParticlesPlay, cues_.sparkle()) \
    X(SoundParticlePlayAfterEffect, cues_.celebrate()) \
    /* Tabs and groups. */ \
    X(SwitchMaingrid, flow_.switchGroup(stage())) \
    X(AccessoriesBtnClicked, flow_.accessories(stage())) \
    X(DressItemBtnClicked, flow_.clothes(stage())) \
    X(MakeUpItemBtnClicked, flow_.makeUp(stage())) \
    X(BgChanger, flow_.nextBackground(stage())) \
    X(FalseOtherMainScroller, flow_.closeTabs()) \
    /* Task panels, the full look and back. */ \
    X(DescriptionOpen, flow_.openTask(stage())) \
    X(DescriptionCross, flow_.closeTask(stage())) \
    X(SimpleDescriptionOpen, flow_.openTips(stage())) \
    X(SimpleDescriptionCross, flow_.closeTips(stage())) \
    X(OkBtnClickCameraOn, flow_.zoomOnLook(stage())) \
    X(CameraZoomingOfchar, flow_.showFullLook(stage())) \
    X(DoneMyChar, flow_.lookDone(stage())) \
    X(RestyleClicked, flow_.restyle(stage())) \
    /* Judging and results. */ \
    X(DoneBtn, judging_.handIn(stage())) \
    X(ScoringBoardOn, judging_.judge(stage())) \
    X(StyleScoreAddSave, judging_.recordPlay()) \
    X(CongratesPanelOn, judging_.showSuccess(stage())) \
    X(FailedPanelOn, judging_.showFailure()) \
    X(ForPopupShowing, judging_.markPopUps()) \
    X(ShowChar, judging_.copyLookOntoResult()) \
    /* The match. */ \
    X(SetIconImageForScene, clock_.showOpponentIcons()) \
    X(TimeMechanismOfOpponent, clock_.startOpponentClock(stage())) \
    X(GetMoreTimes, clock_.buyTime(stage(), verdictDue())) \
    X(GetTimeByVideo, clock_.timeByVideo(stage(), verdictDue())) \
    X(Submitbtnclick, match_.submit(stage())) \
    X(SubmitPanelActive, match_.openVerdictScreen(stage())) \
    X(SubmittedPanelFunction, match_.giveVerdict(stage())) \
    X(ScoringChecking, match_.countMatch(stage())) \
    X(WinningCheck, match_.drawWinner()) \
    X(WinnnigImageTrue, match_.showWinnerPicture()) \
    X(StyleScoreAddSaveOfMultiPlayer, match_.countPlayed()) \
    X(OtherCharacterGettingReady, match_.dressOpponent(stage())) \
    X(ShowCharForMultiEvents, match_.copyLookOntoVerdict(stage())) \
    X(NextbtnClicked, match_.pay(stage()))
// The same for the operations that take a number (`num`):
#define FS_DRESSUP_NUMBER_FORWARDS(X) \
    /* Tabs and groups. */ \
    X(MainSelectionButton, flow_.openTab(stage(), num))
// Operations whose body is in DressUp.cpp (navigation, and calls that involve more than one room):
#define FS_DRESSUP_OWN_OPS(X) \
    /* Task panels, the full look and back. */ \
    X(BackBtnClicked) \
    X(OkaybtnOfFailed) \
    /* Navigation. */ \
    X(Home) \
    X(HomeForAds) \
    X(Next) \
    X(NextForAds) \
    X(NextSelection) \
    X(NextSelectionForAds) \
    X(GoMultiAds) \
    X(GoToMultiEventsSelection) \
    X(MainSelectionGo) \
    X(MainSelectionGoForAds) \
    /* The match. */ \
    X(CallIconCouroutin)

class DressUp : public eng::Behaviour {
    FS_BEHAVIOUR(DressUp)
public:
    static DressUp* instance;
    // The controller of the current scene, or nullptr (never one of a scene gone).
    static DressUp* live();

    using Hooks = stage::Hooks;
    static Hooks& hooks() { return stage::hooks(); }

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
#define FS_DRESSUP_CHANGE(op, key) \
    void op(int num) { wear(Item::key, num); }
#define FS_DRESSUP_REMOVE(op, key) \
    void op() { wardrobe_.takeOff(Item::key); }
#define FS_DRESSUP_CLEAR(op, key) \
    void op() { wardrobe_.clearHighlights(Item::key); }
    FS_WARDROBE_CHANGE_OPS(FS_DRESSUP_CHANGE)
    FS_WARDROBE_REMOVE_OPS(FS_DRESSUP_REMOVE)
    FS_WARDROBE_CLEAR_OPS(FS_DRESSUP_CLEAR)
#undef FS_DRESSUP_CHANGE
#undef FS_DRESSUP_REMOVE
#undef FS_DRESSUP_CLEAR

    // Every other operation, from the tables above.
#define FS_DRESSUP_FORWARD(op, call) \
    void op() { call; }
#define FS_DRESSUP_NUMBER_FORWARD(op, call) \
    void op(int num) { call; }
#define FS_DRESSUP_OWN(op) void op();
    FS_DRESSUP_FORWARDS(FS_DRESSUP_FORWARD)
    FS_DRESSUP_NUMBER_FORWARDS(FS_DRESSUP_NUMBER_FORWARD)
    FS_DRESSUP_OWN_OPS(FS_DRESSUP_OWN)
#undef FS_DRESSUP_FORWARD
#undef FS_DRESSUP_NUMBER_FORWARD
#undef FS_DRESSUP_OWN

    // The countdown started by the closing of the task panel.
    void StartMatchClock() { clock_.startClock(stage()); }
    // The per-frame checks of a match (run by MultiMatchFrame on the controller's object).
    void MatchFrame();
    // The dressed check of the hand-in, by the exact scene name.
    bool LookIsDressed() { return match_.lookIsDressed(stage()); }

    bool IsMulti() const { return stage::isMulti(); }

protected:
    void start() override;
    void update() override { flow_.showCoins(); }
    void onDestroy() override;

private:
    stage::Stage stage() { return {*this, *this, cues_, wardrobe_, flow_, judging_, clock_, match_}; }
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
    static inline eng::Handle<DressUp> live_;
};
