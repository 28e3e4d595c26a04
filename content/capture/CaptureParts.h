#pragma once
#include "content/dressup/SceneParts.h"

namespace capture {

// The photo corner of a dress-up scene: photo and share buttons on the finished look, the
// capture panel with the picture, its save, share, quick-share and close buttons, and the
// behaviours behind them.
void addCaptureParts(const dressup::SceneParts& parts);

}  // namespace capture
