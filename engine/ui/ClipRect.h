#pragma once
#include "engine/core/Component.h"

namespace eng {

// Its children draw, and take taps, only inside the object's rectangle (as a scroll view's
// content does): a row that slides in from outside a panel shows only once it is inside it.
class ClipRect : public Cloneable<ClipRect> {};

}  // namespace eng
