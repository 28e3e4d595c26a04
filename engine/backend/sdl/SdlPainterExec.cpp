// The painter: carrying out one draw (a picture, a fill, triangles, a clip).
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlPainterGeometry.h"
#include "engine/media/Resources.h"

namespace eng {
using namespace painter;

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
        // rectangle of its colour copied than as a fill, on the software renderer: a strip of
        // it copied down the rectangle, which is as quick and far less to make.
        if (software_ && c.a != 255 && d.w * d.h >= 128 * 128) {
            constexpr int kStrip = 64;
            int ix0 = int(std::lround(d.x)), iy0 = int(std::lround(d.y));
            int w = int(std::lround(d.x + d.w)) - ix0, h = int(std::lround(d.y + d.h)) - iy0;
            if (SDL_Texture* solid = w > 0 && h > 0 ? solidCopy(w, std::min(h, kStrip), c) : nullptr) {
                for (int y = 0; y < h; y += kStrip) {
                    SDL_Rect r{ix0, iy0 + y, w, std::min(kStrip, h - y)};
                    SDL_Rect part{0, 0, r.w, r.h};
                    SDL_RenderCopy(r_, solid, &part, &r);
                }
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
