#pragma once
#include "engine/core/Math.h"

namespace eng {

// Where the 1920×1080 design picture sits in a window: scaled to fit, centred, black bars on
// the two sides that are left over.
struct Letterbox {
    static constexpr float kDesignW = 1920, kDesignH = 1080;
    float scale = 1;
    float x = 0, y = 0;  // top-left of the picture in window pixels
    float w = kDesignW, h = kDesignH;

    static Letterbox fit(int windowW, int windowH) {
        Letterbox b;
        if (windowW <= 0 || windowH <= 0) return b;
        b.scale = std::fmin(float(windowW) / kDesignW, float(windowH) / kDesignH);
        b.w = kDesignW * b.scale;
        b.h = kDesignH * b.scale;
        b.x = (float(windowW) - b.w) * 0.5f;
        b.y = (float(windowH) - b.h) * 0.5f;
        return b;
    }
    // Window pixel (y down, top-left origin) → design space (y up, centre origin).
    Vec2 toDesign(float px, float py) const {
        return {(px - x) / scale - kDesignW * 0.5f, kDesignH * 0.5f - (py - y) / scale};
    }
    Vec2 toWindow(Vec2 d) const { return {x + (d.x + kDesignW * 0.5f) * scale, y + (kDesignH * 0.5f - d.y) * scale}; }
};

}  // namespace eng
