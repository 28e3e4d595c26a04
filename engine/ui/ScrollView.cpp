#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace eng {
namespace {

Rect rectOf(const Object& o) { return {-o.pivot.x * o.size.x, -o.pivot.y * o.size.y, o.size.x, o.size.y}; }

// Bounding box of `r` carried through `m`.
Rect boxOf(const Rect& r, const Affine& m) {
    Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The clamping offset along one axis: content [c0, c0 + cw] against view [v0, v0 + vw].
float offsetFor(float c0, float cw, float v0, float vw) {
    float minOffset = v0 - c0;
    float maxOffset = (v0 + vw) - (c0 + cw);
    if (minOffset < -0.001f) return minOffset;
    if (maxOffset > 0.001f) return maxOffset;
    return 0;
}

// Content shorter than the view along one axis counts as the view's length, placed by its pivot.
void growToView(float& c0, float& cw, float vw, float pivot) {
    if (cw >= vw) return;
    c0 -= (vw - cw) * pivot;
    cw = vw;
}

// Where the view stands along one axis, 0 at the content's start to 1 at its end.
float normalizedAlong(float c0, float cw, float v0, float vw) {
    float hidden = cw - vw;
    if (hidden <= 0) return v0 > c0 ? 1.0f : 0.0f;
    return (v0 - c0) / hidden;
}

// The content move that puts the view at `v` (0 to 1) along one axis; false when nothing is hidden.
bool moveAlong(float c0, float cw, float v0, float vw, float v, float& move) {
    float hidden = cw - vw;
    if (hidden <= 0) return false;
    move = (v0 - c0) - std::clamp(v, 0.0f, 1.0f) * hidden;
    return true;
}

}  // namespace

bool ScrollView::bounds(Bounds& b) const {
    if (!content || !gameObject()) return false;
    b.view = rectOf(obj());
    Affine toView = obj().worldMatrix().inverse() * content->worldMatrix();
    b.content = boxOf(rectOf(*content), toView);
    // Content smaller than the view counts as the view's size, placed by its pivot.
    growToView(b.content.x, b.content.w, b.view.w, content->pivot.x);
    growToView(b.content.y, b.content.h, b.view.h, content->pivot.y);
    return true;
}

void ScrollView::moveContent(Vec2 d) {
    if (!content) return;
    // From the viewport's space into the space the content's position is in.
    Affine viewToParent = content->parent() ? content->parent()->worldMatrix().inverse() * obj().worldMatrix() : obj().worldMatrix();
    Vec2 dl{viewToParent.a * d.x + viewToParent.c * d.y, viewToParent.b * d.x + viewToParent.d * d.y};
    content->localPosition.x += dl.x;
    content->localPosition.y += dl.y;
}

Vec2 ScrollView::contentPos() const { return content ? Vec2{content->localPosition.x, content->localPosition.y} : Vec2{}; }

void ScrollView::clampContent() {
    Bounds b;
    if (!bounds(b)) return;
    Vec2 off{horizontal ? offsetFor(b.content.x, b.content.w, b.view.x, b.view.w) : 0,
             vertical ? offsetFor(b.content.y, b.content.h, b.view.y, b.view.h) : 0};
    if (off.x != 0) velocity.x = 0;
    if (off.y != 0) velocity.y = 0;
    if (off.x != 0 || off.y != 0) moveContent(off);
}

float ScrollView::horizontalNormalized() const {
    Bounds b;
    return bounds(b) ? normalizedAlong(b.content.x, b.content.w, b.view.x, b.view.w) : 0;
}

void ScrollView::setHorizontalNormalized(float v) {
    Bounds b;
    float move = 0;
    if (!bounds(b) || !moveAlong(b.content.x, b.content.w, b.view.x, b.view.w, v, move)) return;
    moveContent({move, 0});
    velocity.x = 0;
}

float ScrollView::verticalNormalized() const {
    Bounds b;
    return bounds(b) ? normalizedAlong(b.content.y, b.content.h, b.view.y, b.view.h) : 0;
}

void ScrollView::setVerticalNormalized(float v) {
    Bounds b;
    float move = 0;
    if (!bounds(b) || !moveAlong(b.content.y, b.content.h, b.view.y, b.view.h, v, move)) return;
    moveContent({0, move});
    velocity.y = 0;
}

void ScrollView::beginDrag() {
    dragging_ = true;
    velocity = {};
    prevPos_ = contentPos();
    hasPrev_ = true;
}

void ScrollView::dragBy(Vec2 designDelta) {
    if (!content || !gameObject()) return;
    // Design space → the viewport's space (overlay canvases: its world space).
    Affine inv = obj().worldMatrix().inverse();
    Vec2 d{inv.a * designDelta.x + inv.c * designDelta.y, inv.b * designDelta.x + inv.d * designDelta.y};
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    moveContent(d);
    clampContent();
}

void ScrollView::endDrag() { dragging_ = false; }

void ScrollView::lateUpdate() {
    if (!content) return;
    float dt = Engine::get().clock.realDeltaTime;
    if (dragging_) {
        // Velocity in the viewport's space, smoothed over the last frames of the drag.
        if (dt > 0 && hasPrev_) {
            Vec2 moved = contentPos() - prevPos_;
            Affine parentToView = content->parent() ? obj().worldMatrix().inverse() * content->parent()->worldMatrix() : obj().worldMatrix().inverse();
            Vec2 mv{parentToView.a * moved.x + parentToView.c * moved.y, parentToView.b * moved.x + parentToView.d * moved.y};
            Vec2 now{mv.x / dt, mv.y / dt};
            float k = std::min(1.0f, dt * 10);
            velocity = velocity + (now - velocity) * k;
        }
    } else if (dt > 0 && (velocity.x != 0 || velocity.y != 0)) {
        if (inertia) {
            float keep = std::pow(decelerationRate, dt);
            velocity = velocity * keep;
            if (std::fabs(velocity.x) < 1) velocity.x = 0;
            if (std::fabs(velocity.y) < 1) velocity.y = 0;
            moveContent({horizontal ? velocity.x * dt : 0, vertical ? velocity.y * dt : 0});
        } else {
            velocity = {};
        }
    }
    clampContent();
    prevPos_ = contentPos();
    hasPrev_ = true;
}

}  // namespace eng
