#pragma once
#include "engine/core/Component.h"

// Switches the engine log on or off for the scene.
class DisableLogs : public eng::Behaviour {
    FS_BEHAVIOUR(DisableLogs)
public:
    bool ShowLogs = true;

protected:
    void awake() override;
};
