#pragma once
#include <vector>

#include "engine/ui/Button.h"

namespace ads {

// Operations wired in the scene, run in order when the event is invoked (like a button's
// listeners, and copied and remapped with the subtree the same way).
struct SceneEvent {
    std::vector<eng::Button::Listener> listeners;

    void add(eng::Behaviour* target, std::string op, eng::OpArg arg = {}) {
        listeners.push_back({target, std::move(op), std::move(arg)});
    }
    void Invoke() const;
    void remap(const eng::RefMap& m) {
        for (auto& l : listeners) m(l.target);
    }
};

}  // namespace ads
