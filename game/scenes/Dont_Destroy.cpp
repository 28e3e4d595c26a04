/*
 * Looks up the camera tagged MainCamera on each update, so the object's own canvas follows a
 * change of camera; the two order operations act on the separately assigned canvas field instead.
 */
#include "game/scenes/Dont_Destroy.h"

#include "engine/core/Ops.h"

void Dont_Destroy::update() {
    eng::Object* main = eng::Object::findWithTag("MainCamera");
    if (!main) return;  // keep the old camera this frame
    auto* camera = main->get<eng::Camera>();
    auto* own = obj().get<eng::Canvas>();
    if (!camera || !own) return;
    own->worldCamera = camera;
    cam = camera;
}
void Dont_Destroy::SetOrder() {
    if (canvas) canvas->sortingOrder = 200;
}
void Dont_Destroy::SetOrderAfter() {
    if (canvas) canvas->sortingOrder = 5;
}

FS_OPS_LIST(Dont_Destroy, FS_DONT_DESTROY_OPS)
