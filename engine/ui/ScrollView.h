#pragma once
#include "engine/core/Component.h"

namespace eng {

// Drags `content` inside the owner's rectangle (the viewport), clipping what lies outside.
// normalized position: 0 = left/bottom end, 1 = right/top end.
class ScrollView : public Cloneable<ScrollView> {
public:
    Object* content = nullptr;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vec2 velocity{};

    float horizontalNormalized() const;
    void setHorizontalNormalized(float v);
    float verticalNormalized() const;
    void setVerticalNormalized(float v);
    void remapRefs(const RefMap& m) override { m(content); }

    // A drag handed over by the event system: design-space deltas, inertia after the end.
    void beginDrag();
    void dragBy(Vec2 designDelta);
    void endDrag();
    bool dragging() const { return dragging_; }
    // Moves the content back inside the viewport along the scrolling axes.
    void clampContent();

    ScrollView() = default;
    ScrollView(const ScrollView& o)
        : Cloneable(o), content(o.content), horizontal(o.horizontal), vertical(o.vertical), inertia(o.inertia),
          decelerationRate(o.decelerationRate) {}

protected:
    void lateUpdate() override;

private:
    struct Bounds {
        Rect view, content;  // in the viewport's local space; content grown to the view when smaller
    };
    bool bounds(Bounds& b) const;
    // Moves the content by `d` given in the viewport's local space.
    void moveContent(Vec2 d);
    Vec2 contentPos() const;
    bool dragging_ = false;
    Vec2 prevPos_{};
    bool hasPrev_ = false;
};

}  // namespace eng
