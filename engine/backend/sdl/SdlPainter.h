#pragma once
#include <SDL.h>

#include <vector>

#include "engine/ui/Painter.h"

namespace eng {

// Paints design space into a 1920×1080 SDL target: the software renderer's surface when
// headless, a target texture that present() letterboxes into the window otherwise.
class SdlPainter : public Painter {
public:
    // `target` nullptr: draw into the renderer's own output (it must be 1920×1080).
    SdlPainter(SDL_Renderer* renderer, SDL_Texture* target) : r_(renderer), target_(target) {}

    void drawTexture(TextureId tex, const Rect* srcPx, const Rect& dst, const Affine& m, Color tint) override;
    void fillRect(const Rect& dst, const Affine& m, Color c) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void drawTriangles(TextureId tex, const PaintVertex* v, int count, const Affine& m, Color tint) override;
    void beginFrame(Color background) override;
    void endFrame() override;

    // Design space → target pixels (y down, top-left origin).
    static constexpr Affine kToTarget{1, 0, 0, -1, 960, 540};

private:
    void quad(SDL_Texture* t, const Rect& dst, const Affine& T, float u0, float v0, float u1, float v1, Color c);
    void applyClip();

    SDL_Renderer* r_;
    SDL_Texture* target_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> verts_;
};

}  // namespace eng
