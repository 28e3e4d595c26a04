#pragma once
// Sits beside DressUp in a match scene and gives it its per-frame checks (time up, verdict
// due, the clock texts). A separate behaviour, so that stopping the controller's timed routines
// never stops the checks.
#include "engine/core/Component.h"

class DressUp;

class MultiMatchFrame : public eng::Behaviour {
    FS_BEHAVIOUR(MultiMatchFrame)
public:
    DressUp* controller = nullptr;
    void remapRefs(const eng::RefMap& m) override;

protected:
    void update() override;
};
