/*
 * Draws the scene in two steps: collect() walks the object trees to list drawing groups and find
 * the main camera, then, once sorted, drawTree() paints each group and records raycast targets in
 * hits_. raycast() reads that list backwards to find the top-most target. draw() starts a frame
 * and resets the shared state; drawSystemOverlay() must follow it, because it adds to the same
 * hits and uses the main camera found there.
 */
#include "engine/ui/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace eng {
namespace {

// The local matrix without trigonometry for the usual unrotated object.
Affine localOf(const Object& o) {
    if (o.localRotation == 0) return {o.localScale.x, 0, 0, o.localScale.y, o.localPosition.x, o.localPosition.y};
    return o.localMatrix();
}

template <class T>
T* enabledComponent(const Object& o) {
    for (auto& c : o.components())
        if (c->enabled())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

const std::string kMainCameraTag = "MainCamera";

}  // namespace

Affine Renderer::cameraView(const Camera* cam) {
    if (!cam || !cam->gameObject()) return {};
    Vec3 p = cam->obj().worldPosition();
    // With orthographicSize 270, k is 2: a camera at (100, 50) maps that point to the centre and
    // (110, 50) to (20, 0). The camera's rotation plays no part.
    float k = cam->orthographicSize > 0 ? 540.0f / cam->orthographicSize : 1.0f;
    return {k, 0, 0, k, -k * p.x, -k * p.y};
}

void Renderer::collect(Object& o, Object* rootCanvas, bool underCanvas) {
    if (!o.activeSelf()) return;
    Canvas* canvas = nullptr;
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (!canvas)
            if (auto* cv = dynamic_cast<Canvas*>(c.get())) canvas = cv;
        if (!mainCamera_ && o.tag == kMainCameraTag)
            if (auto* cam = dynamic_cast<Camera*>(c.get())) mainCamera_ = cam;
    }
    // Skips the whole subtree, nested canvases included, in the pass it doesn't belong to; the
    // flag is read on the outermost canvas only.
    if (canvas && !rootCanvas && canvas->systemOverlay != systemPass_) return;
    if (canvas) {
        // A nested canvas draws as its root canvas does (overlay or through its camera).
        Canvas* root = rootCanvas ? rootCanvas->get<Canvas>() : canvas;
        if (!root) root = canvas;
        groups_.push_back({&o, canvas->sortingOrder, root->mode == Canvas::Mode::Overlay, root->worldCamera});
        if (!rootCanvas) rootCanvas = &o;
        underCanvas = true;
    } else if (!underCanvas && !o.parent()) {
        // The system pass stops at a root without a canvas, so a system overlay has to sit on the
        // persistent root itself.
        if (systemPass_) return;
        groups_.push_back({&o, 0, false, nullptr});
    }
    for (auto& ch : o.children()) collect(*ch, rootCanvas, true);
}

void Renderer::draw() {
    groups_.clear();
    hits_.clear();
    // Last frame's records become the ones addHit() compares with. The swap has to come before the
    // clear, or each target would count as new in each frame.
    shownBefore_.swap(shownNow_);
    shownNow_.clear();
    clips_.clear();
    mainCamera_ = nullptr;
    stats_ = {};
    systemPass_ = false;

    auto& sm = Engine::get().scenes;
    for (auto& r : sm.persistent()) collect(*r, nullptr, false);
    for (auto& r : sm.active().roots()) collect(*r, nullptr, false);
    sortGroups();

    painter_->beginFrame(mainCamera_ ? mainCamera_->background : Color{0, 0, 0, 255});
    drawGroups();
    painter_->endFrame();
}

void Renderer::drawSystemOverlay() {
    groups_.clear();
    clips_.clear();
    systemPass_ = true;
    for (auto& r : Engine::get().scenes.persistent()) collect(*r, nullptr, false);
    systemPass_ = false;
    if (groups_.empty()) return;
    sortGroups();
    drawGroups();
    painter_->endFrame();
}

void Renderer::sortGroups() {
    // Stable by sorting order; few groups, so an insertion sort (no allocation).
    for (std::size_t i = 1; i < groups_.size(); ++i) {
        Group g = groups_[i];
        std::size_t j = i;
        // Strictly greater keeps equal orders as collected: at the same order, persistent roots
        // lie below the active scene's.
        while (j > 0 && groups_[j - 1].order > g.order) {
            groups_[j] = groups_[j - 1];
            --j;
        }
        groups_[j] = g;
    }
}

void Renderer::drawGroups() {
    const Affine mainView = cameraView(mainCamera_);
    for (const Group& g : groups_) {
        Affine view = g.overlay ? Affine{} : g.camera ? cameraView(g.camera) : mainView;
        // A nested canvas is drawn from here, not from its parent's walk, so it needs its parents'
        // transform. The clip of a scroll view around it doesn't apply to it.
        Affine parent = g.root->parent() ? view * g.root->parent()->worldMatrix() : view;
        ++stats_.groups;
        drawTree(*g.root, parent, true);
    }
}

