#include "engine/ui/Text.h"

#include <cmath>

#include "engine/media/Resources.h"

namespace eng {

void Text::draw(Painter& p, const Affine& world) {
    if (text.empty()) return;
    Rect r = localRect();
    Resources::TextStyle style;
    style.font = font;
    style.px = std::max(1, int(std::lround(fontSize)));
    style.color = color;
    style.wrapWidth = wrap ? std::max(1, int(r.w)) : 0;
    style.align = align == Align::Left ? 0 : align == Align::Right ? 2 : 1;
    if (outline.a) {
        style.outline = outline;
        style.outlinePx = std::max(1, int(std::lround(fontSize / 16)));
    }
    TextureId id = Resources::text(text, style);
    if (!id) return;
    Vec2 sz = Resources::textureSize(id);
    float x = align == Align::Left ? r.x : align == Align::Right ? r.x + r.w - sz.x : r.x + (r.w - sz.x) * 0.5f;
    float y = valign == VAlign::Top ? r.y + r.h - sz.y : valign == VAlign::Bottom ? r.y : r.y + (r.h - sz.y) * 0.5f;
    // Whole design pixels keep glyphs sharp at scale 1.
    p.drawTexture(id, nullptr, {std::round(x), std::round(y), sz.x, sz.y}, world, {255, 255, 255, color.a});
}

}  // namespace eng
