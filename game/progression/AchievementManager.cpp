/*
 * Fills the panel's rows from the goal list and the stored progress, pays a goal's coins when its
 * row is claimed, and keeps the badge number. Each build pairs goal i with row i and copies in the
 * key, name, reward and target that the claim uses later. Shared state is the stored values and
 * `notificationCount`, which is recounted from them rather than stepped up and down. The badge
 * polls that count every frame, so a claim needs no message to reach it.
 */
#include "game/progression/AchievementManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Tween.h"
#include "engine/anim/ParticleSystem.h"
#include "game/progression/AchievementUpdater.h"
#include "game/scenes/MenuCommon.h"
#include "game/state/Coins.h"
#include "game/state/Keys.h"
#include "game/state/RGF_GameData.h"
#include "game/state/RGF_GlobalConstant.h"

namespace {

void Show(eng::Object* o, bool on) {
    if (o) o->setActive(on);
}
void SetText(eng::Text* t, const std::string& s) {
    if (t) t->text = s;
}

}  // namespace

// --- panel --------------------------------------------------------------------------------------

void AchievementManager::onEnable() { InitaiteAchivement(); }

// Goals and rows pair by index: a null row leaves its goal out instead of shifting the later ones.
// With 12 goals and 10 rows, the first ten are shown.
void AchievementManager::InitaiteAchivement() {
    DestroyAll();
    if (achievementsRows.size() < Achievements.size())
        eng::Log::line("achievements: the panel has " + std::to_string(achievementsRows.size()) + " rows for " +
                       std::to_string(Achievements.size()) + " goals; the rest are not shown");
    for (std::size_t i = 0; i < Achievements.size() && i < achievementsRows.size(); ++i) {
        const Achievement& a = Achievements[i];
        eng::Object* row = achievementsRows[i];
        if (!row) continue;
        row->setActive(true);
        // Recorded before the component check, so `DestroyAll` also hides a row that has no
        // `AchievementItem`.
        AchivementObjGenrated.push_back(row);
        itemInfo = row->get<AchievementItem>();
        if (!itemInfo) continue;
        itemInfo->key = a.Key;
        itemInfo->achievementName = a.Name;
        itemInfo->reward = a.RewardPoints;
        itemInfo->targetP = a.TargetProgress;
        // A row claimed earlier still has this set, and its `update` would keep hiding the claim
        // button.
        itemInfo->chk = false;
        SetText(itemInfo->name, a.Name);
        SetText(itemInfo->Description, a.Description);
        // Needs `key` and `targetP` set above; with the old values the bar would show the row's
        // previous goal.
        itemInfo->SetProgressBar();

        float p = achievements::StoredProgress(a.Key);
        bool complete = p >= a.TargetProgress;
        bool claimed = achievements::IsClaimed(a);
        // A row shows one state at a time, whatever the previous build left on it.
        Show(itemInfo->claimBtn, complete && !claimed);
        Show(itemInfo->claimedImage, complete && claimed);
        Show(itemInfo->rewardImage, !complete);
        Show(itemInfo->background, !claimed);
        Show(itemInfo->fill, !claimed);
        // A claimed goal's icon takes the reward's place at the right: the amount makes room.
        if (itemInfo->rewardText) Show(&itemInfo->rewardText->obj(), !claimed);
        if (complete) {
            if (itemInfo->image) itemInfo->image->sprite = a.IconComplete;
            // Placed at once here; `ClaimBtn` slides the icon to the same spot.
            if (claimed && itemInfo->achevmenticon) itemInfo->achevmenticon->localPosition = AchievementItem::kClaimedIconAt;
            // A complete goal shows its target, not its total: 12 stored against a target of 10
            // reads as 10.
            SetText(itemInfo->curentProgress, achievements::FormatAmount(a.TargetProgress));
            // A goal found complete but never announced (an older store) is not announced late.
            if (!eng::Prefs::getBool(a.Key + "unlock")) eng::Prefs::setBool(a.Key + "unlock", true);
        } else {
            if (itemInfo->image) itemInfo->image->sprite = a.IconIncomplete;
            SetText(itemInfo->curentProgress, achievements::FormatAmount(p));
        }
        SetText(itemInfo->target, achievements::FormatAmount(a.TargetProgress));
        SetText(itemInfo->rewardText, std::to_string(a.RewardPoints));
        itemInfo->currentp = p;
        if (achivementContainer) row->setParent(achivementContainer);
    }
    getAllTargetProcess = true;
    RGF_GlobalConstant::notificationCount = achievements::UnclaimedCount(Achievements);
}

// Hides the rows and forgets them but deletes nothing: the same objects, still listed in
// `achievementsRows`, serve the next build.
void AchievementManager::DestroyAll() {
    for (eng::Object* row : AchivementObjGenrated)
        if (row) row->setActive(false);
    AchivementObjGenrated.clear();
}

void AchievementManager::Close() {
    menu::PlayClick(SoundsArray);
    obj().setActive(false);
}

// --- row ------------------------------------------------------------------------------------------

void AchievementItem::start() { SetProgressBar(); }

// After a claim the button stays hidden even if something shows it again, until the next build
// clears `chk`.
void AchievementItem::update() {
    if (chk && claimBtn && claimBtn->activeSelf()) claimBtn->setActive(false);
}

