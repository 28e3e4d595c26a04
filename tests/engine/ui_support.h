/*
 * Lets tests check UI drawing by looking at what was asked for. Each draw or clip request becomes
 * one record, appended in paint order to a list that starts over with every frame, so after a
 * frame a test sees just that frame's requests. Pictures are real PNG files written to a temporary
 * folder; the engine's asset directory points there for the lifetime of the helper object and goes
 * back to its former value afterwards.
 */
#pragma once
// Test helpers for drawing code: a painter that records what it is asked to draw, and a
// throw-away assets folder with generated pictures.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/media/Resources.h"
#include "engine/ui/Painter.h"

namespace uitest {

// Which fields carry data depends on `kind`: `src` counts only when `hasSrc` is set, `verts` is
// filled only for Triangles, a Fill keeps its colour in `tint`, and a PopClip sets nothing else.
struct Call {
    enum class Kind { Texture, Fill, Triangles, PushClip, PopClip } kind;
    Call(Kind k) : kind(k) {}
    eng::TextureId tex = 0;
    bool hasSrc = false;
    eng::Rect src, dst;  // dst: local rectangle, or the clip in design space
    eng::Affine m;
    eng::Color tint;
    std::vector<eng::PaintVertex> verts;

    // The drawn rectangle in design space (axis-aligned transforms).
    eng::Rect design() const {
        // Maps two opposite corners and sorts them, so a mirrored transform still gives a positive
        // size: x from 0 to 10 under a scale of -1 becomes x = -10, w = 10.
        eng::Vec2 a = m.apply({dst.x, dst.y}), b = m.apply({dst.x + dst.w, dst.y + dst.h});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
};

class RecordingPainter : public eng::Painter {
public:
    std::vector<Call> calls;
    int frames = 0;

    void drawTexture(eng::TextureId tex, const eng::Rect* srcPx, const eng::Rect& dst, const eng::Affine& m, eng::Color tint) override {
        Call c{Call::Kind::Texture};
        c.tex = tex, c.hasSrc = srcPx != nullptr, c.dst = dst, c.m = m, c.tint = tint;
        if (srcPx) c.src = *srcPx;
        calls.push_back(c);
    }
    void fillRect(const eng::Rect& dst, const eng::Affine& m, eng::Color col) override {
        Call c{Call::Kind::Fill};
        c.dst = dst, c.m = m, c.tint = col;
        calls.push_back(c);
    }
    void pushClip(const eng::Rect& r) override {
        Call c{Call::Kind::PushClip};
        c.dst = r;
        calls.push_back(c);
    }
    void popClip() override { calls.push_back({Call::Kind::PopClip}); }
    void drawTriangles(eng::TextureId tex, const eng::PaintVertex* v, int n, const eng::Affine& m, eng::Color tint) override {
        Call c{Call::Kind::Triangles};
        // Copies the vertices, so the caller may reuse its array after the call.
        c.tex = tex, c.m = m, c.tint = tint, c.verts.assign(v, v + n);
        calls.push_back(c);
    }
    void beginFrame(eng::Color) override {
        // References into `calls` from an earlier frame are invalid from here on.
        calls.clear();
        ++frames;
    }

    std::vector<Call> textures() const {
        std::vector<Call> out;
        for (auto& c : calls)
            if (c.kind == Call::Kind::Texture || c.kind == Call::Kind::Triangles) out.push_back(c);
        return out;
    }
};

// A fresh assets folder for one test, with pictures made on the spot. Resources start afresh.
class TestPictures {
public:
    TestPictures() : old_(eng::Assets::dir()) {
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a string
        // literal.
        char tmpl[] = "/tmp/fs-ui-test-XXXXXX";
        dir_ = mkdtemp(tmpl);
        std::filesystem::create_directories(dir_ / "pictures");
        eng::Assets::setDir(dir_);
        eng::Resources::resetForTests();
    }
    ~TestPictures() {
        // Resources are dropped while their folder still exists, and only then does the directory
        // change back.
        eng::Resources::resetForTests();
        eng::Assets::setDir(old_);
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

    // A w×h picture: the top half `top`, the bottom half `bottom` (the left/right halves
    // instead when `sideBySide`).
    void add(const std::string& name, int w, int h, eng::Color top, eng::Color bottom = {0, 0, 0, 0}, bool sideBySide = false) {
        // The default `bottom` means "same as `top`", so a bottom half of fully zero colour cannot
        // be asked for.
        if (bottom == eng::Color{0, 0, 0, 0}) bottom = top;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Integer halves: a width of 5 split side by side gives columns 0-1 to `top` and
                // 2-4 to `bottom`.
                bool first = sideBySide ? x < w / 2 : y < h / 2;
                eng::Color c = first ? top : bottom;
                // Rows are stepped by `pitch`, since SDL may pad a row beyond w * 4 bytes.
                auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = c.a;
            }
        auto file = dir_ / "pictures" / (name + ".png");
        // A name may hold a subfolder: "icons/star" needs pictures/icons before it can be saved.
        std::filesystem::create_directories(file.parent_path());
        IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
    }
    void spritesJson(const std::string& json) {
        std::ofstream(dir_ / "pictures" / "sprites.json") << json;
    }

private:
    std::filesystem::path old_, dir_;
};

}  // namespace uitest
