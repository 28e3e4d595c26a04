#pragma once
#include "engine/core/Component.h"

// Loads whatever sits at build position 1.
class LoadScene : public eng::Behaviour {
    FS_BEHAVIOUR(LoadScene)
public:
    void LoadMe();
};
