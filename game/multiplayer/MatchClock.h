#pragma once
// The clocks of a match: the opponent search, the player's countdown with its extra time, the
// opponent's clock, and the per-frame checks that end the match clock. The verdict is not
// given here: the clock says when it is due.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stage/Stage.h"

class MatchClock {
public:
    // The player's display name, drawn once from the list and kept.
    eng::Text* MyId = nullptr;
    std::vector<std::string> MyId_Array;

    // The player's clock: 01:60 down to 00:00, then minute −1 (122 seconds in all).
    int minute = 1, second = 60;
    bool mb = true;  // the end of the match clock has not been handled yet
    eng::Text *Min = nullptr, *sec = nullptr, *WaitMin = nullptr, *WaitSec = nullptr;
    eng::Object *TimesUpPanel = nullptr, *PanelForWait = nullptr, *TimerObj = nullptr;
    bool AlreadyGetTime = false;  // extra time was bought
    // The opponent search.
    int iconchangcounter = 0;
    eng::Text* Id = nullptr;
    std::vector<std::string> Id_Array;
    eng::Image *countryIcon = nullptr, *Icon = nullptr, *OtherBackbgImage = nullptr;
    std::vector<std::string> CountryIcon_Array, Icons_Array, OtherBackbg, Icon_ArrayRound;
    eng::Object *Connecting = nullptr, *Startbtn = nullptr;
    int valurofrr = 0;  // the opponent found: index into the name, icon and flag lists
    // The opponent's clock and icons.
    int oppotime = 0, oppoMin = 0;
    bool Othercheck = false;  // the opponent is done
    eng::Object *SceneOtherIcon = nullptr, *SceneFlagIcon = nullptr, *LoadingAnim = nullptr, *WaitLoading = nullptr,
                *WaitTick = nullptr;

    static constexpr int kExtraTimeCost = 300;
    static constexpr int kExtraSeconds = 20;
    static constexpr float kSearchStep = 0.1f;
    // The search flashes the first kSearchFlashes names, then settles on one of the first
    // kOpponents (name, icon and flag share the index) on a card background drawn from 1 to
    // kCardBackgrounds − 1.
    static constexpr int kSearchFlashes = 8;
    static constexpr int kOpponents = 14;
    static constexpr int kCardBackgrounds = 14;
    static constexpr int kNamesToDraw = 15;

    void beginClock();  // a scene starts with no extra time bought
    void namePlayer();  // the kept display name, else one drawn and kept

    // The search runs its steps, then `settled` (the versus panel fills its bars), then a sound.
    void search(const stage::Stage& s, std::function<void()> settled);
    void showOpponentIcons();
    void startClock(const stage::Stage& s);
    void startOpponentClock(const stage::Stage& s);
    // The rival's icons show her done mark (when her clock runs out, and with the verdict).
    void showRivalDone();
    // Extra time, for coins or for a watched video, while the time-up panel is open. A look
    // handed in when the extra time runs out gets `verdictDue`.
    void buyTime(const stage::Stage& s, std::function<void()> verdictDue);
    void timeByVideo(const stage::Stage& s, std::function<void()> verdictDue);
    // The per-frame checks: true when the verdict is due now (the opponent is done with the look
    // handed in). The clock texts are written after.
    bool frame(const stage::Stage& s);
    void writeClock();
    bool timeLeft() const { return minute >= 0 && second > 0; }

protected:
    friend class DressUp;  // the controller that holds the room
    void remapClock(const eng::RefMap& m);

private:
    eng::Routine searchSteps(stage::Stage s, std::function<void()> settled);
    eng::Routine playerClock(stage::Stage s);
    eng::Routine extraClock(stage::Stage s, std::function<void()> verdictDue);
    eng::Routine opponentClock();
    void extraTime(const stage::Stage& s, std::function<void()> verdictDue);
};
