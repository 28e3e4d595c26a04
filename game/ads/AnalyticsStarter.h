#pragma once
#include "engine/core/Component.h"

// Starts the analytics SDK when the first scene starts; design events flow from then on.
class AnalyticsStarter : public eng::Behaviour {
    FS_BEHAVIOUR(AnalyticsStarter)

protected:
    void start() override;
};
