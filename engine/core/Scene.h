#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// The objects of one screen. Exactly one scene is active; persistent objects live beside it.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    Object* createRoot(std::string name);
    Object* adoptRoot(std::unique_ptr<Object> o);
    std::unique_ptr<Object> releaseRoot(Object* o);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    int rootIndex(const Object* o) const;
    void moveRoot(const Object* o, int index);

private:
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<Object>> roots_;
};

// Calls f(object) for every object of the persistent set and the active scene, in tree order.
// f returns false to stop; the walk skips inactive subtrees unless includeInactive.
void walkObjects(const std::function<bool(Object&)>& f, bool includeInactive);

template <class T>
T* Object::findObjectOfType(bool includeInactive) {
    T* found = nullptr;
    walkObjects(
        [&](Object& o) {
            if (auto* t = o.get<T>()) {
                found = t;
                return false;
            }
            return true;
        },
        includeInactive);
    return found;
}

}  // namespace eng
