#pragma once
#include "content/dressup/SceneParts.h"

namespace eng {
class Object;
}

namespace dressup {
// The advert pauses (countdown and the pacing collaborator) and the double-coins video on the
// success panel.
void addAdvertParts(const SceneParts& parts);
// The time-up panel's video for 20 more seconds and the "not enough coins" offer behind its
// coin button. `timesUp` is the panel; `coinButton` its "300" button.
void addTimeUpVideo(eng::Object* canvas, eng::Object* timesUp, eng::Object* coinButton, eng::Object* stage);
}  // namespace dressup
