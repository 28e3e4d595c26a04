#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

// Keeps its canvas drawing through whatever camera is the main one now.
class Dont_Destroy : public eng::Behaviour {
    FS_BEHAVIOUR(Dont_Destroy)
public:
    eng::Camera* cam = nullptr;
    eng::Canvas* canvas = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(cam), m(canvas); }
    void SetOrder();
    void SetOrderAfter();

protected:
    void update() override;
};
