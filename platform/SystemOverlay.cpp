/*
 * Finds the overlay root by name among the persistent roots, or creates it in the active scene and
 * makes it persistent. A root already marked for destruction is passed over, so a fresh one
 * replaces it.
 */
#include "platform/SystemOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace platform {

eng::Object* systemOverlayRoot() {
    auto& scenes = eng::Engine::get().scenes;
    for (auto& r : scenes.persistent())
        if (r->name == "SystemOverlay" && !r->destroyPending()) return r.get();
    eng::Object* root = scenes.active().createRoot("SystemOverlay");
    root->size = {1920, 1080};
    root->dontDestroyOnLoad();
    auto* canvas = root->add<eng::Canvas>();
    canvas->systemOverlay = true;
    canvas->sortingOrder = 10000;
    return root;
}

}  // namespace platform
