#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Object.h"

namespace eng {

class Button;
class Component;
struct HitTarget;
class PointerHandler;
class Renderer;
class ScrollView;

// Routes the frame's pointer events (design space) to what lies under them, using the hit
// list of the last drawn frame: a press goes to the top-most raycast target and up its
// parents to the first Button, ScrollView or PointerHandler. Whatever raycast target is on
// top takes the press, so a panel over a button keeps it from the button. A drag of more than
// `dragThreshold` inside a scroll view becomes a scroll and the tap is off; a release over the
// pressed button clicks it.
class EventSystem {
public:
    explicit EventSystem(const Renderer& renderer) : renderer_(&renderer) {}

    float dragThreshold = 12;  // design pixels
    // A press goes only to what the player could have aimed at: what lies on top under it must
    // have been on the screen for a whole frame before the press came in, and for this much real
    // time (quicker than anyone sees and reaches for a button). So a tap aimed at one screen or
    // panel never lands on what replaces it under the finger: the loading scene's "Tap to
    // continue" on the event list's cards, a panel's button on the next panel's.
    float aimTime = 0.15f;

    // Reads Engine::get().input.pointerEvents().
    void process();
    void handle(const PointerEvent& e);
    // Ends every gesture without a click (scene changes, focus loss).
    void cancelAll();

private:
    template <class T>
    struct Ref {
        T* p = nullptr;
        std::weak_ptr<LifeToken> life;
        void set(T* t, const std::shared_ptr<LifeToken>& l) { p = t, life = l; }
        T* get() const {
            auto l = life.lock();
            return (p && l && l->alive) ? p : nullptr;
        }
    };
    struct Gesture {
        int id = 0;
        Vec2 pressPos, lastPos;
        Ref<Button> button;
        Ref<Component> handlerComp;  // the component that is the PointerHandler
        PointerHandler* handler = nullptr;
        Ref<ScrollView> target;      // pressed on the scroll view itself
        Ref<ScrollView> scroll;      // the nearest scroll view around the press
        bool scrolling = false;
        bool cancelled = false;
    };
    struct Route {
        Button* button = nullptr;
        Component* handlerComp = nullptr;
        PointerHandler* handler = nullptr;
        ScrollView* target = nullptr;
        ScrollView* scroll = nullptr;
    };
    Route route(const HitTarget* hit) const;
    Route route(Vec2 pos) const;
    // Whether a press on this target (top-most under the pointer) is one the player aimed at it.
    bool aimed(const HitTarget& hit) const;
    bool guarded(const HitTarget& hit) const;  // under a panel that has just shown
    Gesture* find(int id);
    void press(const PointerEvent& e);
    void drag(Gesture& g, Vec2 pos);
    void release(Gesture& g, Vec2 pos);
    void unpress(Gesture& g);

    const Renderer* renderer_;
    std::vector<Gesture> gestures_;
    std::uint64_t seenLoads_ = 0;
};

}  // namespace eng
