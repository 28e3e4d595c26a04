#include "game/progression/AchievementUpdater.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/progression/AchievementManager.h"
#include "game/scenes/PopupQueue.h"
#include "game/state/RGF_GameData.h"
#include "game/state/RGF_GlobalConstant.h"

namespace {
// Also gives Stay time to hide its panel before the next notice, which may use the same one and
// needs a fresh activation to start its timer.
constexpr float kQueueDelay = 0.1f;
constexpr float kNoticeTime = 2.0f;
}  // namespace

void AchievementUpdater::awake() {
    if (!Instance) {
        Instance = this;
        live_ = this;
        // The panel's lists come from here, once, so every panel built later agrees with them.
        AchievementManager::achivementKeys.clear();
        AchievementManager::achivementTargetPrograss.clear();
        for (const auto& a : Achievements) {
            AchievementManager::achivementKeys.push_back(a.Key);
            AchievementManager::achivementTargetPrograss.push_back(a.TargetProgress);
        }
        RGF_GlobalConstant::notificationCount = UnclaimedCount();
    }
    obj().dontDestroyOnLoad();
}

void AchievementUpdater::onDestroy() {
    // A duplicate never became Instance, so its end leaves the registered one in place.
    if (Instance == this) Instance = nullptr;
}

// The result points into Achievements, so it holds only while that vector is left unchanged.
const Achievement* AchievementUpdater::Find(const std::string& key) const {
    for (const auto& a : Achievements)
        if (a.Key == key) return &a;
    return nullptr;
}

void AchievementUpdater::Add(const std::string& name, float progress) {
    const Achievement* goal = Find(name);
    // An unknown key is refused rather than stored: it could be a key another part of the
    // game keeps (coins, counters), which a float would overwrite.
    if (!goal) {
        eng::Log::line("achievements: a report for \"" + name + "\", which is no goal of the catalogue; ignored");
        return;
    }
    if (!std::isfinite(progress)) {
        eng::Log::line("achievements: a report for \"" + name + "\" that is not a number; ignored");
        return;
    }
    float total = achievements::StoredProgress(name);
    data = total;
    float now = total + progress;
    if (RGF_GameData::live())
        RGF_GameData::live()->SetAchievementProgressData(name, now);
    else
        eng::Prefs::setFloat(name, now);

    if (now >= goal->TargetProgress) {
        bool unlocked = RGF_GameData::live() ? RGF_GameData::live()->GetAchievemenIsUnlock(name)
                                               : eng::Prefs::getBool(name + "unlock");
        if (!unlocked) {
            if (RGF_GameData::live())
                RGF_GameData::live()->SetAchievemenIsUnlock(name, true);
            else
                eng::Prefs::setBool(name + "unlock", true);
            dictionaryToQue[++count] = {name, progress, data, true};
            StartShowNotification();
        }
    } else {
        dictionaryToQue[++count] = {name, progress, data, false};
        StartShowNotification();
    }
    RGF_GlobalConstant::notificationCount = UnclaimedCount();
}

void AchievementUpdater::StartShowNotification() {
    if (dictionaryToQue.empty() || playing) return;
    playing = true;
    startRoutine(ShowNext());
}

eng::Routine AchievementUpdater::ShowNext() {
    // Real time: a paused dress-up scene still lets the notice come and go.
    co_await eng::WaitRealSeconds{kQueueDelay};
    // Never over a pop-up or a card (the daily gift, a result card): the news comes after it, on
    // this screen or the next.
    while (popups::Busy()) co_await eng::WaitRealSeconds{0.2f};
    if (dictionaryToQue.empty()) {
        playing = false;
        co_return;
    }
    Queued q = dictionaryToQue.begin()->second;
    dictionaryToQue.erase(dictionaryToQue.begin());
    AchivementUnlockNotification* notice = q.unlock ? achivementUnlockNotification : achivementUpdateNotification;
    // The entry is already removed, so a missing panel drops it; playing must be cleared first or
    // StartShowNotification would return at once.
    if (!notice) {
        playing = false;
        StartShowNotification();
        co_return;
    }
    if (q.unlock) {
        if (notice->descriptionText) notice->descriptionText->text = q.key + "  is Unlocked";
    } else {
        if (notice->descriptionText) notice->descriptionText->text = q.key;
        if (notice->alreadyPoints) notice->alreadyPoints->text = achievements::FormatAmount(q.previous);
        if (notice->addingPoints) notice->addingPoints->text = "+" + achievements::FormatAmount(q.amount);
    }
    // Activation comes after the texts are filled, as it runs onEnable and starts the panel's
    // countdown.
    notice->obj().setActive(true);
}

void AchivementUnlockNotification::onEnable() {
    if (!placed_) home_ = obj().localPosition, homeScale_ = obj().localScale, placed_ = true;
    place();
    startRoutine(Stay());
}

void AchivementUnlockNotification::place() {
    placedIn_ = eng::Engine::get().scenes.loadsDone();
    eng::Object* at = eng::Object::find(kPlace);
    obj().localPosition = at ? at->worldPosition() : home_;
    obj().localScale = shownScale_ = at ? at->localScale : homeScale_;
}

eng::Routine AchivementUnlockNotification::Stay() {
    // A pop-up that opens while the notice passes (the leave question, a card) is not drawn
    // over: the notice steps aside, and its time stands still until the pop-up closes. A scene
    // that replaces the one it was placed in has its own place for it.
    const eng::Clock& clock = eng::Engine::get().clock;
    for (double until = clock.realTime + kNoticeTime; clock.realTime < until;) {
        co_await eng::NextFrame{};
        if (placedIn_ != eng::Engine::get().scenes.loadsDone()) place();
        const bool covered = popups::Showing();
        obj().localScale = covered ? eng::Vec3{0, 0, 1} : shownScale_;
        if (covered) until += clock.realDeltaTime;
    }
    obj().localScale = shownScale_;
    if (auto* u = AchievementUpdater::live()) {
        u->playing = false;
        u->StartShowNotification();
    }
    obj().setActive(false);
}

FS_OPS_LIST(AchievementUpdater, FS_ACHIEVEMENTUPDATER_OPS)
FS_OPS(AchivementUnlockNotification, )
