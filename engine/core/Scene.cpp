/*
 * Owns the root objects of a scene and walks object trees. createRoot and adoptRoot keep ownership
 * and hand back a plain pointer, releaseRoot gives ownership up, and walkObjects visits the
 * persistent objects first, then the active scene, until the callback returns false.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

Scene::~Scene() = default;

Object* Scene::createRoot(std::string n) { return adoptRoot(std::make_unique<Object>(std::move(n))); }

Object* Scene::adoptRoot(std::unique_ptr<Object> o) {
    Object* raw = o.get();
    raw->parent_ = nullptr;
    raw->persistent_ = false;
    raw->setScene(this);
    roots_.push_back(std::move(o));
    // During a build, activation is left to SceneManager::open, which activates the roots after
    // endBuild; at other times an adopted active tree is activated at once.
    if (!Engine::get().building() && raw->activeInHierarchy()) Engine::get().activateTree(raw);
    return raw;
}

std::unique_ptr<Object> Scene::releaseRoot(Object* o) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == o) {
            auto self = std::move(*it);
            roots_.erase(it);
            return self;
        }
    return nullptr;
}

int Scene::rootIndex(const Object* o) const {
    for (int i = 0; i < int(roots_.size()); ++i)
        if (roots_[std::size_t(i)].get() == o) return i;
    return -1;
}

void Scene::moveRoot(const Object* o, int index) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == o; });
    if (it == roots_.end()) return;
    auto self = std::move(*it);
    roots_.erase(it);
    // The index counts with the object already taken out: moving A to 1 in A, B, C gives B, A, C.
    // A negative or too large index means the end.
    if (index < 0 || index > int(roots_.size())) index = int(roots_.size());
    roots_.insert(roots_.begin() + index, std::move(self));
}

static bool walk(Object& o, const std::function<bool(Object&)>& f, bool includeInactive) {
    // True means go on, so a skipped inactive subtree does not stop the walk over its siblings.
    if (!includeInactive && !o.activeSelf()) return true;
    if (!f(o)) return false;
    for (std::size_t i = 0; i < o.children().size(); ++i)
        if (!walk(*o.children()[i], f, includeInactive)) return false;
    return true;
}

void walkObjects(const std::function<bool(Object&)>& f, bool includeInactive) {
    auto& sm = Engine::get().scenes;
    for (std::size_t i = 0; i < sm.persistent().size(); ++i)
        if (!walk(*sm.persistent()[i], f, includeInactive)) return;
    auto& roots = sm.active().roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (!walk(*roots[i], f, includeInactive)) return;
}

}  // namespace eng
