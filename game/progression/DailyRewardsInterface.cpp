/*
 * Draws the daily series as a row of day cells, opens the window when a prize is ready and pays it
 * out. `DailyRewards` decides which day is due; this window reads the answer and never works it
 * out. It subscribes on enable, builds its cells in `start`, and then polls the countdown each
 * frame. A claim goes through the timer, which calls back into `OnClaimPrize` to pay, so the coins
 * and the claim record are stored in one transaction.
 */
#include "game/progression/DailyRewardsInterface.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/media/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "game/effects/LoopEffects.h"
#include "game/scenes/PopupQueue.h"
#include "game/state/Coins.h"
#include "game/state/Events.h"
#include "game/state/Keys.h"
#include "game/state/Settings.h"

using eng::Prefs;

namespace {
void Show(eng::Object* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
void ShowButton(eng::Button* b, bool on) {
    if (b) Show(b->gameObject(), on);
}
}  // namespace

// --- day cell -----------------------------------------------------------------------------------

void DailyRewardUI::Initialize() {
    if (textDay) textDay->text = "Day " + std::to_string(day);
    if (textReward)
        textReward->text = showRewardName ? std::to_string(reward.reward) + " " + reward.unit : std::to_string(reward.reward);
    if (imageReward) imageReward->sprite = reward.sprite;
}

// The day that can be claimed shows neither mark; that is how it stands out from the others.
void DailyRewardUI::Refresh() {
    Show(DullImage, state == DailyRewardState::UNCLAIMED_UNAVAILABLE);
    Show(ClaimedMark, state == DailyRewardState::CLAIMED);
}

// --- window -------------------------------------------------------------------------------------

void DailyRewardsInterface::awake() {
    Show(canvas, false);
    dailyRewards = DailyRewards::live();
}

void DailyRewardsInterface::onEnable() {
    // The timer may not have been live yet when `awake` looked for it.
    if (!dailyRewards) dailyRewards = DailyRewards::live();
    if (!dailyRewards) return;
    // The timer has one slot per event, so this replaces the handler of any window before it. The
    // lambda holds `this`, which is why `onDisable` has to clear it.
    dailyRewards->onClaimPrize = [this](int day) { OnClaimPrize(day); };
    dailyRewards->onInitialize = [this](bool error, const std::string& message) { OnInitialize(error, message); };
    subscribed_ = true;
}

void DailyRewardsInterface::onDisable() {
    // Only this window's handlers go: another scene's window may have taken over.
    if (!subscribed_ || !dailyRewards || DailyRewards::live() != dailyRewards) return;
    dailyRewards->onClaimPrize = nullptr;
    dailyRewards->onInitialize = nullptr;
    subscribed_ = false;
}

void DailyRewardsInterface::start() {
    if (!dailyRewards) {
        eng::Log::line("daily gift: no timer in this run; the gift box stays idle");
        ShowReady(false);
        return;
    }
    // At most seven cells, fewer if there are fewer templates. A missing template skips its day
    // without renumbering the rest.
    for (int d = 1; d <= 7 && d <= int(dailyRewardTemplates.size()); ++d) {
        eng::Object* tpl = dailyRewardTemplates[std::size_t(d - 1)];
        if (!tpl || !dailyRewardsGroup) continue;
        eng::Object* cell = eng::Object::instantiate(*tpl, dailyRewardsGroup);
        cell->name = "Day " + std::to_string(d);
        cell->localScale = {1, 1, 1};
        cell->setActive(true);
        auto* ui = cell->get<DailyRewardUI>();
        if (!ui) continue;
        ui->day = d;
        ui->reward = dailyRewards->GetReward(d);
        ui->Initialize();
        // Only cells with the component are listed, because `UpdateUI` uses the entries without a
        // null check.
        dailyRewardsUI.push_back(ui);
    }
    isDebug = isDebug || Settings::Flag("DailyRewardsDebug", false);
    Show(panelDebug, isDebug);
    ShowButton(buttonClose, false);
    // The timer started before this scene: initialise as it would have told us.
    if (dailyRewards->isInitialized) OnInitialize(false, "");
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string&) {
    if (error) return;
    // Comes before the test below, since it refreshes `availableReward` through `CheckRewards`.
    UpdateUI();
    if ((dailyRewards && dailyRewards->keepOpen) || (dailyRewards && dailyRewards->availableReward > 0))
        popups::Open(canvas, popups::Rank::DailyGift);
    TimeCheck();
}

void DailyRewardsInterface::update() { TimeCheck(); }

void DailyRewardsInterface::TimeCheck() {
    // Once a prize is ready there is nothing to count down, so this stays idle until `UpdateUI`
    // clears the flag.
    if (readyToClaim || !dailyRewards || !dailyRewards->isInitialized) return;
    auto diff = dailyRewards->GetTimeDifference();
    // The wait runs 24 hours from the last claim: 5 hours after it, 19 remain. At zero the window
    // is redrawn, and `UpdateUI` sets `readyToClaim` again from what the timer really offers.
    if (diff <= daily::Clock::duration::zero()) {
        readyToClaim = true;
        UpdateUI();
    } else if (textTimeDue) {
        textTimeDue->text = "Come back in " + daily::FormatSpan(diff) + " for your next reward";
    }
}

void DailyRewardsInterface::UpdateUI() {
    if (!dailyRewards) return;
    dailyRewards->CheckRewards();
    bool any = false;
    for (DailyRewardUI* cell : dailyRewardsUI) {
        // With `lastReward` 3 and prize 4 due, days 1 to 3 are claimed, 4 is available and the
        // rest are dulled. While waiting, `availableReward` is 0, which matches no cell because
        // days start at 1.
        if (cell->day == dailyRewards->availableReward) {
            cell->state = DailyRewardState::UNCLAIMED_AVAILABLE;
            any = true;
        } else if (cell->day <= dailyRewards->lastReward) {
            cell->state = DailyRewardState::CLAIMED;
        } else {
            cell->state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
        }
        cell->Refresh();
    }
    ShowButton(buttonClaim, any);
    ShowButton(buttonClose, !any);
    if (any && textTimeDue) textTimeDue->text = "You can claim your reward!";
    ShowReady(any);
    // False lets `TimeCheck` take up the countdown again.
    readyToClaim = any;
}

void DailyRewardsInterface::ShowReady(bool ready) {
    if (buttonClaim) {
        auto* pulse = buttonClaim->obj().get<ScaleObject>();
        // The pulse is added the first time a prize is ready. This method never stops it;
        // `OnClaimPrize` pauses it.
        if (ready && !pulse) pulse = buttonClaim->obj().add<ScaleObject>();
        if (pulse) {
            if (ready) {
                pulse->setEnabled(true);
                if (!pulse->playing()) pulse->Resume();
            }
        }
    }
    if (!GiftBox) return;
    auto* wiggle = GiftBox->get<ButtonEffect>();
    if (ready) {
        if (wiggle) {
            wiggle->setEnabled(true);
            if (!wiggle->playing()) wiggle->Resume();
        }
    } else if (wiggle) {
        wiggle->Pause();
        wiggle->setEnabled(false);
    }
    if (GiftBox->childCount() > 0) Show(GiftBox->child(0), ready);
}

// Runs inside the transaction of `ClaimPrize`, before the new claim day and time are written. A
// `CheckRewards` from here would still find the prize unclaimed, so the redraw waits for `Claim`.
void DailyRewardsInterface::OnClaimPrize(int day) {
    if (buttonClaim)
        if (auto* pulse = buttonClaim->obj().get<ScaleObject>()) pulse->Pause();
    if (GiftBox) {
        if (auto* wiggle = GiftBox->get<ButtonEffect>()) wiggle->Pause();
        if (GiftBox->childCount() > 0) Show(GiftBox->child(0), false);
    }
    Reward prize = dailyRewards ? dailyRewards->GetReward(day) : Reward{};
    if (imageReward) imageReward->sprite = prize.sprite;
    std::string text;
    // A day outside the series gives an empty prize with amount 0, which takes the else branch and
    // adds no coins.
    if (prize.reward >= 1) {
        if (day >= 1 && day <= 7) {
            text = "You Have Received " + std::to_string(prize.reward) + " " + prize.unit + " ";
            coins::add(prize.reward);
            if (day == 7) {
                // Event numbers count from 1 and the table from 0, so event 3 is entry 2. Numbers
                // outside the table are skipped.
                for (int number : prize.opensMatches)
                    if (number >= 1 && number <= events::kEventCount)
                        Prefs::setInt(events::kEvents[number - 1].multiScene, 1);
                // Replaces the amount in the message only; the day 7 coins were already added
                // above.
                text = "Congratulation! You Have Received Your Day 7 Reward ";
            }
            if (textReward) textReward->text = text;
        } else {
            eng::Log::line(" Day " + std::to_string(day) + " is not a day of the series; nothing paid");
        }
    } else {
        text = "You Have Received " + prize.unit;
        if (textReward) textReward->text = text;
        eng::Log::line("Condition Else :" + text);
    }
    Show(panelReward, true);
    if (eng::Object* o = eng::Object::find("CoinsParticle"))
        if (auto* ps = o->get<eng::ParticleSystem>()) ps->play();
    if (eng::Object* o = eng::Object::find("CoinSound"))
        if (auto* a = o->get<eng::AudioSource>()) a->play();
}

// --- buttons ------------------------------------------------------------------------------------

void DailyRewardsInterface::OpenWindow() {
    Show(canvas, true);
    // Asks the timer again, since the day may have changed while the window was closed.
    UpdateUI();
    TimeCheck();
}

void DailyRewardsInterface::Claim() {
    if (!dailyRewards) return;
    // Calls back into `OnClaimPrize` before it returns, so the reward panel is already up when the
    // cells are redrawn. With no prize due it only logs and checks again.
    dailyRewards->ClaimPrize();
    readyToClaim = false;
    UpdateUI();
    TimeCheck();
}

// Dismissing the reward also closes the whole window, unless the timer's `keepOpen` is set.
void DailyRewardsInterface::CloseReward() {
    Show(panelReward, false);
    Show(canvas, dailyRewards && dailyRewards->keepOpen);
}

void DailyRewardsInterface::CloseWindow() { Show(canvas, false); }

void DailyRewardsInterface::AdvanceDay() {
    if (!dailyRewards) return;
    // The offset is stored, so it outlasts the run. A claim 5 hours old becomes 29, one whole day,
    // and the next prize is due; a second press makes it 53, two whole days, and the series
    // restarts at day 1.
    dailyRewards->AdvanceHours(24);
    UpdateUI();
    TimeCheck();
}

void DailyRewardsInterface::AdvanceHour() {
    if (!dailyRewards) return;
    dailyRewards->AdvanceHours(1);
    UpdateUI();
    TimeCheck();
}

void DailyRewardsInterface::ResetRewards() {
    if (!dailyRewards) return;
    // Clears the last claim and the debug offset, so day 1 is due at once.
    dailyRewards->Reset();
    UpdateUI();
}

void DailyRewardsInterface::ReloadScene() {
    auto& scenes = eng::Engine::get().scenes;
    // With `isSingleton` set the timer outlives the load, and the new window picks up its state in
    // `start`.
    scenes.load(scenes.activeName());
}

FS_OPS(DailyRewardUI, )
FS_OPS_LIST(DailyRewardsInterface, FS_DAILYREWARDSINTERFACE_OPS)
