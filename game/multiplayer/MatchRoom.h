#pragma once
// The hand-in of a match against the clock (game/multiplayer/MatchClock), the verdict with both
// looks and scores, the winner picture and the match payout.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stage/Stage.h"

class MatchRoom {
public:
    // The match of the current scene, or nullptr (never one of a scene gone).
    static MatchRoom* live();
    // The behaviour that runs the match's operations (its routines and named calls).
    static eng::Behaviour* liveHost();

    // The player's pictures on the versus panel and the verdict screen.
    std::vector<std::string> MyProfilePhotos, MyIcon_ArrayRound;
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
    int MyStyleScoreValue = 0, OtherStyleScoreValue = 0;
    eng::Text *MyScore = nullptr, *OtherScore = nullptr;
    eng::Text* VerdictWhy = nullptr;  // whether the look made the win certain or left it to chance
    eng::Image *MyBar = nullptr, *OtherBar = nullptr, *OtherIcon = nullptr, *MyIcon = nullptr;
    eng::Object* SubmittingPanel = nullptr;  // the verdict screen
    eng::Object *UndressedPanel = nullptr, *WaitOtherIcon = nullptr, *WaitOtherFlag = nullptr,
                *FailedPanelOfMulti = nullptr, *NextbtnMultiEvent = nullptr, *YouWinningImg = nullptr,
                *OtherWinnerImg = nullptr;
    eng::AudioSource* CompletionSound = nullptr;

    static constexpr float kWinnerPictureDelay = 1.22f;

    void beginMatch();  // a scene starts with nothing handed in

    void submit(const stage::Stage& s);
    void openVerdictScreen(const stage::Stage& s);
    void giveVerdict(const stage::Stage& s);
    void countMatch(const stage::Stage& s);
    void drawWinner();
    void showWinnerPicture();
    void countPlayed();
    void dressOpponent(const stage::Stage& s);
    void copyLookOntoVerdict(const stage::Stage& s);
    void pay(const stage::Stage& s);

    // The dressed check of the hand-in, by the exact scene name.
    bool lookIsDressed(const stage::Stage& s) const;
    // Verdicts given in this scene: exactly one once the look is judged.
    int verdicts() const { return verdicts_; }

protected:
    friend class DressUp;  // the controller that holds the room
    // The room of the current scene, held as long as its host (the controller) lives.
    static void attach(MatchRoom* room, eng::Behaviour* host);
    static void detach(const MatchRoom* room);
    void remapMatch(const eng::RefMap& m);

private:
    void refuseUndressed(const stage::Stage& s, bool hideVerdictScreen);
    int verdicts_ = 0;
    bool matchPaid_ = false;
    std::string verdictLine_;  // VerdictWhy's line, held back until the winner picture shows
};
