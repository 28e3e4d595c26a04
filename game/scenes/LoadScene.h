#pragma once
#include "engine/core/Component.h"

// LoadScene's operations by name: declared in the class, registered in its .cpp.
#define FS_LOADSCENE_OPS(OP, INT, TEXT) \
    OP(LoadMe)

// Loads whatever sits at build position 1.
class LoadScene : public eng::Behaviour {
    FS_BEHAVIOUR(LoadScene)
public:
    FS_DECLARE_OPS(FS_LOADSCENE_OPS)
};
