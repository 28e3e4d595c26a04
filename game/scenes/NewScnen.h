#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Opens the mode selection two seconds after its scene starts.
class NewScnen : public eng::Behaviour {
    FS_BEHAVIOUR(NewScnen)
protected:
    void start() override;

private:
    eng::Routine Go();
};
