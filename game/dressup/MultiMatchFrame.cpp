/*
 * Runs the controller's match checks each frame, but only while it is active and enabled.
 */
#include "game/dressup/MultiMatchFrame.h"

#include "game/dressup/DressUp.h"

FS_OPS(MultiMatchFrame, )

void MultiMatchFrame::remapRefs(const eng::RefMap& m) { m(controller); }

void MultiMatchFrame::update() {
    if (controller && controller->isActiveAndEnabled()) controller->MatchFrame();
}
