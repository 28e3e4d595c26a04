// The painter: carrying out a frame again, in full or only where it changed.
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlPainterGeometry.h"
#include "engine/media/Resources.h"

namespace eng {
using namespace painter;

// The last draw that hides the whole screen under opaque pixels: nothing before it can show.
std::size_t SdlPainter::firstShown(const Batch& b) {
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < b.cmds.size(); ++i) {
        const Cmd& c = b.cmds[i];
        if (c.op == Op::PushClip) ++depth;
        if (c.op == Op::PopClip) depth = std::max(0, depth - 1);
        if (depth > 0 || c.color.a != 255 || c.m.b != 0 || c.m.c != 0) continue;
        bool opaque = c.op == Op::Fill ||
                      (c.op == Op::Texture && c.color == Color{255, 255, 255, 255} && Resources::opaque(c.tex));
        if (opaque && covers(boundsOf(c.dst, c.m), kScreen)) from = i;
    }
    for (std::size_t i = 1; i < from; ++i)
        if (b.cmds[i].op == Op::Texture || b.cmds[i].op == Op::Fill || b.cmds[i].op == Op::Triangles) ++stats_.hidden;
    return from;
}

bool SdlPainter::sameDraw(const Batch& a, const Cmd& x, const Batch& b, const Cmd& y) {
    if (x.op != y.op || x.hasSrc != y.hasSrc || !(x.color == y.color) || x.tex != y.tex || x.serial != y.serial ||
        !sameRect(x.src, y.src) || !sameRect(x.dst, y.dst) || !sameAffine(x.m, y.m) || x.count != y.count)
        return false;
    for (int i = 0; i < x.count; ++i) {
        const PaintVertex& u = a.verts[std::size_t(x.first + i)];
        const PaintVertex& v = b.verts[std::size_t(y.first + i)];
        if (!(u.pos == v.pos) || !(u.uv == v.uv)) return false;
    }
    return true;
}

