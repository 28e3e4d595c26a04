#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/core/Math.h"

namespace eng {

class Component;
class Scene;

// Maps originals to copies while a subtree is copied, so that references inside the copy
// point into the copy.
class RefMap {
public:
    // The first copy recorded for an original stands.
    void add(const void* from, void* to) { copies_.emplace(from, to); }
    template <class T>
    void operator()(T*& p) const {
        if (!p) return;
        auto it = copies_.find(static_cast<const void*>(p));
        if (it != copies_.end()) p = static_cast<T*>(it->second);
    }
    template <class T>
    void operator()(std::vector<T*>& v) const {
        for (auto& p : v) (*this)(p);
    }

private:
    // A dress-up character copies hundreds of objects and components at once.
    std::unordered_map<const void*, void*> copies_;
};

// A node of the scene tree: name, tag, active flag, transform and components.
// Positions are in design pixels with y pointing up, relative to the parent's origin.
class Object {
public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";

    // Transform. `size` is the rectangle the object's graphics fill, centred on `pivot`.
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees about z
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    Affine localMatrix() const { return Affine::trs(localPosition, localRotation, localScale); }
    Affine worldMatrix() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Vec3 worldScale() const;

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    // Tree.
    Object* parent() const { return parent_; }
    int childCount() const { return int(children_.size()); }
    Object* child(int i) const;
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object* addChild(std::string childName);
    Object* adopt(std::unique_ptr<Object> child, int index = -1);
    // Moves this object under `newParent` (nullptr: a root of its scene), keeping local values.
    void setParent(Object* newParent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(-1); }
    // A direct child by name, or a path "A/B/C" of names below this object (inactive included).
    Object* findChild(std::string_view path) const;
    std::string path() const;  // names from the root, joined by '/'

    // Components.
    template <class T, class... Args>
    T* add(Args&&... args) {
        return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = get<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->getAllInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* addComponent(std::unique_ptr<Component> c);

    // Destruction happens at the end of the frame.
    void destroy();
    bool destroyPending() const { return destroyPending_; }

    // Kept when the scene changes (roots only; a child is moved to the root first).
    void dontDestroyOnLoad();
    bool persistent() const { return persistent_; }

    Scene* scene() const { return scene_; }
    const std::shared_ptr<LifeToken>& life() const { return life_; }

    // Sends a named operation to every behaviour on this object that has it.
    void sendMessage(std::string_view op);

    // Finds an active object by name, or by path "A/B/C" from a root.
    static Object* find(std::string_view nameOrPath);
    static Object* findWithTag(std::string_view tag);
    static std::vector<Object*> findAllWithTag(std::string_view tag);
    // Any object, active or not, by name (first in tree order).
    static Object* findAny(std::string_view name);
    template <class T>
    static T* findObjectOfType(bool includeInactive = false);
    // Copies `original` with all its children and components under `parent`
    // (nullptr: a root of the active scene). References inside the subtree point at the copy.
    static Object* instantiate(const Object& original, Object* parent = nullptr);
    // Creates an empty object under `parent` (nullptr: a root of the active scene).
    static Object* create(std::string name, Object* parent = nullptr);

    // Engine internals.
    void propagateActive(bool nowActive);
    void setScene(Scene* s);
    std::unique_ptr<Object> detach();
    std::vector<std::unique_ptr<Component>>& mutableComponents() { return components_; }

private:
    friend class Scene;
    std::unique_ptr<Object> cloneTree(RefMap& map) const;

    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

}  // namespace eng
