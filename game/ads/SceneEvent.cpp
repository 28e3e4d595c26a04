#include "game/ads/SceneEvent.h"

#include "engine/core/Log.h"

namespace ads {

void SceneEvent::Invoke() const {
    auto now = listeners;  // a listener may rewire the event
    for (auto& l : now) {
        if (!l.target) continue;
        if (!eng::OpRegistry::invoke(*l.target, l.op, l.arg)) eng::Log::line("no operation " + l.op + " on " + l.target->typeName());
    }
}

}  // namespace ads
