#pragma once
#include "content/dressup/SceneParts.h"

namespace dressup {
// The judges' checklist in the wardrobe's lower left corner (game/checklist/Checklist.h).
void addChecklistParts(const SceneParts& parts);
}  // namespace dressup