// Where a draw can touch the target, in target pixels, a pixel wider all round for rounding.
SDL_Rect SdlPainter::pixelBounds(const Batch& b, const Cmd& c) const {
    const Affine T = toTarget() * c.m;
    Rect r;
    if (c.op == Op::Triangles) {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int i = 0; i < c.count; ++i) {
            Vec2 p = T.apply(b.verts[std::size_t(c.first + i)].pos);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        r = {x0, y0, x1 - x0, y1 - y0};
    } else {
        r = boundsOf(c.dst, T);
    }
    int x0 = int(std::floor(r.x)) - 1, y0 = int(std::floor(r.y)) - 1;
    int x1 = int(std::ceil(r.x + r.w)) + 1, y1 = int(std::ceil(r.y + r.h)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Draws again only the parts of the target where this frame differs from the one it holds:
// the draws of either frame that the other does not have in the same order mark the tiles
// they touch, and every draw of the frame is carried out again clipped to each run of marked
// tiles. Below 0 (see the header), the caller draws it all.
int SdlPainter::replayChanged(const Batch& nowB, const Batch& wasB, std::size_t from, std::size_t wasFrom, bool overlay,
                              std::size_t maxRegions) {
    const auto &now = nowB.cmds, &was = wasB.cmds;
    const std::size_t n = now.size(), m = was.size();
    std::size_t head = 0, tail = 0;
    while (head < n && head < m && sameDraw(nowB, now[head], wasB, was[head])) ++head;
    while (tail < n - head && tail < m - head && sameDraw(nowB, now[n - 1 - tail], wasB, was[m - 1 - tail])) ++tail;

    int W = 0, H = 0;
    if (target_)
        SDL_QueryTexture(target_, nullptr, nullptr, &W, &H);
    else
        SDL_GetRendererOutputSize(r_, &W, &H);
    if (W <= 0 || H <= 0) return -1;
    const int cols = (W + kTile - 1) / kTile, rows = (H + kTile - 1) / kTile;
    tiles_.assign(std::size_t(cols) * std::size_t(rows), 0);
    int marked = 0;
    auto mark = [&](const SDL_Rect& r) {
        int c0 = std::max(0, r.x / kTile), c1 = std::min(cols - 1, (r.x + r.w) / kTile);
        int r0 = std::max(0, r.y / kTile), r1 = std::min(rows - 1, (r.y + r.h) / kTile);
        if (r.x + r.w < 0 || r.y + r.h < 0) return;
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x) {
                auto& t = tiles_[std::size_t(y) * std::size_t(cols) + std::size_t(x)];
                marked += t == 0;
                t = 1;
            }
    };
    // The middle of both frames is matched up in order, draw by draw, a draw come or gone
    // found by looking a few draws ahead (a star appearing, a blink): each pixel then meets the
    // same draws in the same order in both frames unless a draw left unmatched touches it,
    // and only those are marked. Draws hidden under a full-screen picture in their own frame
    // changed nothing on screen. A clip or the background come or gone draws it all.
    auto unmatched = [&](const Batch& b, std::size_t i, std::size_t hiddenBefore) {
        const Cmd& c = b.cmds[i];
        if (c.op == Op::Clear || c.op == Op::PushClip || c.op == Op::PopClip) return false;
        if (i >= hiddenBefore) mark(pixelBounds(b, c));
        return true;
    };
    matched_.clear();
    std::size_t i = head, j = head;
    const std::size_t iEnd = n - tail, jEnd = m - tail;
    while (i < iEnd || j < jEnd) {
        if (i < iEnd && j < jEnd && sameDraw(nowB, now[i], wasB, was[j])) {
            matched_.push_back({i++, j++});
            continue;
        }
        std::size_t skipNow = 0, skipWas = 0;  // draws come (in this frame) or gone (from the last)
        for (std::size_t d = 1; d <= kLookAhead && !skipNow && !skipWas; ++d) {
            if (j < jEnd && i + d < iEnd && sameDraw(nowB, now[i + d], wasB, was[j])) skipNow = d;
            else if (i < iEnd && j + d < jEnd && sameDraw(nowB, now[i], wasB, was[j + d])) skipWas = d;
        }
        if (!skipNow && !skipWas) skipNow = skipWas = 1;  // a draw changed in place
        for (; skipNow && i < iEnd; --skipNow)
            if (!unmatched(nowB, i++, from)) return -1;
        for (; skipWas && j < jEnd; --skipWas)
            if (!unmatched(wasB, j++, wasFrom)) return -1;
    }
    // The overlay drawn over the last frame goes.
    if (overlay && overlayOnTarget_)
        for (const Cmd& c : lastOverlay_.cmds)
            if (c.op == Op::Texture || c.op == Op::Fill || c.op == Op::Triangles) mark(pixelBounds(lastOverlay_, c));
    // How each picture is drawn this frame, worked out before anything is: a draw the same as
    // in the last frame but taken from elsewhere (its scaled copy made since, say) gives other
    // pixels where it stands, and which draws a region must keep whole (none of those the
    // backdrop gives).
    keepWhole_.assign(n, 0);
    for (std::size_t i = from; i < n; ++i) {
        const Cmd& c = now[i];
        // SDL may turn a textured quad into a scaled copy.
        const bool whole = c.op == Op::Texture ? execTexture(c, true, true) : c.op == Op::Triangles && c.tex != 0;
        keepWhole_[i] = whole && i >= under_;
    }
    auto sourceChanged = [&](std::size_t i, std::size_t j) {
        if (i >= from && j >= wasFrom && now[i].op == Op::Texture && now[i].from != was[j].from) mark(pixelBounds(nowB, now[i]));
    };
    for (std::size_t k = 0; k < head; ++k) sourceChanged(k, k);
    for (const auto& [a, b] : matched_) sourceChanged(a, b);
    for (std::size_t k = 0; k < tail; ++k) sourceChanged(n - 1 - k, m - 1 - k);
    if (marked * 2 > cols * rows) return -1;

    // Runs of marked tiles in each row; a run exactly under one of the row above extends it.
    regions_.clear();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols;) {
            if (!tiles_[std::size_t(y) * std::size_t(cols) + std::size_t(x)]) {
                ++x;
                continue;
            }
            int x0 = x;
            while (x < cols && tiles_[std::size_t(y) * std::size_t(cols) + std::size_t(x)]) ++x;
            SDL_Rect run{x0 * kTile, y * kTile, std::min(W, x * kTile) - x0 * kTile, std::min(H, (y + 1) * kTile) - y * kTile};
            auto above = std::find_if(regions_.begin(), regions_.end(), [&](const SDL_Rect& r) {
                return r.x == run.x && r.w == run.w && r.y + r.h == run.y;
            });
            if (above != regions_.end())
                above->h += run.h;
            else
                regions_.push_back(run);
        }
    if (regions_.size() > maxRegions) return kTooManyRegions;

    bounds_.resize(n);
    for (std::size_t i = from; i < n; ++i)
        if (now[i].op == Op::Texture || now[i].op == Op::Fill || now[i].op == Op::Triangles)
            bounds_[i] = pixelBounds(nowB, now[i]);
    if (!growOverRescaled(nowB, from, W, H)) return -1;
    for (const SDL_Rect& region : regions_) {
        base_ = region;
        hasBase_ = true;
        replay(nowB, from, true, &bounds_);
    }
    hasBase_ = false;
    SDL_RenderSetClipRect(r_, nullptr);
    return int(regions_.size());
}

