#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Swaps two canvases after a short pause.
class LoadNewPanle : public eng::Behaviour {
    FS_BEHAVIOUR(LoadNewPanle)
public:
    eng::Object* OldCanvse = nullptr;
    eng::Object* NewCanvse = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(OldCanvse), m(NewCanvse); }
    void ShowOldCanvse();

private:
    eng::Routine Swap();
};
