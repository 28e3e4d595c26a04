#pragma once
#include "content/dressup/SceneParts.h"

namespace dressup {
// The swatch row under the item panels of the colourable categories.
void addSwatchParts(const SceneParts& parts);
}  // namespace dressup
