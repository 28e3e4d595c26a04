/*
 * Adds a fixed reward to the stored score and shows the new total if a text is wired.
 */
#include "game/ads/TestAdCalls.h"

#include "engine/core/Prefs.h"
#include "game/state/Keys.h"

void TestAdCalls::AddReward() {
    int score = eng::Prefs::getInt(keys::Score) + kReward;
    eng::Prefs::setInt(keys::Score, score);
    if (RewardedText) RewardedText->text = std::to_string(score);
}

FS_OPS(TestAdCalls, FS_OP(TestAdCalls, AddReward))
