#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/TextureId.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

// How a trimmed picture sits on its logical canvas (pictures/sprites.json): the PNG holds only
// `rect` (x, y from the canvas's top-left, logical units) of a `canvas`-sized picture.
struct SpriteTrim {
    Vec2 canvas;
    Rect rect;
};

// Pictures, fonts and rendered texts, by resource path. Everything here runs on the main
// thread except `preload`, which only decodes and may run anywhere.
//
// A picture gets a TextureId on first use that stays valid until the next `setRenderer` or
// `resetForTests`; its texture is uploaded on first draw and may be dropped by
// `releaseExcept` (and reloaded on the next draw). Without a renderer (tests with a recording
// painter) pictures and texts stay decoded surfaces and still have ids and sizes.
class Resources {
public:
    // Pictures ------------------------------------------------------------------------
    // pictures/<path>.png; 0 (logged once per path) when there is no such picture.
    static TextureId picture(const std::string& path);
    static bool pictureExists(const std::string& path);
    // Files have arrived since (the browser downloads them while the game runs): the pictures
    // found missing are looked for again at their next use.
    static void forgetMissingPictures();
    // Logical size: the canvas of a trimmed picture, else its pixel size. {0, 0} when missing.
    static Vec2 pictureSize(const std::string& path);
    // The trim of a picture listed in sprites.json, nullptr for an untrimmed one.
    static const SpriteTrim* trim(const std::string& path);
    // Decodes a picture ahead of its first use (any thread; the upload waits for the draw).
    static void preload(const std::string& path);
    // Makes the texture of a picture decoded ahead now (main thread), so that its first draw
    // finds it up: false while its decode has not finished. Nothing to do is done too.
    static bool uploadAhead(const std::string& path);
    // Uploads pictures decoded ahead that still wait for their first draw (a closed panel's,
    // the next scene's) for about `ms` (at least one), as long as the textures stay within the
    // picture budget: a frame with time to spare does it, not the frame that first shows them.
    static void uploadWaiting(double ms);
    // Frees those of `paths` that were decoded ahead and still wait for their first draw.
    static void dropPreloaded(const std::vector<std::string>& paths);
    // How many decoded pictures wait for their first draw, and their bytes (any thread).
    static std::size_t preloadedCount();
    static std::size_t preloadedBytes();
    // Made pictures: "PATH~KEY" is PATH's picture passed through the recipe with KEY (an item
    // in another colour), read from PATH's file and trimmed like it, cached like any picture.
    // The recipe runs on any thread and changes ARGB8888 pixels (`pitch` pixels a row) in place.
    using Recipe = void (*)(std::uint32_t* argb, int w, int h, int pitch, std::string_view key);
    static void setRecipe(Recipe recipe);
    // Like picture(), except that a made picture not made yet is 0 while a worker makes it (the
    // first ask starts it), so the frame that asks never pays for it. Image draws with it.
    static TextureId pictureWhenMade(const std::string& path);
    // Whether pictureWhenMade() hands made pictures to the worker: a window does (frames keep
    // their budget); without one (headless runs, tests) they are made when first drawn, so a
    // run's frames show the same pictures whatever the threads' timing.
    static void makeOnWorker(bool on);
    static bool makesOnWorker();
    // Whether a worker is making the picture now.
    static bool making(const std::string& path);
    // A picture made at run time (a photo read from a file), shown under `name` like any other
    // and kept until replaced or removed: a scene change does not drop it. `pixels` holds
    // w × h pixels of `bytesPerPixel` bytes (4: RGBA, 3: RGB), rows top to bottom without
    // padding. False when it cannot be made.
    static bool setRuntimePicture(const std::string& name, int w, int h, const std::uint8_t* pixels, int bytesPerPixel = 4);
    static void removeRuntimePicture(const std::string& name);
    // A picture made at run time (a downloaded icon): takes the surface over. The id stays
    // valid until `release` or the next renderer change; scene changes never drop it.
    static TextureId adopt(SDL_Surface* surface);
    static void release(TextureId id);

    // Texts ---------------------------------------------------------------------------
    struct TextStyle {
        std::string_view font = "fonts/text";  // resource path without ".ttf"
        int px = 40;                            // font size in design pixels
        Color color{255, 255, 255, 255};        // alpha is ignored: tint the draw instead
        int wrapWidth = 0;                      // 0: break at new lines only
        int align = 1;                          // of wrapped lines: 0 left, 1 centre, 2 right
        Color outline{0, 0, 0, 0};              // alpha 0: none
        int outlinePx = 0;
    };
    // A texture holding `text` rendered in `style` (cached, least recently used dropped first).
    // 0 for empty text or when no font could be opened.
    static TextureId text(std::string_view text, const TextStyle& style);
    static void setTextCacheLimit(std::size_t entries, std::size_t bytes);
    // Width of one line of `text` and the font's line spacing, in design pixels, without
    // rendering it (for fitting a caption to its box). {0, 0} when no font could be opened.
    static Vec2 measureLine(std::string_view text, std::string_view font, int px);

    // Drawing -------------------------------------------------------------------------
    // Pixel size of a picture's or text's texture.
    static Vec2 textureSize(TextureId id);
    // The uploaded texture (uploading it now if needed); nullptr without a renderer.
    static SDL_Texture* texture(TextureId id);
    // Tells apart what one id has held: an id freed and given to another text or picture gets
    // a new serial (0 for no such id). Caches of what a texture looks like key on it.
    static std::uint64_t serial(TextureId id);
    // A large picture with no transparent pixel (it hides whatever it covers); small ones and
    // texts are never checked and say false.
    static bool opaque(TextureId id);

    // Lifetime ------------------------------------------------------------------------
    // The renderer textures are uploaded to. Changing it (a new backend, or nullptr when the
    // backend goes) drops every texture and starts the caches afresh; pictures decoded ahead
    // before the first renderer came stay for it.
    static void setRenderer(SDL_Renderer* renderer);
    static SDL_Renderer* renderer();
    // Picture textures beyond `bytes` that were not drawn lately go, least recently drawn
    // first (they are read from their files again when next drawn). The painter calls
    // `trimPictures` now and then with the limit set here; 0: no limit.
    static void setPictureBudget(std::size_t bytes);
    static void trimPictures();
    // Drops the textures of pictures not named in `keep` (after a scene change).
    static void releaseExcept(const std::unordered_set<std::string>& keep);
    // Forgets everything: caches, the missing-picture log, the figures below, sprites.json.
    static void resetForTests();

    // Figures for tests and memory reports.
    struct Stats {
        std::uint64_t pictureLoads = 0;   // picture files decoded (preloads included)
        std::uint64_t textRenders = 0;    // texts rendered into surfaces
        std::uint64_t uploads = 0;        // textures created
        std::size_t textureBytes = 0;     // bytes held by live textures (4 per pixel)
        std::size_t surfaceBytes = 0;     // bytes held by decoded, not yet uploaded surfaces
        std::size_t pictureTextures = 0;  // live picture textures
        std::size_t textEntries = 0;      // cached texts
    };
    static Stats stats();
};

}  // namespace eng
