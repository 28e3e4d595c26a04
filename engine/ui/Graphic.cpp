/*
 * Places the owner's rectangle so that its pivot is local (0, 0).
 */
#include "engine/ui/Graphic.h"

namespace eng {

Rect Graphic::localRect() const {
    const Object& o = obj();
    return {-o.pivot.x * o.size.x, -o.pivot.y * o.size.y, o.size.x, o.size.y};
}

}  // namespace eng
