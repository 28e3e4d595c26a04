#include "game/scenes/BackKey.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace back {

namespace {
int SortingOrderOf(const eng::Object& o) {
    for (const eng::Object* p = &o; p; p = p->parent())
        if (auto* c = p->get<eng::Canvas>()) return c->sortingOrder;
    return 0;
}
bool Showing(const eng::Object& o) {
    if (!o.activeInHierarchy()) return false;
    eng::Vec3 s = o.worldScale();
    return s.x != 0 && s.y != 0;  // panels that grow in start at scale 0
}
}  // namespace

bool Pressed() { return eng::Engine::get().input.keyDown(eng::Key::Back); }

BackAction* TopPanel() {
    BackAction* top = nullptr;
    int topOrder = 0;
    // Later in tree order draws on top within a canvas; a higher sorting order on top of that.
    eng::walkObjects(
        [&](eng::Object& o) {
            auto* a = o.get<BackAction>();
            if (a && a->enabled() && Showing(o)) {
                int order = SortingOrderOf(o);
                if (!top || order >= topOrder) top = a, topOrder = order;
            }
            return true;
        },
        false);
    return top;
}

bool CloseTopPanel() {
    BackAction* a = TopPanel();
    if (!a) return false;
    if (a->holds) return true;
    if (a->button)
        a->button->click();
    else
        a->obj().setActive(false);
    return true;
}

}  // namespace back
