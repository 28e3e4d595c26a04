#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AppState.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Ops.h"

namespace eng {

class Routine;
using RoutineId = std::uint64_t;

// Something attached to an object. Lifecycle calls, in order: awake (once, when the object is
// first active), enable, start (once, before the first update), update / late update every
// frame while enabled on an active object, disable, destroy.
class Component {
public:
    Component() = default;
    // A copy carries the settings, never the owner or the lifecycle state.
    Component(const Component& o) : enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object* gameObject() const { return object_; }
    Object& obj() const { return *object_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return enabledState_; }

    virtual std::unique_ptr<Component> clone() const = 0;
    // Points references at the copy after a subtree copy.
    virtual void remapRefs(const RefMap&) {}
    // The class name used by the operation registry; empty for engine components.
    virtual const char* typeName() const { return ""; }

    // Destroys this component at the end of the frame.
    void destroy();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // The window or app changed: focus, minimised, background, quitting (see AppState; the
    // state itself is Engine::get().app). Only enabled components on active objects hear it.
    virtual void onAppEvent(AppEvent) {}
    // The owning object left the active tree (routines stop here).
    virtual void onDeactivated() {}
    // Destruction: routines, delayed calls and the like owned by this component end.
    virtual void releaseOwnedWork() {}

private:
    friend class Object;
    friend class Engine;
    void doAwake();
    void doEnable();
    void doDisable();
    void doDestroy();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    int activeSlot_ = -1;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();

public:
    const std::shared_ptr<LifeToken>& life() const { return life_; }
    bool destroyPending() const { return destroyPending_; }
};

// Copies a component through its copy constructor.
template <class T, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// A game behaviour: a component with a class name in the operation registry, resumable
// routines and delayed calls by operation name.
class Behaviour : public Component {
public:
    // Starts a routine owned by this behaviour; it runs at once up to its first wait.
    RoutineId startRoutine(Routine r);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    // Calls the registered operation `op` after `delay` seconds; scheduling a name again
    // replaces the earlier call.
    void invoke(std::string op, float delay, ClockKind clock = ClockKind::Game);
    void invokeRepeating(std::string op, float delay, float every, ClockKind clock = ClockKind::Game);
    void cancelInvoke(std::string_view op = {});
    bool isInvoking(std::string_view op = {}) const;
    // Calls a registered operation of this behaviour's class by name. False if it has none.
    bool call(std::string_view op);

protected:
    void onDeactivated() override;
    void releaseOwnedWork() override;
};

}  // namespace eng

// Declares the registry name and copying of a behaviour class.
#define FS_BEHAVIOUR(T)                                                                            \
public:                                                                                            \
    static constexpr const char* kTypeName = #T;                                                   \
    const char* typeName() const override { return kTypeName; }                                    \
    std::unique_ptr<::eng::Component> clone() const override { return std::make_unique<T>(*this); } \
                                                                                                   \
private:
