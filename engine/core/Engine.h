#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"

namespace eng {

class Component;

// The engine: clock, scheduler, tweens, scenes and input, driven one frame at a time by
// whichever backend owns the loop. The frame order:
//   posted work → app events → input → start + update → routines → delayed calls → tweens
//   → late update → render → end-of-frame routines → frame grabs → system overlays → destroys → scene switch
class Engine {
public:
    static Engine& get();
    // A fresh engine (tests and start-up). Destroys the old one with all its scenes.
    static Engine& reset();

    Clock clock;
    Scheduler scheduler;
    Tweens tweens;
    SceneManager scenes;
    Input input;
    // Focus, minimised, background: see AppState.
    AppState app;

    // Hooks the UI layer and the backend fill in.
    std::function<void()> processInput;  // routes pointer events to buttons and handlers
    std::function<void()> render;        // draws the frame
    // Draws what a phone shows outside the game (toasts, share sheet) over the drawn frame,
    // after the frame grabs have read it.
    std::function<void()> renderSystemOverlay;

    void frame(float realDt);
    // Applies posted app events at once, outside a frame: how `Quitting` still reaches the
    // behaviours when no frame follows. The frame does this itself.
    void deliverAppEvents();

    // Lifecycle bookkeeping used by objects and components.
    void registerActive(Component* c);
    void unregisterActive(Component* c);
    void queueDestroy(Object* o);
    void queueDestroy(Component* c);
    void destroyNow(Object* o);
    bool building() const { return building_ > 0; }
    void beginBuild() { ++building_; }
    void endBuild() { --building_; }
    // Wakes and enables every component in an active subtree (after a scene build or a copy).
    void activateTree(Object* root);
    std::size_t activeComponentCount() const { return active_.size(); }
    const std::vector<Component*>& activeComponents() const { return active_; }

    ~Engine();

private:
    void runStarts();
    void runUpdates(bool late);
    void runDestroys();
    void compact();
    static void destroyComponents(Object& o);

    std::vector<Component*> active_;
    std::vector<std::weak_ptr<LifeToken>> destroyObjTokens_;
    std::vector<Object*> destroyObjs_;
    std::vector<Component*> destroyComps_;
    std::vector<std::weak_ptr<LifeToken>> destroyCompTokens_;
    int building_ = 0;
    bool needsCompact_ = false;
};

}  // namespace eng
