#pragma once
// A picture of part of the scene drawn on its own: an object and its children, as the frame
// would draw them, into a picture of a given size with a see-through background (a saved
// look's small picture). The backend installs the drawer; without one (no renderer) nothing is
// taken.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Object;

struct SnapshotPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom, not premultiplied
};

class Snapshot {
public:
    // Draws `root` with `toPixels` mapping its local space onto the picture's pixels (x right,
    // y down, 0..width × 0..height).
    using Drawer = std::function<bool(Object& root, const Affine& toPixels, SnapshotPixels& out)>;
    static void setDrawer(Drawer drawer);
    static bool available();

    // `local` (a rectangle of root's local space, y up) fills a picture of width × height.
    static bool take(Object& root, const Rect& local, int width, int height, SnapshotPixels& out);
};

}  // namespace eng
