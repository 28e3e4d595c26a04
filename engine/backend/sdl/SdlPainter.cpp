#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/media/Resources.h"

namespace eng {
namespace {
SDL_Color sdlColor(Color c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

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

void SdlPainter::drawTexture(TextureId tex, const Rect* srcPx, const Rect& dst, const Affine& m, Color tint) {
    if (tint.a == 0 || dst.w == 0 || dst.h == 0) return;
    SDL_Texture* t = Resources::texture(tex);
    if (!t) return;
    const Affine T = kToTarget * m;
    SDL_Rect srcRect;
    const SDL_Rect* src = nullptr;
    if (srcPx) {
        int x0 = int(std::lround(srcPx->x)), y0 = int(std::lround(srcPx->y));
        int x1 = int(std::lround(srcPx->x + srcPx->w)), y1 = int(std::lround(srcPx->y + srcPx->h));
        if (x1 <= x0 || y1 <= y0) return;
        srcRect = {x0, y0, x1 - x0, y1 - y0};
        src = &srcRect;
    }

    const float la = std::hypot(T.a, T.b), lc = std::hypot(T.c, T.d);
    const bool axisAligned = T.b == 0 && T.c == 0;
    const bool orthogonal = std::fabs(T.a * T.c + T.b * T.d) <= 1e-4f * la * lc;
    if (axisAligned || orthogonal) {
        SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(t, tint.a);
    }
    if (axisAligned) {
        float x0 = T.a * dst.x + T.tx, x1 = T.a * (dst.x + dst.w) + T.tx;
        float yTop = T.d * (dst.y + dst.h) + T.ty, yBottom = T.d * dst.y + T.ty;
        int flip = SDL_FLIP_NONE;
        if (x1 < x0) std::swap(x0, x1), flip |= SDL_FLIP_HORIZONTAL;
        if (yTop > yBottom) std::swap(yTop, yBottom), flip |= SDL_FLIP_VERTICAL;
        SDL_FRect d{x0, yTop, x1 - x0, yBottom - yTop};
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(r_, t, src, &d);
        else
            SDL_RenderCopyExF(r_, t, src, &d, 0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    if (orthogonal) {
        // Rotation (and scale) only: a rotated copy around the rectangle's centre.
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
        SDL_RenderCopyExF(r_, t, src, &r, angle, nullptr, flip);
        return;
    }
    // Sheared: two textured triangles.
    int tw = 1, th = 1;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (src) {
        u0 = float(src->x) / float(tw), v0 = float(src->y) / float(th);
        u1 = float(src->x + src->w) / float(tw), v1 = float(src->y + src->h) / float(th);
    }
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    quad(t, dst, T, u0, v0, u1, v1, tint);
}

void SdlPainter::fillRect(const Rect& dst, const Affine& m, Color c) {
    if (c.a == 0) return;
    const Affine T = kToTarget * m;
    if (T.b == 0 && T.c == 0) {
        float x0 = T.a * dst.x + T.tx, x1 = T.a * (dst.x + dst.w) + T.tx;
        float y0 = T.d * (dst.y + dst.h) + T.ty, y1 = T.d * dst.y + T.ty;
        SDL_FRect d{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r_, &d);
        return;
    }
    quad(nullptr, dst, T, 0, 0, 1, 1, c);
}

void SdlPainter::drawTriangles(TextureId tex, const PaintVertex* v, int count, const Affine& m, Color tint) {
    if (count < 3 || tint.a == 0) return;
    SDL_Texture* t = nullptr;
    if (tex) {
        t = Resources::texture(tex);
        if (!t) return;
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    const Affine T = kToTarget * m;
    verts_.resize(std::size_t(count));
    SDL_Color col = sdlColor(tint);
    for (int i = 0; i < count; ++i) {
        Vec2 p = T.apply(v[i].pos);
        verts_[std::size_t(i)] = {{p.x, p.y}, col, {v[i].uv.x, v[i].uv.y}};
    }
    SDL_RenderGeometry(r_, t, verts_.data(), count - count % 3, nullptr, 0);
}

void SdlPainter::applyClip() {
    if (clips_.empty())
        SDL_RenderSetClipRect(r_, nullptr);
    else
        SDL_RenderSetClipRect(r_, &clips_.back());
}

void SdlPainter::pushClip(const Rect& designRect) {
    int x0 = int(std::floor(designRect.x + 960)), x1 = int(std::ceil(designRect.x + designRect.w + 960));
    int y0 = int(std::floor(540 - (designRect.y + designRect.h))), y1 = int(std::ceil(540 - designRect.y));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips_.empty()) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&r, &clips_.back(), &out)) out = {0, 0, 0, 0};
        r = out;
    }
    clips_.push_back(r);
    applyClip();
}

void SdlPainter::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlPainter::beginFrame(Color bg) {
    if (target_) SDL_SetRenderTarget(r_, target_);
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r_);
}

void SdlPainter::endFrame() {
    if (!clips_.empty()) {
        clips_.clear();
        SDL_RenderSetClipRect(r_, nullptr);
    }
}

}  // namespace eng
