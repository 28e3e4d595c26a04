#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/media/Resources.h"

namespace eng {
namespace {
SDL_Color sdlColor(Color c) { return {c.r, c.g, c.b, c.a}; }
bool sameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameAffine(const Affine& a, const Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

constexpr Rect kScreen{-960, -540, 1920, 1080};

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

// Scaled copies not drawn for this many frames go.
constexpr std::uint64_t kCopyIdleFrames = 120;
}  // namespace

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

std::size_t SdlPainter::CopyKeyHash::operator()(const CopyKey& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.serial);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h ^= std::size_t(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, SDL_Texture* target) : r_(renderer), target_(target) {
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlPainter::~SdlPainter() { dropScaledCopies(); }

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
        lastValid_ = false;
        drawn_ = true;
        return;
    }
    inFrame_ = false;
    ++frameNo_;
    lastOverlay_.clear();
    stats_.regions = 0;
    if (lastValid_ && frame_ == last_) {
        stats_.skipped = true;
    } else {
        const std::size_t from = firstShown(frame_);
        const int regions = partial_ && software_ && lastValid_ ? replayChanged(from) : -1;
        if (regions < 0) replay(frame_, from, true);
        stats_.regions = std::max(0, regions);
        drawn_ = drawn_ || regions != 0;
        lastValid_ = true;
        lastFrom_ = from;
    }
    // A frame the same as the last leaves `last_`, which knows where its pictures came from.
    if (!stats_.skipped) std::swap(last_, frame_);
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
    target_ = target;
    scale_ = scale;
    lastValid_ = false;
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

// --- Carrying out ------------------------------------------------------------------------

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
// the draws between the longest run both frames start with and the longest run they end with
// mark the tiles they touch, in either frame, and every draw of the frame is carried out
// again clipped to each run of marked tiles. The number of regions drawn; -1 when it would
// be most of the target, or a clip or the background changed (the caller draws it all).
int SdlPainter::replayChanged(std::size_t from) {
    const auto &now = frame_.cmds, &was = last_.cmds;
    const std::size_t n = now.size(), m = was.size();
    std::size_t head = 0, tail = 0;
    while (head < n && head < m && sameDraw(frame_, now[head], last_, was[head])) ++head;
    while (tail < n - head && tail < m - head && sameDraw(frame_, now[n - 1 - tail], last_, was[m - 1 - tail])) ++tail;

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
    // Draws hidden under a full-screen picture in their own frame changed nothing on screen.
    // The clips among the changed draws must be the same in both frames, so that every draw
    // after them is cut as it was.
    auto changed = [&](const Batch& b, std::size_t first, std::size_t end, std::size_t hiddenBefore,
                       std::vector<const Cmd*>& clips) {
        for (std::size_t i = first; i < end; ++i) {
            const Cmd& c = b.cmds[i];
            if (c.op == Op::Clear) return false;
            if (c.op == Op::PushClip || c.op == Op::PopClip)
                clips.push_back(&c);
            else if (i >= hiddenBefore)
                mark(pixelBounds(b, c));
        }
        return true;
    };
    clipsNow_.clear();
    clipsWas_.clear();
    if (!changed(frame_, head, n - tail, from, clipsNow_) || !changed(last_, head, m - tail, lastFrom_, clipsWas_))
        return -1;
    // How each picture is drawn this frame, worked out before anything is: a draw the same as
    // in the last frame but taken from elsewhere (its scaled copy made since, say) gives other
    // pixels where it stands, and which draws a region must keep whole.
    keepWhole_.assign(n, 0);
    for (std::size_t i = from; i < n; ++i) {
        const Cmd& c = now[i];
        // SDL may turn a textured quad into a scaled copy.
        keepWhole_[i] = c.op == Op::Texture ? execTexture(c, true, true) : c.op == Op::Triangles && c.tex != 0;
    }
    auto sourceChanged = [&](std::size_t i, std::size_t j) {
        if (i >= from && j >= lastFrom_ && now[i].op == Op::Texture && now[i].from != was[j].from) mark(pixelBounds(frame_, now[i]));
    };
    for (std::size_t i = 0; i < head; ++i) sourceChanged(i, i);
    for (std::size_t k = 0; k < tail; ++k) sourceChanged(n - 1 - k, m - 1 - k);
    if (!std::equal(clipsNow_.begin(), clipsNow_.end(), clipsWas_.begin(), clipsWas_.end(),
                    [](const Cmd* x, const Cmd* y) { return x->op == y->op && sameRect(x->dst, y->dst); }))
        return -1;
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
    if (regions_.size() > kMaxRegions) return -1;

    bounds_.resize(n);
    for (std::size_t i = from; i < n; ++i)
        if (now[i].op == Op::Texture || now[i].op == Op::Fill || now[i].op == Op::Triangles)
            bounds_[i] = pixelBounds(frame_, now[i]);
    if (!growOverRescaled(from, W, H)) return -1;
    for (const SDL_Rect& region : regions_) {
        base_ = region;
        hasBase_ = true;
        replay(frame_, from, true, &bounds_);
    }
    hasBase_ = false;
    SDL_RenderSetClipRect(r_, nullptr);
    return int(regions_.size());
}

// SDL scales a clipped picture by rescaling the part of it left inside the clip, so a picture
// drawn at another size than its own comes out a pixel apart on either side of a region's
// edge. Such draws are kept whole: a region they touch grows over all of them (and, grown,
// may touch more), and regions that come to overlap become one.
bool SdlPainter::growOverRescaled(std::size_t from, int W, int H) {
    const SDL_Rect target{0, 0, W, H};
    rescaled_.clear();
    for (std::size_t i = from; i < frame_.cmds.size(); ++i) {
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

void SdlPainter::replay(const Batch& b, std::size_t from, bool useCopies, const std::vector<SDL_Rect>* bounds) {
    SDL_SetRenderTarget(r_, target_);
    clips_.clear();
    applyClip();
    // Clips pushed before the first shown draw still hold for it.
    for (std::size_t i = 0; i < from; ++i) {
        if (b.cmds[i].op == Op::PushClip) execPushClip(b.cmds[i].dst);
        if (b.cmds[i].op == Op::PopClip) execPopClip();
    }
    for (std::size_t i = from; i < b.cmds.size(); ++i) {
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

void SdlPainter::quad(SDL_Texture* t, const Rect& dst, const Affine& T, float u0, float v0, float u1, float v1, Color c) {
    SDL_Color col = sdlColor(c);
    auto at = [&](float x, float y) {
        Vec2 p = T.apply({x, y});
        return SDL_FPoint{p.x, p.y};
    };
    SDL_Vertex v[4] = {
        {at(dst.x, dst.y + dst.h), col, {u0, v0}},
        {at(dst.x + dst.w, dst.y + dst.h), col, {u1, v0}},
        {at(dst.x + dst.w, dst.y), col, {u1, v1}},
        {at(dst.x, dst.y), col, {u0, v1}},
    };
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, t, v, 4, idx, 6);
}

// The cache entry under `key`, or nullptr when no copy is to be made yet: a copy is made the
// second frame running it is asked for (a resting picture), not for every size a tween passes.
SdlPainter::Copy* SdlPainter::copyFor(const CopyKey& key) {
    auto [it, fresh] = copies_.try_emplace(key);
    Copy& copy = it->second;
    // Decided once a frame, so that every region drawn, and working out which draws a region
    // must keep whole, see the same choice.
    if (fresh || copy.lastUsed != frameNo_) {
        copy.ready = copy.tex || (!fresh && copy.lastUsed + 1 >= frameNo_);
        copy.lastUsed = frameNo_;
    }
    return copy.ready ? &copy : nullptr;
}

SdlPainter::CopyKey SdlPainter::copyKey(const Cmd& c, const SDL_Rect* src, int w, int h) {
    return {c.serial, src ? src->x : -1, src ? src->y : -1, src ? src->w : -1, src ? src->h : -1, w, h};
}

SDL_Texture* SdlPainter::newCopy(Copy& copy, int w, int h, std::uint32_t format) {
    SDL_Texture* out = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out) return nullptr;
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    // A copy is drawn at its own size, or (nearSize) within a few per cent of it; how it is
    // sampled then is chosen per draw (execTexture).
    SDL_SetTextureScaleMode(out, SDL_ScaleModeNearest);
    SDL_SetRenderTarget(r_, out);
    SDL_RenderSetClipRect(r_, nullptr);
    copy.tex = out;
    stats_.scaledBytes += std::size_t(w) * std::size_t(h) * 4;
    ++stats_.scaledCount;
    return out;
}

SDL_Texture* SdlPainter::makeCopy(Copy& copy, SDL_Texture* t, const SDL_Rect* src, int w, int h) {
    SDL_Texture* out = newCopy(copy, w, h);
    if (!out) return nullptr;
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(t, &mode);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_RenderCopy(r_, t, src, nullptr);
    SDL_SetRenderTarget(r_, target_);
    applyClip();
    SDL_SetTextureBlendMode(t, mode);
    return out;
}

SDL_Texture* SdlPainter::solidCopy(int w, int h, Color c) {
    // One rectangle a size (serial 0 is no picture's), made at first sight, so that a panel's
    // dimming is quick in the very frame it opens. It has no alpha of its own: its colour's
    // alpha is given when it is drawn, which SDL blends twice as fast as pixels' own alpha
    // (and a dimming that fades in needs no filling again); another colour fills it again.
    auto [it, fresh] = copies_.try_emplace(CopyKey{0, -2, -2, -2, -2, w, h});
    Copy& copy = it->second;
    copy.lastUsed = frameNo_;
    const Color opaque{c.r, c.g, c.b, 255};
    if (!copy.tex || !(copy.color == opaque)) {
        if (!copy.tex && !newCopy(copy, w, h, SDL_PIXELFORMAT_RGB888)) return nullptr;
        SDL_SetRenderTarget(r_, copy.tex);
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
        SDL_RenderClear(r_);
        SDL_SetRenderTarget(r_, target_);
        applyClip();
        copy.color = opaque;
    }
    SDL_SetTextureAlphaMod(copy.tex, c.a);
    return copy.tex;
}

bool SdlPainter::nearSize(int tw, int th, float w, float h, int& cw, int& ch) const {
    // A graphics card filters for free; only the software renderer gains from this.
    if (!software_ || tw <= 0 || th <= 0 || w < 1 || h < 1) return false;
    // Sizes on a ladder of steps of 2^(1/5) (15 %): a picture whose size moves a little every
    // frame (a character's dance, a pulsing button) keeps drawing from the same one or two.
    auto rung = [](float drawn, int own) {
        const float step = std::log2(drawn / float(own)) * 5.0f;
        return int(std::lround(float(own) * std::exp2(std::round(step) / 5.0f)));
    };
    cw = rung(w, tw), ch = rung(h, th);
    return cw >= 1 && ch >= 1 && (cw != tw || ch != th);
}

void SdlPainter::sweepCopies() {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.lastUsed + kCopyIdleFrames < frameNo_) {
            if (SDL_Texture* t = it->second.tex) {
                int w = 0, h = 0;
                SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
                stats_.scaledBytes -= std::size_t(w) * std::size_t(h) * 4;
                --stats_.scaledCount;
                SDL_DestroyTexture(t);
            }
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPainter::dropScaledCopies() {
    for (auto& [k, c] : copies_)
        if (c.tex) SDL_DestroyTexture(c.tex);
    copies_.clear();
    stats_.scaledBytes = 0;
    stats_.scaledCount = 0;
}

// The pixels of the picture a draw takes (src nullptr: all of it) and their size; false
// when the draw takes none.
bool SdlPainter::sourceOf(const Cmd& c, SDL_Texture* t, SDL_Rect& srcRect, const SDL_Rect*& src, int& tw, int& th) {
    src = nullptr;
    if (!c.hasSrc) return SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) == 0;
    const Rect& s = c.src;
    int x0 = int(std::lround(s.x)), y0 = int(std::lround(s.y));
    int x1 = int(std::lround(s.x + s.w)), y1 = int(std::lround(s.y + s.h));
    if (x1 <= x0 || y1 <= y0) return false;
    srcRect = {x0, y0, x1 - x0, y1 - y0};
    src = &srcRect;
    tw = srcRect.w, th = srcRect.h;
    return true;
}

// Where an upright, unmirrored draw lands in whole target pixels; false for any other draw.
bool SdlPainter::placedUpright(const Affine& T, const Rect& dst, SDL_Rect& out) {
    if (T.b != 0 || T.c != 0 || T.a <= 0 || T.d >= 0) return false;
    const float x0 = T.a * dst.x + T.tx, x1 = T.a * (dst.x + dst.w) + T.tx;
    const float yTop = T.d * (dst.y + dst.h) + T.ty, yBottom = T.d * dst.y + T.ty;
    const int ix0 = int(std::lround(x0)), iy0 = int(std::lround(yTop));
    out = {ix0, iy0, int(std::lround(x1)) - ix0, int(std::lround(yBottom)) - iy0};
    return out.w > 0 && out.h > 0;
}

bool SdlPainter::execTexture(const Cmd& cmd, bool useCopies, bool dry) {
    SDL_Texture* t = Resources::texture(cmd.tex);
    if (!t) return false;
    const Affine T = toTarget() * cmd.m;
    const Color tint = cmd.color;
    const Rect& dst = cmd.dst;
    SDL_Rect srcRect;
    const SDL_Rect* src = nullptr;
    int tw = 0, th = 0;
    if (!sourceOf(cmd, t, srcRect, src, tw, th)) return false;
    // Noted for the frames after this one (a screenshot's drawing without copies is not).
    auto took = [&](From f) {
        if (useCopies) cmd.from = f;
    };
    took(From::Picture);
    // An opaque picture drawn opaque is copied, not blended: the same pixels, far less work.
    const SDL_BlendMode blend =
        tint.a == 255 && Resources::opaque(cmd.tex) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    auto tinted = [&](SDL_Texture* pic) {
        SDL_SetTextureColorMod(pic, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(pic, tint.a);
        SDL_SetTextureBlendMode(pic, blend);
        return pic;
    };
    // Whether the frame draws this picture from a copy of w × h (made here unless dry).
    auto copyAt = [&](int w, int h, SDL_Texture*& out) {
        Copy* copy = copyFor(copyKey(cmd, src, w, h));
        if (!copy) return false;
        if (dry) return true;
        out = copy->tex ? copy->tex : makeCopy(*copy, t, src, w, h);
        return out != nullptr;
    };
    // What a draw whose size has no copy of its own (it changes frame by frame, or it is
    // rotated) takes its pixels from: a copy of about that size, else the picture itself.
    SDL_Texture* pic = t;
    const SDL_Rect* from = src;
    int pw = tw, ph = th;
    auto nearest = [&](float w, float h) {
        int cw = 0, ch = 0;
        SDL_Texture* n = nullptr;
        if (useCopies && nearSize(tw, th, w, h, cw, ch) && copyAt(cw, ch, n))
            pic = n, from = nullptr, pw = cw, ph = ch, took(From::NearCopy);
    };

    // A picture drawn at another size than its own, on the software renderer, is sampled the
    // way SDL scales it fastest: large turned pictures and opaque ones nearest, see-through
    // upright ones filtered (SDL's filtering path blends faster than its nearest one). A
    // 1400x860 picture drawn at 933x573: see-through 1.4 ms filtered against 1.9 nearest,
    // opaque 0.6 against 0.2, turned 7.8 against 1.7. Small turned pictures (a star, a
    // confetti piece) stay filtered, where nearest shows ragged edges and saves little, and
    // so do screenshots (drawn without copies).
    auto scaledDraw = [&](bool turned, float area, auto&& draw) {
        const bool nearestIsFaster = turned ? area > 160.0f * 160.0f : blend == SDL_BLENDMODE_NONE;
        const SDL_ScaleMode want = nearestIsFaster ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode mode = want;
        const bool swap = useCopies && software_ && SDL_GetTextureScaleMode(pic, &mode) == 0 && mode != want;
        if (swap) SDL_SetTextureScaleMode(pic, want);
        draw();
        if (swap) SDL_RenderFlush(r_), SDL_SetTextureScaleMode(pic, mode);
    };

    const float la = std::hypot(T.a, T.b), lc = std::hypot(T.c, T.d);
    const bool axisAligned = T.b == 0 && T.c == 0;
    const bool orthogonal = std::fabs(T.a * T.c + T.b * T.d) <= 1e-4f * la * lc;
    if (axisAligned) {
        // Drawn at its own size, or from a copy of the size it is drawn at: whole pixels
        // copied as they are, the same however the target is clipped.
        // Else it is scaled into the same whole pixels, so that it stands where its copy will.
        SDL_Rect whole;
        if (placedUpright(T, dst, whole)) {
            SDL_Texture* copy = nullptr;
            if (whole.w != tw || whole.h != th) {
                if (useCopies && copyAt(whole.w, whole.h, copy)) {
                    took(From::Copy);
                    if (!dry) SDL_RenderCopy(r_, tinted(copy), nullptr, &whole), ++stats_.cachedCopies;
                    return false;
                }
                nearest(float(whole.w), float(whole.h));
            }
            const bool scaled = whole.w != pw || whole.h != ph;
            if (!dry && scaled) scaledDraw(false, 0, [&] { SDL_RenderCopy(r_, tinted(pic), from, &whole); });
            if (!dry && !scaled) SDL_RenderCopy(r_, tinted(pic), from, &whole);
            return scaled;
        }
        float x0 = T.a * dst.x + T.tx, x1 = T.a * (dst.x + dst.w) + T.tx;
        float yTop = T.d * (dst.y + dst.h) + T.ty, yBottom = T.d * dst.y + T.ty;
        int flip = SDL_FLIP_NONE;
        if (x1 < x0) std::swap(x0, x1), flip |= SDL_FLIP_HORIZONTAL;
        if (yTop > yBottom) std::swap(yTop, yBottom), flip |= SDL_FLIP_VERTICAL;
        SDL_FRect d{x0, yTop, x1 - x0, yBottom - yTop};
        nearest(d.w, d.h);
        if (dry) return flip != SDL_FLIP_NONE || int(d.w) != pw || int(d.h) != ph;
        scaledDraw(flip != SDL_FLIP_NONE, d.w * d.h, [&] {
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(r_, tinted(pic), from, &d);
            else
                SDL_RenderCopyExF(r_, tinted(pic), from, &d, 0, nullptr, SDL_RendererFlip(flip));
        });
        return false;
    }
    if (orthogonal) {
        // Rotation (and scale) only: a rotated copy around the rectangle's centre, which SDL
        // scales and turns into a picture of its own before copying it whole.
        Affine M = T;
        Rect d = dst;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        if (T.a * T.d - T.b * T.c > 0) {  // mirrored: draw the mirror image flipped back
            M = T * Affine{-1, 0, 0, 1, 0, 0};
            d = {-dst.x - dst.w, dst.y, dst.w, dst.h};
            flip = SDL_FLIP_HORIZONTAL;
        }
        Vec2 c = M.apply({d.x + d.w * 0.5f, d.y + d.h * 0.5f});
        float w = std::hypot(M.a, M.b) * d.w, h = std::hypot(M.c, M.d) * d.h;
        double angle = std::atan2(M.b, M.a) * 180.0 / 3.14159265358979;
        SDL_FRect r{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
        nearest(w, h);
        if (!dry) scaledDraw(true, w * h, [&] { SDL_RenderCopyExF(r_, tinted(pic), from, &r, angle, nullptr, flip); });
        // SDL turns the whole picture for every draw, however little of it a clip leaves.
        return true;
    }
    // Sheared: two textured triangles.
    if (dry) return true;
    int fw = 1, fh = 1;
    SDL_QueryTexture(t, nullptr, nullptr, &fw, &fh);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (src) {
        u0 = float(src->x) / float(fw), v0 = float(src->y) / float(fh);
        u1 = float(src->x + src->w) / float(fw), v1 = float(src->y + src->h) / float(fh);
    }
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    quad(t, dst, T, u0, v0, u1, v1, tint);
    return false;
}

void SdlPainter::execFill(const Cmd& cmd) {
    const Color c = cmd.color;
    const Rect& dst = cmd.dst;
    const Affine T = toTarget() * cmd.m;
    if (T.b == 0 && T.c == 0) {
        float x0 = T.a * dst.x + T.tx, x1 = T.a * (dst.x + dst.w) + T.tx;
        float y0 = T.d * (dst.y + dst.h) + T.ty, y1 = T.d * dst.y + T.ty;
        SDL_FRect d{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        // A large see-through fill (a panel's dimming) blends several times faster as a
        // rectangle of its colour copied than as a fill, on the software renderer.
        if (software_ && c.a != 255 && d.w * d.h >= 128 * 128) {
            int ix0 = int(std::lround(d.x)), iy0 = int(std::lround(d.y));
            int w = int(std::lround(d.x + d.w)) - ix0, h = int(std::lround(d.y + d.h)) - iy0;
            if (SDL_Texture* solid = w > 0 && h > 0 ? solidCopy(w, h, c) : nullptr) {
                SDL_Rect r{ix0, iy0, w, h};
                SDL_RenderCopy(r_, solid, nullptr, &r);
                return;
            }
        }
        SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r_, &d);
        return;
    }
    // Untextured triangles take the draw blend mode: opaque ones skip blending.
    SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    quad(nullptr, dst, T, 0, 0, 1, 1, c);
}

void SdlPainter::execTriangles(const Batch& b, const Cmd& cmd) {
    SDL_Texture* t = nullptr;
    if (cmd.tex) {
        t = Resources::texture(cmd.tex);
        if (!t) return;
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    }
    const Affine T = toTarget() * cmd.m;
    verts_.resize(std::size_t(cmd.count));
    SDL_Color col = sdlColor(cmd.color);
    for (int i = 0; i < cmd.count; ++i) {
        const PaintVertex& v = b.verts[std::size_t(cmd.first + i)];
        Vec2 p = T.apply(v.pos);
        verts_[std::size_t(i)] = {{p.x, p.y}, col, {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(r_, t, verts_.data(), cmd.count, nullptr, 0);
}

void SdlPainter::applyClip() {
    if (!clips_.empty())
        SDL_RenderSetClipRect(r_, &clips_.back());
    else
        SDL_RenderSetClipRect(r_, hasBase_ ? &base_ : nullptr);
}

void SdlPainter::execPushClip(const Rect& designRect) {
    const float s = scale_;
    int x0 = int(std::floor((designRect.x + 960) * s)), x1 = int(std::ceil((designRect.x + designRect.w + 960) * s));
    int y0 = int(std::floor((540 - (designRect.y + designRect.h)) * s)), y1 = int(std::ceil((540 - designRect.y) * s));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips_.empty() || hasBase_) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&r, clips_.empty() ? &base_ : &clips_.back(), &out)) out = {0, 0, 0, 0};
        r = out;
    }
    clips_.push_back(r);
    applyClip();
}

void SdlPainter::execPopClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

}  // namespace eng
