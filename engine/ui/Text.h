#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

// A line or block of text in a font by resource path ("fonts/text", "fonts/display"),
// wrapped to the owner's width and aligned inside its rectangle.
class Text : public Cloneable<Text, Graphic> {
public:
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };
    std::string text;
    std::string font = "fonts/text";
    float fontSize = 40;  // design pixels
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    Color outline{0, 0, 0, 0};  // alpha 0: no outline

    Text() { raycastTarget = false; }
    void draw(Painter& p, const Affine& world) override;
};

}  // namespace eng
