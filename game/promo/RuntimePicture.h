#pragma once
#include "engine/ui/Graphic.h"

struct SDL_Surface;

// A picture decoded at run time (a downloaded icon or still), drawn into the owner's
// rectangle keeping its aspect. It owns its texture; a copy starts empty.
class RuntimePicture : public eng::Cloneable<RuntimePicture, eng::Graphic> {
public:
    RuntimePicture() = default;
    RuntimePicture(const RuntimePicture& o) : Cloneable(o) {}
    ~RuntimePicture() override;

    // Takes the surface over; nullptr clears the picture.
    void setSurface(SDL_Surface* surface);
    bool hasPicture() const { return id_ != 0; }
    // Pictures decoded on a worker can arrive out of order: only the latest request counts.
    unsigned beginRequest() { return ++request_; }
    bool isLatest(unsigned request) const { return request == request_; }
    eng::Vec2 pictureSize() const;

    void draw(eng::Painter& p, const eng::Affine& world) override;

private:
    eng::TextureId id_ = 0;
    unsigned request_ = 0;
};