// SDL scales a clipped picture by rescaling the part of it left inside the clip, so a picture
// drawn at another size than its own comes out a pixel apart on either side of a region's
// edge. Such draws are kept whole: a region they touch grows over all of them (and, grown,
// may touch more), and regions that come to overlap become one.
bool SdlPainter::growOverRescaled(const Batch& now, std::size_t from, int W, int H) {
    const SDL_Rect target{0, 0, W, H};
    rescaled_.clear();
    for (std::size_t i = from; i < now.cmds.size(); ++i) {
        SDL_Rect on;
        if (keepWhole_[i] && SDL_IntersectRect(&bounds_[i], &target, &on)) rescaled_.push_back(on);
    }
    if (rescaled_.empty()) return true;
    for (bool grew = true; grew;) {
        grew = false;
        for (SDL_Rect& region : regions_)
            for (const SDL_Rect& d : rescaled_) {
                SDL_Rect both;
                if (SDL_IntersectRect(&region, &d, &both) && !SDL_RectEquals(&both, &d)) {
                    SDL_UnionRect(&region, &d, &region);
                    grew = true;
                }
            }
        for (std::size_t i = 0; i < regions_.size(); ++i)
            for (std::size_t j = i + 1; j < regions_.size();) {
                if (SDL_HasIntersection(&regions_[i], &regions_[j])) {
                    SDL_UnionRect(&regions_[i], &regions_[j], &regions_[i]);
                    regions_.erase(regions_.begin() + std::ptrdiff_t(j));
                    grew = true;
                } else {
                    ++j;
                }
            }
    }
    long long area = 0;
    for (const SDL_Rect& region : regions_) area += (long long)region.w * region.h;
    return area * 2 <= (long long)W * H;
}

void SdlPainter::replay(const Batch& b, std::size_t from, bool useCopies, const std::vector<SDL_Rect>* bounds,
                        std::size_t end) {
    SDL_SetRenderTarget(r_, target_);
    clips_.clear();
    applyClip();
    if (under_ > from) {
        // What lies under the dimming is the backdrop's (the dimming is outside any clip).
        SDL_RenderCopy(r_, backdrop_, hasBase_ ? &base_ : nullptr, hasBase_ ? &base_ : nullptr);
        from = under_;
    }
    // Clips pushed before the first shown draw still hold for it.
    for (std::size_t i = 0; i < from; ++i) {
        if (b.cmds[i].op == Op::PushClip) execPushClip(b.cmds[i].dst);
        if (b.cmds[i].op == Op::PopClip) execPopClip();
    }
    end = std::min(end, b.cmds.size());
    for (std::size_t i = from; i < end; ++i) {
        const Cmd& c = b.cmds[i];
        // Replaying one region: draws outside it are left out.
        if (bounds && (c.op == Op::Texture || c.op == Op::Fill || c.op == Op::Triangles) &&
            !SDL_HasIntersection(&(*bounds)[i], &base_))
            continue;
        switch (c.op) {
        case Op::Clear:
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, c.color.r, c.color.g, c.color.b, 255);
            // Clearing ignores the clip: one region is cleared as a fill.
            if (hasBase_)
                SDL_RenderFillRect(r_, &base_);
            else
                SDL_RenderClear(r_);
            break;
        case Op::Texture: execTexture(c, useCopies, false); break;
        case Op::Fill: execFill(c); break;
        case Op::Triangles: execTriangles(b, c); break;
        case Op::PushClip: execPushClip(c.dst); break;
        case Op::PopClip: execPopClip(); break;
        }
    }
    clips_.clear();
    applyClip();
}

std::size_t SdlPainter::dimmingOf(const Batch& b, std::size_t from) {
    std::size_t dim = SIZE_MAX;
    int depth = 0;
    for (std::size_t i = 0; i < b.cmds.size(); ++i) {
        const Cmd& c = b.cmds[i];
        if (c.op == Op::PushClip) ++depth;
        if (c.op == Op::PopClip) depth = std::max(0, depth - 1);
        if (i >= from && depth == 0 && c.op == Op::Fill && c.color.a != 255 && c.m.b == 0 && c.m.c == 0 &&
            covers(boundsOf(c.dst, c.m), kScreen))
            dim = i;
    }
    return dim;
}

