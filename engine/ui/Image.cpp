/*
 * Draws a picture, or a plain colour, for its owner, with an optional linear or radial fill.
 * draw() picks the texture, places the whole canvas in local space and works out which part of it
 * the stored PNG covers. Fills are cut in canvas coordinates and then mapped to local positions
 * and texture coordinates, so a trimmed picture fills as the untrimmed one would. A linear fill
 * ends as one rectangle, a radial one as triangles.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/media/Resources.h"

namespace eng {
namespace {

// Positions below are in the picture's canvas, normalised: (0, 0) bottom-left, (1, 1) top-right.
struct Span {
    float x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Span intersect(Span a, Span b) { return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)}; }

// The rectangle the whole canvas is drawn into.
Rect placeCanvas(const Image& img, Vec2 logical) {
    Rect r = img.localRect();
    const Object& o = img.obj();
    if (img.nativeSize && logical.x > 0 && logical.y > 0) {
        r = {-o.pivot.x * logical.x, -o.pivot.y * logical.y, logical.x, logical.y};
    } else if (img.preserveAspect && logical.x > 0 && logical.y > 0 && r.w > 0 && r.h > 0) {
        // The smaller ratio fits both sides: a 200×200 canvas in a 300×100 rectangle gets s = 0.5
        // and is drawn 100×100, with 100 free on the left and right.
        float s = std::min(r.w / logical.x, r.h / logical.y);
        float w = logical.x * s, h = logical.y * s;
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    return r;
}

// Clips a convex polygon to an axis-aligned span (Sutherland–Hodgman, one edge at a time).
int clipPolygon(std::array<Vec2, 12>& pts, int n, Span s) {
    std::array<Vec2, 12> tmp;
    auto pass = [&](auto inside, auto cut) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            Vec2 a = pts[std::size_t(i)], b = pts[std::size_t((i + 1) % n)];
            bool ina = inside(a), inb = inside(b);
            if (ina) tmp[std::size_t(m++)] = a;
            // The ends lie on different sides here, so the divisor in cut() is not zero. Each pass
            // adds at most one corner to a convex polygon: a triangle ends with 7 at most, within
            // the array's 12.
            if (ina != inb) tmp[std::size_t(m++)] = cut(a, b);
        }
        n = m;
        pts = tmp;
    };
    auto cutX = [](float x) {
        return [x](Vec2 a, Vec2 b) {
            float t = (x - a.x) / (b.x - a.x);
            return Vec2{x, a.y + (b.y - a.y) * t};
        };
    };
    auto cutY = [](float y) {
        return [y](Vec2 a, Vec2 b) {
            float t = (y - a.y) / (b.y - a.y);
            return Vec2{a.x + (b.x - a.x) * t, y};
        };
    };
    pass([&](Vec2 p) { return p.x >= s.x0; }, cutX(s.x0));
    if (n) pass([&](Vec2 p) { return p.x <= s.x1; }, cutX(s.x1));
    if (n) pass([&](Vec2 p) { return p.y >= s.y0; }, cutY(s.y0));
    if (n) pass([&](Vec2 p) { return p.y <= s.y1; }, cutY(s.y1));
    return n;
}

// Where a ray from the centre at `deg` clockwise from straight up leaves the unit canvas.
Vec2 edgePoint(float deg) {
    float r = deg * 3.14159265358979f / 180.0f;
    float dx = std::sin(r), dy = std::cos(r);
    // Scales the direction until its longer part is 0.5: 45° gives the corner (1, 1), 90° gives
    // (1, 0.5).
    float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

void Image::setFill(float f) { fillAmount = std::clamp(f, 0.0f, 1.0f); }

void Image::draw(Painter& p, const Affine& world) {
    if (sprite.empty()) {
        if (solidColor && color.a > 0) p.fillRect(localRect(), world, color);
        return;
    }
    TextureId tex = Resources::pictureWhenMade(sprite);
    const std::string* name = &sprite;
    if (tex) {
        if (drawn_ != sprite) drawn_ = sprite;
    } else if (!drawn_.empty() && drawn_ != sprite && sprite.find('~') != std::string::npos) {
        tex = Resources::pictureWhenMade(drawn_);
        // The trim looked up below must belong to the texture that is drawn, so the name goes back
        // with it.
        name = &drawn_;
    }
    if (!tex) return;
    Vec2 px = Resources::textureSize(tex);
    const SpriteTrim* trim = Resources::trim(*name);
    Vec2 logical = trim ? trim->canvas : px;
    Rect r = placeCanvas(*this, logical);

    // The part of the canvas the PNG covers.
    Span pic{0, 0, 1, 1};
    if (trim && trim->canvas.x > 0 && trim->canvas.y > 0) {
        const Rect& t = trim->rect;
        // The trim counts y down from the top, the span up from the bottom: for a 200×100 canvas
        // and a rect at (20, 10) of 100×60, pic is x 0.1 to 0.6, y 0.3 to 0.9.
        pic = {t.x / trim->canvas.x, 1 - (t.y + t.h) / trim->canvas.y, (t.x + t.w) / trim->canvas.x, 1 - t.y / trim->canvas.y};
    }
    float fill = filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    if (fill <= 0) return;

    auto toLocal = [&](float nx, float ny) { return Vec2{r.x + nx * r.w, r.y + ny * r.h}; };
    auto toUv = [&](Vec2 n) {
        return Vec2{(n.x - pic.x0) / (pic.x1 - pic.x0), 1 - (n.y - pic.y0) / (pic.y1 - pic.y0)};
    };

    if (!filled || fill >= 1 || fillMethod != FillMethod::Radial360) {
        Span shown = pic;
        // The fill is a share of the canvas, not of the PNG. If pic runs from x 0.1 to 0.6, a
        // horizontal fill of 0.35 shows the PNG's left half, and 0.05 shows nothing.
        if (filled && fill < 1) shown = intersect(pic, fillMethod == FillMethod::Horizontal ? Span{0, 0, fill, 1} : Span{0, 0, 1, fill});
        if (shown.empty()) return;
        Vec2 a = toLocal(shown.x0, shown.y0), b = toLocal(shown.x1, shown.y1);
        Rect dst{a.x, a.y, b.x - a.x, b.y - a.y};
        if (shown.x0 == pic.x0 && shown.y0 == pic.y0 && shown.x1 == pic.x1 && shown.y1 == pic.y1) {
            p.drawTexture(tex, nullptr, dst, world, color);
            return;
        }
        Vec2 uv0 = toUv({shown.x0, shown.y1}), uv1 = toUv({shown.x1, shown.y0});  // top-left, bottom-right
        Rect src{uv0.x * px.x, uv0.y * px.y, (uv1.x - uv0.x) * px.x, (uv1.y - uv0.y) * px.y};
        p.drawTexture(tex, &src, dst, world, color);
        return;
    }

    // Radial: a fan from the centre, clockwise from the top, each slice clipped to the PNG.
    static thread_local std::vector<PaintVertex> verts;
    verts.clear();
    const float sweep = fill * 360.0f;
    // Slice boundaries: the start, every corner passed (45°, 135°, …) and the end.
    float bounds[7];
    int nb = 0;
    bounds[nb++] = 0;
    // Between two corners the canvas edge is straight, so one triangle fits each slice exactly. A
    // fill of 0.5 gives 0, 45, 135, 180: three slices. As sweep stays below 360 here, there are
    // six bounds at most.
    for (float corner = 45; corner < sweep; corner += 90) bounds[nb++] = corner;
    bounds[nb++] = sweep;
    const Vec2 centre{0.5f, 0.5f};
    for (int i = 0; i + 1 < nb; ++i) {
        std::array<Vec2, 12> poly{centre, edgePoint(bounds[i]), edgePoint(bounds[i + 1])};
        int n = clipPolygon(poly, 3, pic);
        // The clipped slice is convex, so a fan from its first corner covers it; a slice wholly
        // outside the PNG has n = 0 and adds nothing.
        for (int k = 1; k + 1 < n; ++k)
            for (Vec2 q : {poly[0], poly[std::size_t(k)], poly[std::size_t(k + 1)]})
                verts.push_back({toLocal(q.x, q.y), toUv(q)});
    }
    if (!verts.empty()) p.drawTriangles(tex, verts.data(), int(verts.size()), world, color);
}

}  // namespace eng
