#include "game/progression/RewardPanels.h"

#include "engine/core/Prefs.h"
#include "game/state/Coins.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"

void AddCoinsAsReward_CGF::AddCoinsReward() {
    coins::add(kFixedReward);
    if (Needmorecoins) Needmorecoins->setActive(false);
    if (coinsp) coinsp->play();
    if (CoinSound) CoinSound->play();
}

void AddCoinsAsReward_CGF::DoubleREward() {
    int doubled = 2 * GameManager::Instance().Scoring;
    coins::add(doubled);
    if (txt) txt->text = std::to_string(doubled);
    if (eng::Object* o = eng::Object::find("CoinsParticle"))
        if (auto* ps = o->get<eng::ParticleSystem>()) ps->play();
    if (CoinSound) CoinSound->play();
}

// Each showing schedules one hiding; showing again restarts the 1.5 seconds.
void PanelReward::onEnable() { invoke("Hide", kShowFor, eng::ClockKind::Real); }

// The notice belongs to the moment it was shown for: a panel closed under it takes it along, so
// reopening the panel does not show it (and its 1.5 seconds) again.
void PanelReward::onDisable() {
    if (obj().activeSelf()) obj().setActive(false);
}

void PanelReward::Hide() { obj().setActive(false); }

FS_OPS_LIST(AddCoinsAsReward_CGF, FS_ADDCOINSASREWARD_CGF_OPS)
FS_OPS_LIST(PanelReward, FS_PANELREWARD_OPS)
