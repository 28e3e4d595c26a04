#pragma once
#include <string>

#include "engine/media/Resources.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A line or block of text in a font by resource path ("fonts/text", "fonts/display"),
// fitted to the owner's rectangle and aligned inside it. A text that does not fit at
// `fontSize` wraps at word boundaries (when `wrap` is on) and, if it still does not fit,
// shrinks down to `minScale` of its size: a caption never spills over its button or panel.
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
    float minScale = 0.5f;      // the smallest size a caption may shrink to, as a share of fontSize
    Color outline{0, 0, 0, 0};  // alpha 0: no outline

    // How the text is laid out in its box: the size used, the lines joined by new lines,
    // the block's size, and whether it fits the box at that size.
    struct Layout {
        int px = 0;
        std::string shown;
        Vec2 size;
        bool fits = true;
    };
    const Layout& layout();
    // The style its lines are rendered in at the laid-out size (it refers to `font`).
    Resources::TextStyle style(const Layout& l) const;

    Text() { raycastTarget = false; }
    void draw(Painter& p, const Affine& world) override;

private:
    Layout layout_;
    std::string laidText_, laidFont_;
    float laidSize_ = -1, laidMin_ = -1;
    Vec2 laidBox_;
    bool laidWrap_ = false;
};

}  // namespace eng
