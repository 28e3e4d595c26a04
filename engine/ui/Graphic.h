#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Painter.h"

namespace eng {

// Anything drawn. Graphics draw in tree order inside their canvas (later siblings on top);
// the top-most raycast target under a pointer receives it.
class Graphic : public Component {
public:
    Color color{255, 255, 255, 255};
    bool raycastTarget = true;

    // The local rectangle of the owner: its size around its pivot.
    Rect localRect() const;
    virtual void draw(Painter& p, const Affine& world) = 0;
};

}  // namespace eng
