#include "engine/ui/Snapshot.h"

#include "engine/media/Resources.h"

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
    // A snapshot shows exactly what the objects name: a picture still to be made is made now,
    // not left to the worker while an older one stands in.
    const bool worker = Resources::makesOnWorker();
    Resources::makeOnWorker(false);
    bool ok = drawer()(root, toPixels, out);
    Resources::makeOnWorker(worker);
    return ok;
}

}  // namespace eng
