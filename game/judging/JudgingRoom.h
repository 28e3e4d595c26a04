#pragma once
// Judging and results of a dress-up scene: the hand-in of the look, the single-player style
// scoring with its bookkeeping, and the result panels with their payouts.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/stage/Stage.h"

class JudgingRoom {
public:
    // The finished look and its copy on the result panel.
    eng::Object *MyChar = nullptr, *TempChar = nullptr, *Congo = nullptr, *FailedPanel = nullptr;
    int countscoring = 0;  // coin draws of the whole scene
    int Score1 = 0;        // the coins of the last judged look
    int StyleScore = 0;
    std::string Tag;
    eng::Text *Score1Text = nullptr, *StyleScoreTxt = nullptr, *EarningCoins = nullptr;
    bool SubmitTrue = false;  // the look is handed in

    // Where the hand-in stands: dressing, Done pressed (hand-over pending), being judged,
    // result shown. Guards against a look being judged or paid twice.
    enum class Judging { Dressing, HandOver, Scoring, Result };
    Judging judging() const { return judging_; }

    static constexpr float kHandOverDelay = 1.2f;
    static constexpr float kPanelDelay = 0.01f;

    void beginJudging();  // a scene starts with the look being dressed
    void handIn(const stage::Stage& s);
    // Back inside the hand-over takes the look back: it is not judged while the player dresses on.
    void takeBack(const stage::Stage& s);
    // A failed look may be dressed again and handed in once more.
    void dressAgain();
    void judge(const stage::Stage& s);
    void recordPlay();
    void showSuccess(const stage::Stage& s);
    void showFailure();
    void markPopUps();
    // The finished look, copied once onto the result panel's frame.
    void copyLookOntoResult();

protected:
    friend class DressUp;  // the controller that holds the room
    void remapJudging(const eng::RefMap& m);

private:
    eng::Routine scoring(stage::Stage s);
    Judging judging_ = Judging::Dressing;
    bool payoutDue_ = false;
};
