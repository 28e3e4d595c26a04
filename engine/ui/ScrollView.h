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
};

}  // namespace eng
