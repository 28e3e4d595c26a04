/*
 * Connects the UI's drawing and input to the engine's hooks and tracks which pictures the scene's
 * images use. Each frame the render hook compares the scene manager's load count with the last one
 * seen, and a change releases unused picture textures before drawing. The picture lists come from
 * walking the objects and reading the sprite names of their Image components.
 */
#include "engine/ui/UiLayer.h"

#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"

namespace eng {

std::shared_ptr<UiLayer> UiLayer::make(Painter& painter) { return std::make_shared<UiLayer>(painter); }

void UiLayer::install() {
    // The layer has to be owned by a shared_ptr, as `make` arranges; otherwise this pointer is
    // empty and the hooks do nothing.
    std::weak_ptr<UiLayer> self = weak_from_this();
    auto& e = Engine::get();
    e.render = [self] {
        auto ui = self.lock();
        if (!ui) return;
        // A new scene is up: what only the old one showed goes before the new one draws.
        std::uint64_t loads = Engine::get().scenes.loadsDone();
        if (loads != ui->seenLoads_) {
            ui->seenLoads_ = loads;
            releaseUnreferencedPictures();
        }
        ui->renderer.draw();
    };
    e.renderSystemOverlay = [self] {
        if (auto ui = self.lock()) ui->renderer.drawSystemOverlay();
    };
    e.processInput = [self] {
        if (auto ui = self.lock()) ui->events.process();
    };
}

// Images on inactive objects and disabled images count as users too, so a panel that is closed now
// keeps its textures for when it opens.
void releaseUnreferencedPictures() {
    std::unordered_set<std::string> keep;
    walkObjects(
        [&](Object& o) {
            for (auto& c : o.components())
                if (auto* img = dynamic_cast<Image*>(c.get()); img && !img->sprite.empty()) keep.insert(img->sprite);
            return true;
        },
        true);
    Resources::releaseExcept(keep);
}

std::vector<std::string> picturesHiddenNow() {
    auto shownList = picturesShownNow();
    // Starting from the shown pictures leaves out one that is both shown and hidden: with "a"
    // shown, and "a" and "b" on disabled images, only "b" is returned.
    std::unordered_set<std::string> seen(shownList.begin(), shownList.end());
    std::vector<std::string> out;
    walkObjects(
        [&](Object& o) {
            for (auto& c : o.components())
                if (auto* img = dynamic_cast<Image*>(c.get()); img && !img->sprite.empty())
                    if (seen.insert(img->sprite).second) out.push_back(img->sprite);
            return true;
        },
        true);
    return out;
}

std::vector<std::string> picturesShownNow() {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    walkObjects(
        [&](Object& o) {
            for (auto& c : o.components())
                if (auto* img = dynamic_cast<Image*>(c.get()); img && c->enabled() && !img->sprite.empty())
                    if (seen.insert(img->sprite).second) out.push_back(img->sprite);
            return true;
        },
        false);
    return out;
}

}  // namespace eng
