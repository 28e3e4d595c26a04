#pragma once
#include "engine/core/Component.h"

namespace eng {

class Camera;

// A root of drawing. Canvases draw in sorting order (higher on top); within a canvas, tree
// order. Overlay canvases ignore the camera; World canvases draw through `worldCamera`
// (or the main camera when none is set).
class Canvas : public Cloneable<Canvas> {
public:
    enum class Mode { Overlay, World };
    int sortingOrder = 0;
    Mode mode = Mode::Overlay;
    Camera* worldCamera = nullptr;
    // What a phone draws outside the game (toasts, the share sheet): drawn after the frame has
    // been captured, on top of everything, so it never shows in a picture of the game. Only a
    // persistent root's canvas takes this.
    bool systemOverlay = false;
    void remapRefs(const RefMap& m) override { m(worldCamera); }
};

// An orthographic camera: it shows `orthographicSize` design pixels above and below its
// position (540: the whole 1080-pixel design height at scale 1).
class Camera : public Cloneable<Camera> {
public:
    float orthographicSize = 540;
    float aspect = 16.0f / 9.0f;
    Color background{0, 0, 0, 255};
};

}  // namespace eng
