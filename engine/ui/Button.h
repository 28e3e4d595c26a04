#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ops.h"

namespace eng {

// A tappable object. Persistent listeners name an operation on a behaviour (copied and
// remapped with the subtree); runtime listeners are plain functions (not copied).
class Button : public Cloneable<Button> {
public:
    struct Listener {
        Behaviour* target = nullptr;
        std::string op;
        OpArg arg;
    };
    bool interactable = true;
    std::vector<Listener> listeners;
    // Press feedback: the owner scales to this while pressed.
    float pressedScale = 0.94f;

    void addListener(Behaviour* target, std::string op, OpArg arg = {});
    void addListener(std::function<void()> f);
    void removeAllListeners();
    // Runs every listener, as a completed tap does. No effect when not interactable.
    void click();

    void remapRefs(const RefMap& m) override;

    // Held down by a pointer right now (the renderer draws the owner at `pressedScale`).
    bool pressed() const { return pressed_; }
    void setPressed(bool on) { pressed_ = on; }

    Button() = default;
    Button(const Button& o) : Cloneable(o), interactable(o.interactable), listeners(o.listeners), pressedScale(o.pressedScale) {}

private:
    std::vector<std::function<void()>> runtime_;
    bool pressed_ = false;
};

}  // namespace eng
