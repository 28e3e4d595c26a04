#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

// Dont_Destroy's operations by name: declared in the class, registered in its .cpp.
#define FS_DONT_DESTROY_OPS(OP, INT, TEXT) \
    OP(SetOrder) OP(SetOrderAfter)

// Keeps its canvas drawing through whatever camera is the main one now.
class Dont_Destroy : public eng::Behaviour {
    FS_BEHAVIOUR(Dont_Destroy)
public:
    eng::Camera* cam = nullptr;
    eng::Canvas* canvas = nullptr;
    void remapRefs(const eng::RefMap& m) override { m(cam), m(canvas); }
    FS_DECLARE_OPS(FS_DONT_DESTROY_OPS)

protected:
    void update() override;
};
