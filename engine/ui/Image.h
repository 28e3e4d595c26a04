#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

// A picture by resource path ("bag/bg3"), drawn into the owner's rectangle. An empty or
// missing picture draws nothing (a missing one is logged once). A made picture still being
// made ("PATH~KEY", Resources) leaves the picture drawn before it on screen until it is ready.
class Image : public Cloneable<Image, Graphic> {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    std::string sprite;
    float fillAmount = 1.0f;  // 0..1, of the picture, from the fill origin
    FillMethod fillMethod = FillMethod::Horizontal;
    bool filled = false;         // false: fillAmount is ignored
    bool preserveAspect = false;
    bool nativeSize = false;     // draw at the picture's own size instead of the owner's rectangle
    bool solidColor = false;     // with no picture, fill the rectangle with `color` (dim layers)

    void setFill(float f);
    void draw(Painter& p, const Affine& world) override;

private:
    std::string drawn_;  // the last picture drawn
};

}  // namespace eng
