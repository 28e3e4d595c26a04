#include "engine/ui/UiLayer.h"

#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"

namespace eng {

std::shared_ptr<UiLayer> UiLayer::make(Painter& painter) { return std::make_shared<UiLayer>(painter); }

void UiLayer::install() {
    std::weak_ptr<UiLayer> self = weak_from_this();
    auto& e = Engine::get();
    e.render = [self] {
        if (auto ui = self.lock()) ui->renderer.draw();
    };
    e.processInput = [self] {
        if (auto ui = self.lock()) ui->events.process();
    };
}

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

}  // namespace eng
