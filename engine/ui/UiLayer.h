#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Renderer.h"

namespace eng {

// The drawing and input halves of the UI over one painter. `install` puts them into the
// current engine's render and input hooks; the hooks hold the layer weakly, so they go quiet
// when it is gone. Tests drawing through a recording painter use it directly:
//
//   auto ui = UiLayer::make(painter);
//   ui->install();        // after every Engine::reset()
class UiLayer : public std::enable_shared_from_this<UiLayer> {
public:
    static std::shared_ptr<UiLayer> make(Painter& painter);
    explicit UiLayer(Painter& painter) : renderer(painter), events(renderer) {}

    Renderer renderer;
    EventSystem events;

    // Also drops the picture textures of the scene before whenever a new one has opened.
    void install();

private:
    std::uint64_t seenLoads_ = 0;
};

// Drops picture textures nothing in the live scenes shows (the scene manager's releaseUnused).
void releaseUnreferencedPictures();
// The pictures of every enabled image on an active object (the scene manager's picturesShown).
std::vector<std::string> picturesShownNow();
// The pictures of images the live scene holds that do not show now (on inactive objects or
// disabled), each once (the scene manager's picturesHidden).
std::vector<std::string> picturesHiddenNow();

}  // namespace eng