void AchievementItem::SetProgressBar() {
    // An empty key means no goal has been assigned yet, so there is no progress to look up.
    if (key.empty()) return;
    currentp = achievements::StoredProgress(key);
    // A target of zero or less divides by 1 instead. 30 of 40 fills 0.75, and 50 of 40 is held at
    // 1.
    if (progressSlider) progressSlider->setFill(std::clamp(currentp / (targetP > 0 ? targetP : 1.0f), 0.0f, 1.0f));
}

void AchievementItem::ClaimBtn() {
    // Pays once: the stored flag decides, never what the row happens to show.
    Achievement goal{key, achievementName, {}, {}, {}, reward, targetP};
    // The catalogue's entry wins over the row's copy, which serves when there is no updater or it
    // lacks the key.
    if (const AchievementUpdater* u = AchievementUpdater::live())
        if (const Achievement* a = u->Find(key)) goal = *a;
    // The claimed flag is named after the goal's name, so a row without one has no flag of its own
    // to check or set.
    if (goal.Key.empty() || goal.Name.empty()) return;
    if (achievements::IsClaimed(goal)) {
        eng::Log::line("achievements: the reward of \"" + goal.Key + "\" was already claimed");
        Show(claimBtn, false);
        Show(claimedImage, true);
        return;
    }
    if (!achievements::IsComplete(goal)) {
        eng::Log::line("achievements: \"" + goal.Key + "\" is not complete; nothing to claim");
        Show(claimBtn, false);
        return;
    }
    // The coins and the claimed flag are kept together, so a crash cannot pay twice.
    eng::Prefs::transaction([&] {
        coins::add(goal.RewardPoints);
        // Both branches use the same key, so a claim recorded either way is found by the check
        // above.
        if (RGF_GameData::live())
            RGF_GameData::live()->SetAchievemenClaim(achievements::ClaimKey(goal), true);
        else
            eng::Prefs::setBool(achievements::ClaimKey(goal), true);
    });
    // Leaves the row as a rebuild would draw it for a claimed goal, so reopening the panel changes
    // nothing.
    Show(claimBtn, false);
    Show(claimedImage, true);
    Show(background, false);
    Show(fill, false);
    if (rewardText) Show(&rewardText->obj(), false);
    if (achevmenticon) eng::Tweens::moveLocal(achevmenticon, kClaimedIconAt, 0.2f).ease(eng::Ease::Linear);
    chk = true;
    // Counted after the flag is stored, so this goal has already dropped out of the number.
    RGF_GlobalConstant::notificationCount =
        AchievementUpdater::live() ? AchievementUpdater::live()->UnclaimedCount() : 0;
    if (eng::Object* n = eng::Object::findAny("RewardNotice")) {
        if (eng::Object* amount = n->findChild("Amount"))
            if (auto* t = amount->get<eng::Text>()) t->text = "+" + std::to_string(goal.RewardPoints);
        // Off and then on, so whatever starts on enable starts again even if the notice from the
        // last claim is still up. The amount is set first.
        n->setActive(false);
        n->setActive(true);
    }
    if (eng::Object* o = eng::Object::find("celebration"))
        if (auto* a = o->get<eng::AudioSource>()) a->play();
    if (eng::Object* o = eng::Object::find("CoinsParticle"))
        if (auto* ps = o->get<eng::ParticleSystem>()) ps->play();
}

// --- badge --------------------------------------------------------------------------------------

int AchivementButton::Count() {
    int n = AchievementUpdater::live() ? AchievementUpdater::live()->UnclaimedCount() : 0;
    RGF_GlobalConstant::notificationCount = n;
    return n;
}

void AchivementButton::start() { Show(); }
void AchivementButton::update() { Show(); }

// Inside this class the name `Show` hides the helper at the top of the file, so the circle is
// switched with `setActive` directly.
void AchivementButton::Show() {
    int n = Count();
    if (notificationCircleText) notificationCircleText->text = std::to_string(n);
    // Runs every frame, so the circle is touched only when it must change; at zero it is hidden.
    if (notificationCircle && notificationCircle->activeSelf() != (n != 0)) notificationCircle->setActive(n != 0);
}

void AchivementButton::LevelUp() { ReportLevelUp(); }

// Each call adds 7 to the stored total, so three levels add 21. `Add` also queues the notice and
// recounts the badge.
void AchivementButton::ReportLevelUp() {
    if (AchievementUpdater::live())
        AchievementUpdater::live()->Add("BronzeFree", 7);
    else
        eng::Log::line("achievements: no updater to report a level to");
}

// --- slide-in -----------------------------------------------------------------------------------

void PanelOnAchiv::onEnable() {
    if (!Content) return;
    // Put back at the start on each showing, or a reopened panel would already be in place. Both
    // points share the same x, so the slide is purely vertical.
    Content->localPosition = kFrom;
    eng::Tweens::moveLocal(Content, kTo, 1.0f).ease(eng::Ease::Linear);
}

FS_OPS_LIST(AchievementManager, FS_ACHIEVEMENTMANAGER_OPS)
FS_OPS_LIST(AchievementItem, FS_ACHIEVEMENTITEM_OPS)
FS_OPS_LIST(AchivementButton, FS_ACHIVEMENTBUTTON_OPS)
FS_OPS(PanelOnAchiv, )
