/*
 * Owns one texture made from a decoded surface, replaces it on request and draws it centred in the
 * graphic's rectangle.
 */
#include "game/promo/RuntimePicture.h"

#include <algorithm>

#include "engine/media/Resources.h"

RuntimePicture::~RuntimePicture() { eng::Resources::release(id_); }

void RuntimePicture::setSurface(SDL_Surface* surface) {
    eng::Resources::release(id_);
    id_ = eng::Resources::adopt(surface);
}

eng::Vec2 RuntimePicture::pictureSize() const { return eng::Resources::textureSize(id_); }

void RuntimePicture::draw(eng::Painter& p, const eng::Affine& world) {
    eng::Vec2 px = pictureSize();
    if (!id_ || px.x <= 0 || px.y <= 0) return;
    eng::Rect r = localRect();
    // The smaller ratio fits both sides: a 100x100 picture in a 200x100 rectangle gets scale 1 and
    // a 50 margin left and right.
    float s = std::min(r.w / px.x, r.h / px.y);
    float w = px.x * s, h = px.y * s;
    p.drawTexture(id_, nullptr, {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h}, world, color);
}
