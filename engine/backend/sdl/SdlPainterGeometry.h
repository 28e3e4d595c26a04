/*
 * Compares rectangles and transforms exactly, without tolerance, so the replay can tell changed
 * draws and screen-filling ones.
 */
#pragma once
// Small helpers the painter's files share (design-space rectangles and colours).
#include <SDL.h>

#include "engine/ui/Painter.h"

namespace eng::painter {

inline SDL_Color sdlColor(Color c) { return {c.r, c.g, c.b, c.a}; }
inline bool sameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
inline bool sameAffine(const Affine& a, const Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// The origin is the centre and y points up: x runs from -960 to 960, y from -540 to 540.
inline constexpr Rect kScreen{-960, -540, 1920, 1080};

// Strict comparisons: rectangles that only share an edge do not overlap.
inline bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Inclusive: a rectangle covers itself.
inline bool covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

}  // namespace eng::painter
