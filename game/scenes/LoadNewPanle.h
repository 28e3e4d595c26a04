#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// LoadNewPanle's operations by name: declared in the class, registered in its .cpp.
#define FS_LOADNEWPANLE_OPS(OP, INT, TEXT) \
    OP(ShowOldCanvse)

// Swaps two canvases after a short pause.
class LoadNewPanle : public eng::Behaviour {
    FS_BEHAVIOUR(LoadNewPanle)
public:
    eng::Object* OldCanvse = nullptr;
    eng::Object* NewCanvse = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(OldCanvse), m(NewCanvse); }
    FS_DECLARE_OPS(FS_LOADNEWPANLE_OPS)

private:
    eng::Routine Swap();
};