void Renderer::drawObject(Object& o, const Affine& world) {
    if (o.localScale.x == 0 || o.localScale.y == 0) return;
    // drawTree() multiplies by the local matrix again, so its inverse is put in first and the
    // product is `world`. A zero scale has no inverse, hence the test above.
    drawTree(o, world * localOf(o).inverse(), true);
}

void Renderer::drawTree(Object& o, const Affine& parentWorld, bool groupRoot) {
    if (!o.activeSelf()) return;
    // Nothing of a flattened object or its children can show.
    if (o.localScale.x == 0 || o.localScale.y == 0) return;
    ++stats_.objects;

    bool clips = false;  // a scroll view or a clip: the children show only inside its rectangle
    Button* pressed = nullptr;
    bool hasGraphic = false;
    for (auto& c : o.components()) {
        Component* comp = c.get();
        if (!comp->enabled()) continue;
        if (dynamic_cast<Graphic*>(comp)) {
            hasGraphic = true;
            continue;
        }
        if (!groupRoot && dynamic_cast<Canvas*>(comp)) return;  // its own group
        if (auto* b = dynamic_cast<Button*>(comp)) {
            if (b->pressed()) pressed = b;
        } else if (dynamic_cast<ScrollView*>(comp) || dynamic_cast<ClipRect*>(comp)) {
            clips = true;
        }
    }

    Affine world = parentWorld * localOf(o);
    if (pressed) {
        float s = pressed->pressedScale;
        // Multiplied on the right, so the object scales about its pivot, and its children and hit
        // rectangles scale with it.
        world = world * Affine{s, 0, 0, s, 0, 0};
    }

    if (hasGraphic) {
        for (auto& c : o.components()) {
            if (!c->enabled()) continue;
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g) continue;
            // Added before the alpha test: a fully transparent graphic still takes presses.
            if (g->raycastTarget) addHit(*g, o, world);
            if (g->color.a == 0) continue;
            g->draw(*painter_, world);
            ++stats_.graphics;
        }
    }

    if (clips) {
        Rect box = boundsOf({-o.pivot.x * o.size.x, -o.pivot.y * o.size.y, o.size.x, o.size.y}, world);
        // The object's own graphics are already drawn, so its own box doesn't cut them. clips_
        // holds the intersection of the nested boxes, because addHit() copies just the top entry.
        if (!clips_.empty()) box = intersect(box, clips_.back());
        clips_.push_back(box);
        painter_->pushClip(box);
    }
    for (auto& ch : o.children()) drawTree(*ch, world, false);
    if (clips) {
        painter_->popClip();
        clips_.pop_back();
    }
}

void Renderer::addHit(Graphic& g, Object& o, const Affine& world) {
    HitTarget& h = hits_.emplace_back();
    h.graphic = &g;
    h.object = &o;
    h.life = g.life();  // the component goes with its object too
    h.toLocal = world.inverse();
    h.rect = g.localRect();
    if (!clips_.empty()) {
        h.clip = clips_.back();
        h.clipped = true;
    }
    // Drawn in the frame before too (the same graphic, not another at its address): shown since
    // then; else it appears now.
    const Clock& clock = Engine::get().clock;
    auto [it, added] = shownNow_.try_emplace(&g);
    if (added) {
        // A new graphic can get the address of a deleted one, so the life tokens are compared too:
        // if neither orders before the other, they share an owner, even when expired. A target
        // drawn in frames 10, 11 and 13 counts as shown since 13.
        auto before = shownBefore_.find(&g);
        if (before != shownBefore_.end() && !before->second.life.owner_before(h.life) &&
            !h.life.owner_before(before->second.life))
            it->second = before->second;
        else
            it->second = {h.life, clock.frameCount, clock.realTime};
    }
    h.shownFrame = it->second.frame;
    h.shownAt = it->second.at;
}

// The result points into hits_, so it lasts only until that list next changes.
const HitTarget* Renderer::raycast(Vec2 p) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        // Must come first: object and graphic are raw pointers, which may dangle once the token is
        // dead.
        auto life = it->life.lock();
        if (!life || !life->alive) continue;
        if (it->clipped && !it->clip.contains(p)) continue;
        if (!it->rect.contains(it->toLocal.apply(p))) continue;
        // Gone or switched off since it was drawn.
        if (!it->object->activeInHierarchy() || !it->graphic->enabled() || !it->graphic->raycastTarget) continue;
        return &*it;
    }
    return nullptr;
}

}  // namespace eng
