#pragma once
// The flow of a dress-up scene: the task panels, the tab bar with its groups and the background
// cycler, the full look before the hand-in, the coin display and the way out of the scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stage/LookHistory.h"
#include "game/stage/Stage.h"

class FlowRoom {
public:
    // --- Tab bar -------------------------------------------------------------------------------
    std::vector<eng::Image*> MainGridGlows;   // by tab number; gaps are nullptr
    std::vector<eng::Object*> AllSubScrollers;  // item panel of each tab, same index
    eng::Object *Scroller = nullptr, *DressItem = nullptr, *MakeUpItems = nullptr, *AccessoriesItem = nullptr;
    // Inside MakeUpItems, beside AccessoriesItem: the make-up tabs themselves. The two take
    // turns in the one tab column, as the open tab says.
    eng::Object* MakeUpTabs = nullptr;
    eng::Object* character = nullptr;
    int SwitchCount = 0;
    bool DressGridCheck = true;
    eng::Object* Bg = nullptr;
    int BGcounter = 0;

    // --- Panels --------------------------------------------------------------------------------
    eng::Object *DescriptionPanel = nullptr, *SimpleDescription = nullptr, *MainGrid = nullptr, *CoinsPanel = nullptr,
                *Homebtn = nullptr, *SemiFinalGrid = nullptr, *PanelForImage = nullptr,
                *WantToSubmitPanelBeforeTime = nullptr, *MainCharacter = nullptr, *Flying = nullptr;
    eng::Text* CoinsAre = nullptr;
    // The scene's own event number, for a scene opened without an event chosen first (a script,
    // a test, a direct load); the chosen EventNo of GameManager wins.
    int EventNumber = 0;
    int gameplaycount = 0;
    bool DesrcriptionTrue = true;  // a match's task panel has not opened yet
    bool TimeStart = false;        // a match's clocks start when the task panel closes

    static constexpr float kCardScale = 0.95f;
    static constexpr float kCardTime = 0.6f;
    static constexpr float kTaskShowTime = 1.5f;
    static constexpr float kZoomDelay = 0.3f;
    static constexpr int kClothesTab = 0;
    static constexpr int kMakeUpTab = 7;
    int openTabNo = -1;  // the tab whose item panel shows

    void beginFlow();  // the flow's state as a scene starts
    void showCoins();
    void showTaskPictures();

    // Task panels.
    void openTask(const stage::Stage& s);
    void closeTask(const stage::Stage& s);
    void openTips(const stage::Stage& s);
    void closeTips(const stage::Stage& s);

    // Tabs.
    void openTab(const stage::Stage& s, int num);
    void openGroupTab(const stage::Stage& s);  // tab 0 or 7, by DressGridCheck
    void switchGroup(const stage::Stage& s);
    void accessories(const stage::Stage& s);
    void clothes(const stage::Stage& s);
    void makeUp(const stage::Stage& s);
    void nextBackground(const stage::Stage& s);
    // The background's part of the look, for the undo history.
    void captureBackground(LookState& out) const;
    void restoreBackground(const LookState& in);
    void closeTabs();
    // The group of tabs that holds tab `num` (nullptr: no such tab), and the scene's first
    // accessory tab (else the make-up group's tab 7).
    eng::Object* tabGroup(int num) const;
    int firstAccessoryTab() const;

    // The full look and back.
    void lookDone(const stage::Stage& s);
    void showFullLook(const stage::Stage& s);
    void zoomOnLook(const stage::Stage& s);
    void backToWardrobe(const stage::Stage& s);
    void endShow(const stage::Stage& s);
    void restyle(const stage::Stage& s);
    void reopenWardrobe(const stage::Stage& s);

    // Leaves the scene for `scene` after the click.
    void leave(const stage::Stage& s, const std::string& scene);
    // Through the loading scene to `scene`.
    void leaveVia(const stage::Stage& s, const std::string& scene);

    static void shrinkAchievementsButton(eng::Vec3 to);

protected:
    friend class DressUp;  // the controller that holds the room
    void remapFlow(const eng::RefMap& m);

private:
    // The full look keeps the column above the character clear of the kept score and the info
    // button, so a tall crown shows whole; going back brings back what was shown.
    void clearTopForLook(bool clear);
    bool topCleared_ = false, bestWasShown_ = false, infoWasShown_ = false;
    void scaleCard(const stage::Stage& s, eng::Object* panel, float to, std::function<void()> then);
};
