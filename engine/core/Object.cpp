/*
 * The object tree: transforms, activity, parenting, lookup, copying and removal. A parent owns its
 * children and components, while the links back up are plain pointers that each move must rewrite.
 * Moves take the owning pointer out with detach and hand it to adopt or to a scene. Components are
 * woken only when their tree is in the world and the engine is not building; a build wakes them
 * afterwards through activateTree.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ops.h"
#include "engine/core/Scene.h"

namespace eng {

Object::Object(std::string n) : name(std::move(n)) {}

Object::~Object() {
    // Holders of the token can outlive the object, and this is how they learn it is gone.
    life_->alive = false;
    // Children and components go with their owner; their life tokens fall with them.
}

Affine Object::worldMatrix() const {
    Affine m = localMatrix();
    // Each ancestor multiplies from the left, so the nearest parent applies first. Nothing is
    // cached; the cost grows with depth.
    for (Object* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Vec3 Object::worldPosition() const {
    if (!parent_) return localPosition;
    Vec2 p = parent_->worldMatrix().apply({localPosition.x, localPosition.y});
    // z passes through as it is; the parents' z is not added.
    return {p.x, p.y, localPosition.z};
}

void Object::setWorldPosition(Vec3 p) {
    if (!parent_) {
        localPosition = p;
        return;
    }
    // Under a parent scaled to zero the inverse is the identity, so the world numbers are stored
    // as local ones.
    Vec2 l = parent_->worldMatrix().inverse().apply({p.x, p.y});
    localPosition = {l.x, l.y, p.z};
}

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1) and turned 90
// degrees, a child of scale 1 still reports (2, 1). Signs are kept.
Vec3 Object::worldScale() const {
    Vec3 s = localScale;
    for (Object* p = parent_; p; p = p->parent_) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

// Asks the topmost object, because adopt clears the persistent flag on everything it puts below a
// parent.
static bool inWorld(const Object* o) {
    while (o->parent()) o = o->parent();
    return o->scene() != nullptr || o->persistent();
}

void Object::setActive(bool on) {
    if (activeSelf_ == on) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    bool now = activeInHierarchy();
    // Under an inactive ancestor the flag changes but the effective state does not, so no
    // callbacks run; the ancestor's own activation reads the flag later.
    if (was != now && inWorld(this) && !Engine::get().building()) propagateActive(now);
}

void Object::propagateActive(bool nowActive) {
    // Parents first; a snapshot keeps tree edits made by the callbacks from upsetting the walk.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    // A callback may delete this object. The copied token can still be read then, when the members
    // cannot.
    auto token = life_;
    if (nowActive) {
        // All components are woken before the first is enabled, so doEnable runs with its
        // neighbours already awake.
        for (auto* c : comps) c->doAwake();
        for (auto* c : comps)
            if (c->enabled_ && !c->destroyed_) c->doEnable();
    } else {
        for (auto* c : comps) {
            c->doDisable();
            c->onDeactivated();
        }
    }
    if (!token->alive) return;
    std::vector<Object*> kids;
    for (auto& ch : children_) kids.push_back(ch.get());
    for (auto* ch : kids) {
        // Only the address is compared until the child is found again, since a callback may have
        // moved or deleted it. Children switched off themselves are skipped: their subtree was
        // inactive before and stays so.
        bool stillHere = std::any_of(children_.begin(), children_.end(), [&](auto& c) { return c.get() == ch; });
        if (stillHere && ch->activeSelf_) ch->propagateActive(nowActive);
    }
}

Object* Object::child(int i) const {
    if (i < 0 || i >= int(children_.size())) return nullptr;
    return children_[std::size_t(i)].get();
}

Object* Object::addChild(std::string childName) { return adopt(std::make_unique<Object>(std::move(childName))); }

// The scene pointer is stored in every descendant, so a move rewrites the whole subtree.
void Object::setScene(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->setScene(s);
}

// Takes ownership and appends when the index is negative or past the end. The scene is set before
// activateTree, so waking components already see their new place.
Object* Object::adopt(std::unique_ptr<Object> child, int index) {
    Object* c = child.get();
    c->parent_ = this;
    c->setScene(scene_);
    c->persistent_ = false;
    if (index < 0 || index > int(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    if (inWorld(this) && !Engine::get().building() && c->activeInHierarchy()) Engine::get().activateTree(c);
    return c;
}

// Hands the object's ownership to the caller, taking it from the parent, the persistent list or
// the scene. Null means no owner gave it up, and the callers then leave things as they are.
std::unique_ptr<Object> Object::detach() {
    if (parent_) {
        auto& sib = parent_->children_;
        for (auto it = sib.begin(); it != sib.end(); ++it)
            if (it->get() == this) {
                // Moved out before the erase, which would otherwise delete this object.
                auto self = std::move(*it);
                sib.erase(it);
                parent_ = nullptr;
                return self;
            }
        return nullptr;
    }
    if (persistent_) {
        auto& roots = Engine::get().scenes.persistent();
        for (auto it = roots.begin(); it != roots.end(); ++it)
            if (it->get() == this) {
                auto self = std::move(*it);
                roots.erase(it);
                persistent_ = false;
                return self;
            }
        return nullptr;
    }
    if (scene_) return scene_->releaseRoot(this);
    return nullptr;
}

void Object::setParent(Object* newParent) {
    // The same parent is a no-op that keeps the sibling position. Null is let through even for a
    // root, which is how a persistent root returns to a scene.
    if (newParent == parent_ && newParent) return;
    bool wasActive = activeInHierarchy() && inWorld(this);
    // Chosen before detaching. A persistent root has no scene, so it falls back to the active one.
    Scene* sc = scene_ ? scene_ : &Engine::get().scenes.active();
    auto self = detach();
    if (!self) return;
    // Re-attaching must not wake anything twice: activity is compared afterwards.
    Engine::get().beginBuild();
    if (newParent)
        newParent->adopt(std::move(self));
    else
        sc->adoptRoot(std::move(self));
    Engine::get().endBuild();
    bool nowActive = activeInHierarchy() && inWorld(this);
    // Callbacks run only on a real change: moving from an active parent to an inactive one
    // disables the subtree, while moving between two active ones calls nothing.
    if (wasActive != nowActive) {
        if (nowActive)
            Engine::get().activateTree(this);
        else
            propagateActive(false);
    }
}

int Object::siblingIndex() const {
    if (parent_) {
        for (int i = 0; i < int(parent_->children_.size()); ++i)
            if (parent_->children_[std::size_t(i)].get() == this) return i;
        return -1;
    }
    // A persistent root has neither parent nor scene and gets -1.
    return scene_ ? scene_->rootIndex(this) : -1;
}

void Object::setSiblingIndex(int index) {
    if (!parent_) {
        if (scene_) scene_->moveRoot(this, index);
        return;
    }
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
    if (it == sib.end()) return;
    auto self = std::move(*it);
    sib.erase(it);
    // The index counts the list without this object: moving A to 1 in A, B, C gives B, A, C.
    // Values out of range mean the end.
    if (index < 0 || index > int(sib.size())) index = int(sib.size());
    sib.insert(sib.begin() + index, std::move(self));
}

// Follows names separated by slashes, inactive children included. Each step takes the first match
// and never backs up: with two children named `a`, `a/b` searches only the first. An empty path
// gives this object itself.
Object* Object::findChild(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

std::string Object::path() const {
    std::string p = name;
    for (Object* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

Component* Object::addComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    if (inWorld(this) && !Engine::get().building() && activeInHierarchy()) {
        raw->doAwake();
        // Read after doAwake, so a component that clears its flag while waking is not enabled.
        if (raw->enabled_) raw->doEnable();
    }
    return raw;
}

void Object::destroy() {
    if (destroyPending_) return;
    // Repeated calls queue the object once; it stays in the tree until the engine works through
    // its queue.
    destroyPending_ = true;
    Engine::get().queueDestroy(this);
}

void Object::dontDestroyOnLoad() {
    if (persistent_) return;
    // Only roots can persist, so a child first becomes a root of its scene.
    if (parent_) setParent(nullptr);
    if (!scene_) return;
    auto self = scene_->releaseRoot(this);
    if (!self) return;
    setScene(nullptr);
    persistent_ = true;
    Engine::get().scenes.persistent().push_back(std::move(self));
}

void Object::sendMessage(std::string_view op) {
    // Collected first, because an operation may add components and upset a walk over the list.
    std::vector<Behaviour*> bs;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) bs.push_back(b);
    for (auto* b : bs) OpRegistry::invoke(*b, op);
}

Object* Object::find(std::string_view nameOrPath) {
    Object* found = nullptr;
    auto slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    walkObjects(
        [&](Object& o) {
            if (o.name != first) return true;
            Object* hit = rest.empty() ? &o : o.findChild(rest);
            // findChild also returns inactive objects, so the hit is checked here; if it is
            // inactive, the walk goes on to the next object with the first name.
            if (hit && hit->activeInHierarchy()) {
                found = hit;
                return false;
            }
            return true;
        },
        false);
    return found;
}

namespace {
// The first object in tree order that `match` accepts.
Object* firstWhere(const std::function<bool(const Object&)>& match, bool includeInactive) {
    Object* found = nullptr;
    walkObjects(
        [&](Object& o) {
            if (!match(o)) return true;
            found = &o;
            return false;
        },
        includeInactive);
    return found;
}
}  // namespace

Object* Object::findAny(std::string_view n) {
    return firstWhere([n](const Object& o) { return o.name == n; }, true);
}

Object* Object::findWithTag(std::string_view t) {
    return firstWhere([t](const Object& o) { return o.tag == t; }, false);
}

std::vector<Object*> Object::findAllWithTag(std::string_view t) {
    std::vector<Object*> out;
    walkObjects(
        [&](Object& o) {
            if (o.tag == t) out.push_back(&o);
            return true;
        },
        false);
    return out;
}

// Copies the subtree without scene, parent or callbacks, and records each original with its copy
// in `map`. References inside the copied components are left for remapTree.
std::unique_ptr<Object> Object::cloneTree(RefMap& map) const {
    auto copy = std::make_unique<Object>(name);
    copy->tag = tag;
    copy->localPosition = localPosition;
    copy->localScale = localScale;
    copy->localRotation = localRotation;
    copy->size = size;
    copy->pivot = pivot;
    // Set directly, since setActive could run callbacks.
    copy->activeSelf_ = activeSelf_;
    map.add(this, copy.get());
    for (auto& c : components_) {
        auto cc = c->clone();
        cc->object_ = copy.get();
        map.add(c.get(), cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (auto& ch : children_) {
        auto cch = ch->cloneTree(map);
        cch->parent_ = copy.get();
        copy->children_.push_back(std::move(cch));
    }
    return copy;
}

// A second pass over the finished copy, because a component may refer to an object that is cloned
// after it.
static void remapTree(Object& o, const RefMap& map) {
    for (auto& c : o.mutableComponents()) c->remapRefs(map);
    for (auto& ch : o.children()) remapTree(*ch, map);
}

Object* Object::instantiate(const Object& original, Object* parent) {
    RefMap map;
    auto copy = original.cloneTree(map);
    copy->name = original.name + "(Clone)";
    // Must come before adoption, which may wake the copy: its components would otherwise start
    // with references not yet remapped.
    remapTree(*copy, map);
    if (parent) return parent->adopt(std::move(copy));
    return Engine::get().scenes.active().adoptRoot(std::move(copy));
}

Object* Object::create(std::string n, Object* parent) {
    if (parent) return parent->addChild(std::move(n));
    return Engine::get().scenes.active().createRoot(std::move(n));
}

}  // namespace eng
