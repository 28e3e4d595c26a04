/*
 * Adds the test reward to the stored score, which is saved even when no text is wired to show it.
 */
#include "game/ads/TestRewardPanel.h"

#include <string>

#include "engine/core/Prefs.h"
#include "game/state/Keys.h"

namespace ads {

void TestRewardPanel::AddReward() {
    int score = eng::Prefs::getInt(keys::Score) + kReward;
    eng::Prefs::setInt(keys::Score, score);
    if (RewardedText) RewardedText->text = std::to_string(score);
}

}  // namespace ads
