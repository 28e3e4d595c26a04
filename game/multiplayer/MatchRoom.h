#pragma once
// The match of a "Multi-" dress-up scene: the opponent search, the player's and the opponent's
// clocks, the time-up, the hand-in against the clock, the verdict with both looks and scores,
// and the match payout.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dressup/Stage.h"

class MatchRoom {
public:
    // The match of the current scene, or nullptr (never one of a scene gone).
    static MatchRoom* live();
    // The behaviour that runs the match's operations (its routines and named calls).
    static eng::Behaviour* liveHost();

    // The player's display name, drawn once from the list and kept.
    eng::Text* MyId = nullptr;
    std::vector<std::string> MyId_Array;

    // The player's clock: 01:60 down to 00:00, then minute −1 (122 seconds in all).
    int minute = 1, second = 60;
    bool mb = true;  // the end of the match clock has not been handled yet
    eng::Text *Min = nullptr, *sec = nullptr, *WaitMin = nullptr, *WaitSec = nullptr;
    eng::Object *TimesUpPanel = nullptr, *PanelForWait = nullptr, *TimerObj = nullptr;
    // The opponent search.
    int iconchangcounter = 0;
    eng::Text* Id = nullptr;
    std::vector<std::string> Id_Array;
    eng::Image *countryIcon = nullptr, *Icon = nullptr, *OtherBackbgImage = nullptr;
    std::vector<std::string> CountryIcon_Array, Icons_Array, OtherBackbg, Icon_ArrayRound, MyProfilePhotos, MyIcon_ArrayRound;
    eng::Object *Connecting = nullptr, *Startbtn = nullptr;
    int valurofrr = 0;
    // The opponent's clock and icons.
    int oppotime = 0, oppoMin = 0;
    bool Othercheck = false;
    eng::Object *SceneOtherIcon = nullptr, *SceneFlagIcon = nullptr, *LoadingAnim = nullptr, *WaitLoading = nullptr,
                *WaitTick = nullptr;
    eng::Image *MyPhoto = nullptr, *MyDefaultPhoto = nullptr;
    // The opponent's outfit, by slot.
    eng::Object *OtherCharacter = nullptr, *OtherDress = nullptr, *OtherTights = nullptr, *OtherWings = nullptr,
                *OtherShoes = nullptr, *OtherJacket = nullptr, *OtherScarf = nullptr, *OtherGlasses = nullptr,
                *OtherNeclace = nullptr, *OtherEarings = nullptr, *OtherBraclet = nullptr, *OtherBag = nullptr,
                *OtherCrown = nullptr, *OtherBouquet = nullptr, *OtherSkinTone = nullptr, *OtherBlushOn = nullptr,
                *OtherEyeShade = nullptr, *OtherLips = nullptr, *OtherWigs = nullptr, *OtherRightHand = nullptr,
                *OtherLeftHand = nullptr, *OtherSkirt = nullptr, *OtherHood = nullptr;
    // Hand-in and verdict.
    bool Undressed = true;      // the look has not passed the dressed check
    bool GamePlay = true;       // the match has not been counted yet
    bool Winner = false, winingtrue = false;
    bool AlreadyGetTime = false;  // extra time was bought
    int MyStyleScoreValue = 0, OtherStyleScoreValue = 0;
    eng::Text *MyScore = nullptr, *OtherScore = nullptr;
    eng::Image *MyBar = nullptr, *OtherBar = nullptr, *OtherIcon = nullptr, *MyIcon = nullptr;
    eng::Object* SubmittingPanel = nullptr;  // the verdict screen
    eng::Object *UndressedPanel = nullptr, *WaitOtherIcon = nullptr, *WaitOtherFlag = nullptr,
                *FailedPanelOfMulti = nullptr, *NextbtnMultiEvent = nullptr, *YouWinningImg = nullptr,
                *OtherWinnerImg = nullptr;
    eng::AudioSource* CompletionSound = nullptr;

    static constexpr int kExtraTimeCost = 300;
    static constexpr int kExtraSeconds = 20;
    static constexpr float kSearchStep = 0.1f;
    static constexpr float kWinnerPictureDelay = 1.22f;
    static constexpr int kNamesToDraw = 15;

    void beginMatch();  // a scene starts with nothing handed in
    void namePlayer();  // the kept display name, else one drawn and kept

    // The search runs its steps, then `settled` (the versus panel fills its bars), then a sound.
    void search(const dressup::Stage& s, std::function<void()> settled);
    void showOpponentIcons();
    void startClock(const dressup::Stage& s);
    void startOpponentClock(const dressup::Stage& s);
    void buyTime(const dressup::Stage& s);
    void timeByVideo(const dressup::Stage& s);
    // The per-frame checks of a match (run by MultiMatchFrame on the controller's object).
    void frame(const dressup::Stage& s);

    void submit(const dressup::Stage& s);
    void openVerdictScreen(const dressup::Stage& s);
    void giveVerdict(const dressup::Stage& s);
    void countMatch(const dressup::Stage& s);
    void drawWinner();
    void showWinnerPicture();
    void countPlayed();
    void dressOpponent(const dressup::Stage& s);
    void copyLookOntoVerdict(const dressup::Stage& s);
    void pay(const dressup::Stage& s);

    // The dressed check of the hand-in, by the exact scene name.
    bool lookIsDressed(const dressup::Stage& s) const;
    // Verdicts given in this scene: exactly one once the look is judged.
    int verdicts() const { return verdicts_; }

protected:
    static void attach(MatchRoom* room, eng::Behaviour* host, std::weak_ptr<eng::LifeToken> life);
    static void detach(const MatchRoom* room);
    void remapMatch(const eng::RefMap& m);

private:
    eng::Routine searchSteps(dressup::Stage s, std::function<void()> settled);
    eng::Routine playerClock(dressup::Stage s);
    eng::Routine extraClock(dressup::Stage s);
    eng::Routine opponentClock();
    void stopMatchWork(const dressup::Stage& s);
    void extraTime(const dressup::Stage& s);
    void refuseUndressed(const dressup::Stage& s, bool hideVerdictScreen);
    bool timeLeft() const { return minute >= 0 && second > 0; }
    int verdicts_ = 0;
    bool matchPaid_ = false;
};
