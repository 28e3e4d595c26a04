#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/media/TextureId.h"

namespace eng {

// A corner of a textured triangle: a local position and texture coordinates (0..1, v down the
// picture as it is stored).
struct PaintVertex {
    Vec2 pos;
    Vec2 uv;
};

// What graphics draw through. Coordinates are design space (1920×1080, origin at the centre,
// y up); `m` maps the graphic's local space into design space. The backend maps design space
// onto the window (scaled and letterboxed) or the off-screen surface.
class Painter {
public:
    virtual ~Painter() = default;
    // Draws the pixels `srcPx` of `tex` (nullptr: the whole texture) into the local rectangle
    // `dst`, tinted by `tint` (alpha included).
    virtual void drawTexture(TextureId tex, const Rect* srcPx, const Rect& dst, const Affine& m, Color tint) = 0;
    virtual void fillRect(const Rect& dst, const Affine& m, Color c) = 0;
    // Clipping to a design-space rectangle (scroll views); nested clips intersect.
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;

    // Textured triangles (`count` vertices, three per triangle), for shapes a rectangle cannot
    // give: radial fills, particles. `tex` 0 draws them flat in `tint`.
    virtual void drawTriangles(TextureId tex, const PaintVertex* v, int count, const Affine& m, Color tint) {
        (void)tex, (void)v, (void)count, (void)m, (void)tint;
    }
    // Frame brackets from the renderer: clear to `background`, then the frame's draws.
    virtual void beginFrame(Color background) { (void)background; }
    virtual void endFrame() {}
};

}  // namespace eng