// The draws up to the dimming become the backdrop's: kept up to date where they change (a
// pulse under the dimming), copied into the target where the frame is drawn again. A panel
// opening over the scene on the target needs no drawing of the scene either: the target is
// brought to the scene as it is now only where it changed, dimmed, and kept as the backdrop.
int SdlPainter::drawOverBackdrop(std::size_t from, std::size_t dim) {
    int W = 0, H = 0, bw = -1, bh = -1;
    SDL_QueryTexture(target_, nullptr, nullptr, &W, &H);
    if (backdrop_) SDL_QueryTexture(backdrop_, nullptr, nullptr, &bw, &bh);
    if (backdrop_ && (bw != W || bh != H)) dropBackdrop();
    backdropUsed_ = frameNo_;
    // Each draw under the dimming is taken from where the backdrop's drawing took it, for
    // the frames after this one.
    auto noteSources = [&] {
        for (std::size_t i = from; i < prefix_.cmds.size() && i <= dim; ++i) frame_.cmds[i].from = prefix_.cmds[i].from;
    };
    prefix_.cmds.assign(frame_.cmds.begin(), frame_.cmds.begin() + std::ptrdiff_t(dim + 1));
    prefix_.verts = frame_.verts;
    // The same panel as the backdrop's (a few draws under it come or gone): only what changed
    // under it is drawn into the backdrop. Another (one opened over it) is a panel opening.
    const std::size_t kept = backdropShows_.cmds.size();
    if (backdrop_ && backdropHolds_ && dim + 1 < kept + kLookAhead && kept < dim + 1 + kLookAhead) {
        SDL_Texture* onTarget = target_;
        target_ = backdrop_;
        const int under = replayChanged(prefix_, backdropShows_, from, backdropFrom_, false, kBusyRegions);
        if (under == kTooManyRegions) {
            target_ = onTarget;
            return drawBusy(from);
        }
        if (under < 0) replay(prefix_, from, true);
        target_ = onTarget;
        noteSources();
        std::swap(backdropShows_, prefix_);
        backdropFrom_ = from;
        under_ = dim + 1;
        const int regions = lastValid_ ? replayChanged(frame_, last_, from, lastFrom_, true) : -1;
        if (regions < 0) replay(frame_, from, true);
        under_ = 0;
        return regions;
    }
    if (!backdrop_) backdrop_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
    if (!backdrop_) {
        const int regions = lastValid_ ? replayChanged(frame_, last_, from, lastFrom_, true) : -1;
        if (regions < 0) replay(frame_, from, true);
        return regions;
    }
    SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
    prefix_.cmds.pop_back();  // the scene without the dimming
    const int under = lastValid_ ? replayChanged(prefix_, last_, from, lastFrom_, true, kBusyRegions) : -1;
    if (under == kTooManyRegions) return drawBusy(from);
    if (under < 0) replay(prefix_, from, true);
    noteSources();
    replay(frame_, dim, true, nullptr, dim + 1);
    SDL_SetRenderTarget(r_, backdrop_);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_RenderCopy(r_, target_, nullptr, nullptr);
    replay(frame_, dim + 1, true);
    backdropShows_.cmds.assign(frame_.cmds.begin(), frame_.cmds.begin() + std::ptrdiff_t(dim + 1));
    backdropShows_.verts = frame_.verts;
    backdropFrom_ = from;
    backdropHolds_ = true;
    return -1;
}

// Much changes under the dimming (a shower of confetti goes on behind the panel): keeping the
// backdrop up to date would cost more than it saves, so the frame is drawn as any other, and
// so are the next ones for a while.
int SdlPainter::drawBusy(std::size_t from) {
    forgetBackdrop();
    stats_.overBackdrop = false;
    busyUntil_ = frameNo_ + kBusyFrames;
    const int regions = lastValid_ ? replayChanged(frame_, last_, from, lastFrom_, true) : -1;
    if (regions < 0) replay(frame_, from, true);
    return regions;
}

void SdlPainter::forgetBackdrop() {
    backdropHolds_ = false;
    backdropShows_.clear();
    prefix_.clear();
}

void SdlPainter::dropBackdrop() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    backdrop_ = nullptr;
    forgetBackdrop();
}

}  // namespace eng
