#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/DailyRewards.h"

enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

// One day cell of the daily-gift window.
class DailyRewardUI : public eng::Behaviour {
    FS_BEHAVIOUR(DailyRewardUI)
public:
    // True reads "100 Coins" on the cell, false just "100".
    bool showRewardName = false;
    eng::Text* textDay = nullptr;
    eng::Text* textReward = nullptr;
    eng::Image* imageRewardBackground = nullptr;
    eng::Image* imageReward = nullptr;
    eng::Color colorClaim{255, 255, 255, 255};
    eng::Color colorUnclaimed{255, 255, 255, 255};
    eng::Object* DullImage = nullptr;
    eng::Object* ClaimedMark = nullptr;  // the tick on a claimed day
    int day = 0;
    Reward reward;
    // Set again by each UpdateUI; a change shows only once Refresh runs.
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
    void remapRefs(const eng::RefMap& m) override {
        m(textDay), m(textReward), m(imageRewardBackground), m(imageReward), m(DullImage), m(ClaimedMark);
    }

    void Initialize();
    void Refresh();
};

// DailyRewardsInterface's operations by name: declared in the class, registered in its .cpp.
#define FS_DAILYREWARDSINTERFACE_OPS(OP, INT, TEXT) \
    /* Buttons; OpenWindow is the gift box's. */ \
    OP(OpenWindow) OP(Claim) OP(CloseWindow) OP(CloseReward) \
    /* Testing aids, shown only when the "DailyRewardsDebug" setting asks for them. */ \
    OP(AdvanceDay) OP(AdvanceHour) OP(ResetRewards) OP(ReloadScene) \
    OP(UpdateUI)

// The daily-gift window of one mode selection, bound to its gift box and to the one timer.
class DailyRewardsInterface : public eng::Behaviour {
    FS_BEHAVIOUR(DailyRewardsInterface)
public:
    eng::Object* canvas = nullptr;
    std::vector<eng::Object*> dailyRewardTemplates;  // seven, one per day
    eng::Object* dailyRewardsGroup = nullptr;
    eng::Object* scrollRect = nullptr;
    // Filled by start() with the cells it clones. A day without a usable template has no entry, so
    // an index here need not match a day number.
    std::vector<DailyRewardUI*> dailyRewardsUI;
    // Left out of remapRefs: awake and onEnable take it from DailyRewards::_instance, and it stays
    // null in a run without a timer.
    DailyRewards* dailyRewards = nullptr;
    eng::Button* buttonClaim = nullptr;
    eng::Button* buttonClose = nullptr;
    eng::Button* buttonCloseWindow = nullptr;
    eng::Button* buttonCloseReward = nullptr;
    eng::Object* panelReward = nullptr;
    eng::Text* textReward = nullptr;
    eng::Image* imageReward = nullptr;
    eng::Text* textTimeDue = nullptr;
    // True while a cell is on offer; TimeCheck then returns early, so the countdown rests until a
    // claim or refresh clears it.
    bool readyToClaim = false;
    eng::Object* GiftBox = nullptr;
    bool isDebug = false;
    eng::Object* panelDebug = nullptr;
    eng::Button* buttonAdvanceDay = nullptr;
    eng::Button* buttonAdvanceHour = nullptr;
    eng::Button* buttonReset = nullptr;
    eng::Button* buttonReloadScene = nullptr;
    void remapRefs(const eng::RefMap& m) override {
        m(canvas), m(dailyRewardTemplates), m(dailyRewardsGroup), m(scrollRect), m(dailyRewardsUI), m(buttonClaim),
            m(buttonClose), m(buttonCloseWindow), m(buttonCloseReward), m(panelReward), m(textReward), m(imageReward),
            m(textTimeDue), m(GiftBox), m(panelDebug), m(buttonAdvanceDay), m(buttonAdvanceHour), m(buttonReset),
            m(buttonReloadScene);
    }

    FS_DECLARE_OPS(FS_DAILYREWARDSINTERFACE_OPS)

    // The prize handler: pays the claimed day's prize and shows it.
    void OnClaimPrize(int day);

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    // Ignores the message, and on an error leaves the window as it is.
    void OnInitialize(bool error, const std::string& message);
    void ShowReady(bool ready);
    void TimeCheck();
    // Set once the handlers are installed, so a window that found no timer does not clear
    // another's when disabled.
    bool subscribed_ = false;
};
