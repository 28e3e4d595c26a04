/*
 * Sets the aspect once, at start, so a main camera that appears later keeps its own.
 */
#include "game/scenes/CAmRes.h"

#include "engine/core/Ops.h"
#include "engine/ui/Canvas.h"

void CAmRes::start() {
    if (auto* main = eng::Object::findWithTag("MainCamera"))
        if (auto* camera = main->get<eng::Camera>()) camera->aspect = 1.7777778f;
}

FS_OPS(CAmRes, )
