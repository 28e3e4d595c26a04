#include "engine/ui/Snapshot.h"

namespace eng {
namespace {
Snapshot::Drawer& drawer() {
    static Snapshot::Drawer d;
    return d;
}
}  // namespace

void Snapshot::setDrawer(Drawer d) { drawer() = std::move(d); }

bool Snapshot::available() { return bool(drawer()); }

bool Snapshot::take(Object& root, const Rect& local, int width, int height, SnapshotPixels& out) {
    if (!drawer() || width <= 0 || height <= 0 || local.w <= 0 || local.h <= 0) return false;
    out.width = width;
    out.height = height;
    out.rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    const float kx = float(width) / local.w, ky = float(height) / local.h;
    // The rectangle's top-left corner onto pixel (0, 0), y turned down.
    const Affine toPixels{kx, 0, 0, -ky, -local.x * kx, (local.y + local.h) * ky};
    return drawer()(root, toPixels, out);
}

}  // namespace eng
