// The painter's scaled copies: pictures drawn at one size frame after frame, scaled once.
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlPainterGeometry.h"
#include "engine/media/Resources.h"

namespace eng {
using namespace painter;
namespace {
// Scaled copies not drawn for this many frames go.
constexpr std::uint64_t kCopyIdleFrames = 120;
}  // namespace

std::size_t SdlPainter::CopyKeyHash::operator()(const CopyKey& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.serial);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h ^= std::size_t(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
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
    if (backdrop_ && backdropUsed_ + kCopyIdleFrames < frameNo_) dropBackdrop();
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

}  // namespace eng
