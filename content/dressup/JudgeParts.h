#pragma once
#include "content/dressup/SceneParts.h"

namespace dressup {
// The result panels' "Why?" button and its card, and the dice with a lock on every category tab.
void addJudgeParts(const SceneParts& parts);
}  // namespace dressup
