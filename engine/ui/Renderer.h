#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Painter.h"

namespace eng {

class Camera;
class Graphic;

// A raycast target as last drawn: pointer input is tested against these.
struct HitTarget {
    Graphic* graphic = nullptr;
    Object* object = nullptr;
    std::weak_ptr<LifeToken> life;  // the graphic's: it may go between the draw and the press
    Affine toLocal;                 // design space → the graphic's local space
    Rect rect;                      // the graphic's local rectangle
    Rect clip;                      // design-space clip in force (scroll views)
    bool clipped = false;
    // The frame (clock.frameCount) and real time at which it was first drawn, of the frames it
    // has been drawn in without a break: when the player could first have seen it.
    std::uint64_t shownFrame = 0;
    double shownAt = 0;
};

// Draws the live scene each frame. Drawing groups are every object with a Canvas (nested
// ones too, each with its own sorting order) and every root outside any canvas (order 0,
// through the main camera). Groups draw in stable sorting order; inside one, graphics draw in
// tree order (parents first, later siblings on top). The raycast targets met on the way form
// the hit list the event system reads.
class Renderer {
public:
    explicit Renderer(Painter& painter) : painter_(&painter) {}

    // The game's frame: every group but the system overlays.
    void draw();
    // The system overlays (Canvas::systemOverlay) over the frame draw() left, without clearing;
    // their raycast targets go on top of the frame's.
    void drawSystemOverlay();

    // One object and its children alone, its own graphics drawn with `world` (a snapshot),
    // whatever canvas it sits in. Its raycast targets join hits().
    void drawObject(Object& o, const Affine& world);

    // Raycast targets of the last frame, bottom first.
    const std::vector<HitTarget>& hits() const { return hits_; }
    // The top-most live target under `designPos`, or nullptr.
    const HitTarget* raycast(Vec2 designPos) const;

    // Figures of the last frame.
    struct Stats {
        int groups = 0;
        int graphics = 0;  // draw calls made on graphics
        int objects = 0;   // objects visited while drawing
    };
    const Stats& stats() const { return stats_; }

    // Design space of a camera's view: its position at the centre, `orthographicSize` up.
    static Affine cameraView(const Camera* cam);

private:
    struct Group {
        Object* root;
        int order;
        bool overlay;    // draws without a camera
        Camera* camera;  // nullptr: the main camera
    };
    void collect(Object& o, Object* rootCanvas, bool underCanvas);
    void sortGroups();
    void drawGroups();
    void drawTree(Object& o, const Affine& parentWorld, bool groupRoot);

    void addHit(Graphic& g, Object& o, const Affine& world);

    Painter* painter_;
    std::vector<Group> groups_;
    std::vector<HitTarget> hits_;
    // When each raycast target of the last frame, and of this one, was first drawn.
    struct Shown {
        std::weak_ptr<LifeToken> life;
        std::uint64_t frame = 0;
        double at = 0;
    };
    std::unordered_map<const Graphic*, Shown> shownBefore_, shownNow_;
    std::vector<Rect> clips_;
    Camera* mainCamera_ = nullptr;
    Stats stats_;
    bool systemPass_ = false;  // collecting the system overlays instead of the game's groups
};

}  // namespace eng
