// The painter: recording a frame's draws, and what it does at the frame's end.
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlPainterGeometry.h"
#include "engine/media/Resources.h"

namespace eng {
using namespace painter;

bool SdlPainter::Cmd::operator==(const Cmd& o) const {
    return op == o.op && hasSrc == o.hasSrc && color == o.color && tex == o.tex && serial == o.serial &&
           sameRect(src, o.src) && sameRect(dst, o.dst) && sameAffine(m, o.m) && first == o.first && count == o.count;
}

bool SdlPainter::Batch::operator==(const Batch& o) const {
    if (cmds != o.cmds || verts.size() != o.verts.size()) return false;
    for (std::size_t i = 0; i < verts.size(); ++i)
        if (!(verts[i].pos == o.verts[i].pos) || !(verts[i].uv == o.verts[i].uv)) return false;
    return true;
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, SDL_Texture* target) : r_(renderer), target_(target) {
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlPainter::~SdlPainter() {
    dropBackdrop();
    dropScaledCopies();
}

// --- Recording ---------------------------------------------------------------------------

bool SdlPainter::visible(const Rect& dst, const Affine& m) const {
    Rect b = boundsOf(dst, m);
    if (!overlaps(b, kScreen)) return false;
    return recordClips_.empty() || overlaps(b, recordClips_.back());
}

// A draw of a rectangle, or nullptr when it cannot show (counted as culled).
SdlPainter::Cmd* SdlPainter::record(Op op, const Rect& dst, const Affine& m, Color color) {
    Batch& b = inFrame_ ? frame_ : overlay_;
    ++stats_.recorded;
    if (!visible(dst, m)) {
        ++stats_.culled;
        return nullptr;
    }
    Cmd& c = b.cmds.emplace_back();
    c.op = op;
    c.dst = dst;
    c.m = m;
    c.color = color;
    return &c;
}

void SdlPainter::drawTexture(TextureId tex, const Rect* srcPx, const Rect& dst, const Affine& m, Color tint) {
    if (tint.a == 0 || dst.w == 0 || dst.h == 0 || tex == 0) return;
    Cmd* c = record(Op::Texture, dst, m, tint);
    if (!c) return;
    c->tex = tex;
    c->serial = Resources::serial(tex);
    c->hasSrc = srcPx != nullptr;
    if (srcPx) c->src = *srcPx;
}

void SdlPainter::fillRect(const Rect& dst, const Affine& m, Color col) {
    if (col.a != 0) record(Op::Fill, dst, m, col);
}

void SdlPainter::drawTriangles(TextureId tex, const PaintVertex* v, int count, const Affine& m, Color tint) {
    if (count < 3 || tint.a == 0) return;
    Batch& b = inFrame_ ? frame_ : overlay_;
    count -= count % 3;
    Cmd c;
    c.op = Op::Triangles;
    c.tex = tex;
    c.serial = tex ? Resources::serial(tex) : 0;
    c.m = m;
    c.color = tint;
    c.first = int(b.verts.size());
    c.count = count;
    b.verts.insert(b.verts.end(), v, v + count);
    b.cmds.push_back(c);
    ++stats_.recorded;
}

void SdlPainter::pushClip(const Rect& designRect) {
    Batch& b = inFrame_ ? frame_ : overlay_;
    Rect r = designRect;
    if (!recordClips_.empty()) r = intersect(r, recordClips_.back());
    recordClips_.push_back(r);
    Cmd c;
    c.op = Op::PushClip;
    c.dst = designRect;
    b.cmds.push_back(c);
}

void SdlPainter::popClip() {
    Batch& b = inFrame_ ? frame_ : overlay_;
    if (!recordClips_.empty()) recordClips_.pop_back();
    Cmd c;
    c.op = Op::PopClip;
    b.cmds.push_back(c);
}

void SdlPainter::beginFrame(Color bg) {
    frame_.clear();
    overlay_.clear();
    recordClips_.clear();
    stats_.recorded = stats_.culled = stats_.hidden = stats_.cachedCopies = 0;
    stats_.skipped = false;
    stats_.overBackdrop = false;
    Cmd c;
    c.op = Op::Clear;
    c.color = {bg.r, bg.g, bg.b, 255};
    frame_.cmds.push_back(c);
    inFrame_ = true;
}

void SdlPainter::endFrame() {
    recordClips_.clear();
    if (!inFrame_) {
        // Drawn over the finished frame (system overlays): the target no longer holds a
        // frame of its own, so the next one is drawn in full.
        if (overlay_.cmds.empty()) return;
        replay(overlay_, 0, true);
        std::swap(lastOverlay_, overlay_);
        overlay_.clear();
        // Where the next frame can be drawn only where it changed, the overlay's own place
        // counts as changed (a toast costs its own area a frame); elsewhere it is drawn in full.
        if (partial_)
            overlayOnTarget_ = true;
        else
            lastValid_ = false;
        drawn_ = true;
        return;
    }
    inFrame_ = false;
    ++frameNo_;
    stats_.regions = 0;
    if (lastValid_ && !overlayOnTarget_ && frame_ == last_) {
        stats_.skipped = true;
    } else {
        const std::size_t from = firstShown(frame_);
        // A panel's dimming over the whole screen: what lies under it is kept (the software
        // renderer fills every pixel of it again otherwise; a graphics card does not need it).
        const std::size_t dim =
            partial_ && software_ && target_ && frameNo_ >= busyUntil_ ? dimmingOf(frame_, from) : SIZE_MAX;
        stats_.overBackdrop = dim != SIZE_MAX;
        int regions;
        if (dim != SIZE_MAX) {
            regions = drawOverBackdrop(from, dim);
        } else {
            forgetBackdrop();
            regions = partial_ && lastValid_ ? replayChanged(frame_, last_, from, lastFrom_, true) : -1;
            if (regions < 0) replay(frame_, from, true);
        }
        stats_.regions = std::max(0, regions);
        drawn_ = drawn_ || regions != 0;
        lastValid_ = true;
        lastFrom_ = from;
    }
    lastOverlay_.clear();
    overlayOnTarget_ = false;
    // A frame the same as the last leaves `last_`, which knows where its pictures came from.
    if (!stats_.skipped) std::swap(last_, frame_);
    // A frame that drew little has time for the pictures waiting decoded for their first draw.
    if (stats_.skipped || stats_.regions > 0) Resources::uploadWaiting(1.0);
    if (frameNo_ % 60 == 0) {
        sweepCopies();
        Resources::trimPictures();
    }
}

bool SdlPainter::takeDrawn() {
    bool d = drawn_;
    drawn_ = false;
    return d;
}

void SdlPainter::setTarget(SDL_Texture* target, float scale) {
    if (scale != scale_) dropScaledCopies();
    dropBackdrop();
    target_ = target;
    scale_ = scale;
    lastValid_ = false;
    overlayOnTarget_ = false;
}

void SdlPainter::redrawLastFrame(SDL_Texture* target, float scale) {
    SDL_Texture* keptTarget = target_;
    float keptScale = scale_;
    target_ = target;
    scale_ = scale;
    hasBase_ = false;
    replay(last_, 0, false);
    if (!lastOverlay_.cmds.empty()) replay(lastOverlay_, 0, false);
    target_ = keptTarget;
    scale_ = keptScale;
    SDL_SetRenderTarget(r_, target_);
}

}  // namespace eng
