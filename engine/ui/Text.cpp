/*
 * Fits a caption into its rectangle and draws it as one texture. Layout tries pixel sizes from the
 * full one downwards, measuring each first as unwrapped lines and then, if too wide and wrapping
 * is on, broken at blanks; the result stays in layout_ for later calls. Drawing has Resources
 * render those finished lines and aligns the texture by its actual size.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/Resources.h"

namespace eng {

namespace {

// The loop runs one step past the end so that the last piece is pushed too: an empty string gives
// one empty piece, and a trailing separator adds an empty one, which keeps blank lines in the
// count.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// Grows with the text size but never drops below 1: px 40 gives 2.5, rounded to 3, and px 20 gives
// 1.
int outlinePxFor(int px, bool outlined) { return outlined ? std::max(1, int(std::lround(px / 16.0))) : 0; }

// Greedy wrapping at blanks: a word never breaks. Returns the widest line; `lines` gets the text.
float wrapWords(const std::string& text, const std::string& font, int px, float width, bool wrap,
                std::string& lines, int& lineCount) {
    float widest = 0;
    lines.clear();
    lineCount = 0;
    for (const std::string& para : split(text, '\n')) {
        std::string line;
        auto flush = [&] {
            widest = std::max(widest, Resources::measureLine(line, font, px).x);
            if (lineCount++) lines += '\n';
            lines += line;
            line.clear();
        };
        if (!wrap) {
            line = para;
            flush();
            continue;
        }
        for (const std::string& word : split(para, ' ')) {
            if (word.empty()) continue;
            std::string candidate = line.empty() ? word : line + ' ' + word;
            // The first word of a line is taken even when it alone is too wide, so the returned
            // width can exceed `width`; the layout then tries a smaller size.
            if (!line.empty() && Resources::measureLine(candidate, font, px).x > width)
                flush(), line = word;
            else
                line = std::move(candidate);
        }
        flush();
    }
    return widest;
}

}  // namespace

const Text::Layout& Text::layout() {
    Rect r = localRect();
    Vec2 box{r.w, r.h};
    if (text == laidText_ && font == laidFont_ && fontSize == laidSize_ && minScale == laidMin_ && box.x == laidBox_.x &&
        box.y == laidBox_.y && wrap == laidWrap_)
        return layout_;
    laidText_ = text, laidFont_ = font, laidSize_ = fontSize, laidMin_ = minScale, laidBox_ = box, laidWrap_ = wrap;

    int full = std::max(1, int(std::lround(fontSize)));
    int smallest = std::clamp(int(std::lround(fontSize * minScale)), 1, full);
    bool outlined = outline.a != 0;
    // Truncation makes each step smaller and the max stops it at `smallest`, so the loop ends:
    // fontSize 40 with minScale 0.5 tries 40, 36, 33, 30, 27, 24, 22 and 20.
    for (int px = full;; px = std::max(smallest, int(px * 0.92f))) {
        int pad = 2 * outlinePxFor(px, outlined);
        Layout l;
        l.px = px;
        int count = 0;
        // One line first: a short caption wraps only when it has to.
        float w = wrapWords(text, font, px, box.x - pad, false, l.shown, count);
        float skip = Resources::measureLine("", font, px).y;
        if (wrap && w + pad > box.x) w = wrapWords(text, font, px, box.x - pad, true, l.shown, count);
        l.size = {w + pad, skip * float(count) + pad};
        l.fits = l.size.x <= box.x + 0.5f && l.size.y <= box.y + 0.5f;
        // The smallest size is accepted even when it overflows the box, with `fits` left false.
        if (l.fits || px == smallest) {
            layout_ = std::move(l);
            return layout_;
        }
    }
}

Resources::TextStyle Text::style(const Layout& l) const {
    Resources::TextStyle style;
    style.font = font;
    style.px = l.px;
    style.color = color;
    style.wrapWidth = 0;  // the layout has already broken the lines at word boundaries
    style.align = align == Align::Left ? 0 : align == Align::Right ? 2 : 1;
    if (outline.a) {
        style.outline = outline;
        style.outlinePx = outlinePxFor(l.px, true);
    }
    return style;
}

void Text::draw(Painter& p, const Affine& world) {
    if (text.empty()) return;
    Rect r = localRect();
    const Layout& l = layout();
    TextureId id = Resources::text(l.shown, style(l));
    if (!id) return;
    Vec2 sz = Resources::textureSize(id);
    float x = align == Align::Left ? r.x : align == Align::Right ? r.x + r.w - sz.x : r.x + (r.w - sz.x) * 0.5f;
    float y = valign == VAlign::Top ? r.y + r.h - sz.y : valign == VAlign::Bottom ? r.y : r.y + (r.h - sz.y) * 0.5f;
    // Whole design pixels keep glyphs sharp at scale 1.
    p.drawTexture(id, nullptr, {std::round(x), std::round(y), sz.x, sz.y}, world, {255, 255, 255, color.a});
}

}  // namespace eng
