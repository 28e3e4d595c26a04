#pragma once
#include <SDL.h>

#include <cstdint>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/Painter.h"

namespace eng {

// Paints design space into an SDL target at any scale: the software renderer's 1920×1080
// surface when headless, a texture the size of the window's letterbox otherwise, so that a
// small window pays only for the pixels it shows.
//
// A frame's draws are written down first and carried out at endFrame, which lets the painter
// skip what cannot show (off screen, outside the clip, under a full-screen opaque picture)
// and leave the target alone when the frame is the same as the one it already holds. Pictures
// drawn at the same size frame after frame are scaled once into a copy of that size, so that
// drawing them is a plain copy.
class SdlPainter : public Painter {
public:
    // `target` nullptr: draw into the renderer's own output (1920×1080 at scale 1).
    SdlPainter(SDL_Renderer* renderer, SDL_Texture* target);
    ~SdlPainter() override;

    void drawTexture(TextureId tex, const Rect* srcPx, const Rect& dst, const Affine& m, Color tint) override;
    void fillRect(const Rect& dst, const Affine& m, Color c) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void drawTriangles(TextureId tex, const PaintVertex* v, int count, const Affine& m, Color tint) override;
    void beginFrame(Color background) override;
    void endFrame() override;

    // A new target and its scale (target pixels per design unit). The next frame is drawn
    // in full, and the scaled copies of the old scale go.
    void setTarget(SDL_Texture* target, float scale);
    SDL_Texture* target() const { return target_; }
    float scale() const { return scale_; }
    // Draws the last frame again, in full and without the scaled copies, into `target` at
    // `scale` (a 1920×1080 screenshot of a smaller window); the painter's own target is left
    // as it is.
    void redrawLastFrame(SDL_Texture* target, float scale);

    // Whether anything reached the target since the last call (present can skip otherwise).
    bool takeDrawn();
    // The next frame is drawn in full even if it is the same as the last.
    void invalidate() {
        lastValid_ = false;
        overlayOnTarget_ = false;
        dropBackdrop();
    }
    // Drawing a frame again only where it changed (on by default, with any renderer: the
    // regions are clips, scissors on a GPU). The pixels are those of the whole frame drawn
    // again.
    void setPartialRedraw(bool on) { partial_ = on; }

    struct Stats {
        int recorded = 0;  // draws asked for in the last frame
        int culled = 0;    // of them, skipped as off screen or clipped away
        int hidden = 0;    // skipped under a full-screen opaque picture
        int cachedCopies = 0;  // drawn from a scaled copy
        bool skipped = false;  // the whole frame was the same as the last
        int regions = 0;       // drawn again only in this many regions (0: all of it, or nothing)
        bool overBackdrop = false;  // drawn over the kept picture of what lies under a dimming
        std::size_t scaledBytes = 0;  // held by the scaled copies
        std::size_t scaledCount = 0;
    };
    const Stats& stats() const { return stats_; }
    // Drops every scaled copy (tests and memory reports).
    void dropScaledCopies();

private:
    enum class Op : std::uint8_t { Clear, Texture, Fill, PushClip, PopClip, Triangles };
    // Where a picture's draw took its pixels from when it was carried out.
    enum class From : std::uint8_t { Unknown, Picture, Copy, NearCopy };
    struct Cmd {
        Op op = Op::Clear;
        bool hasSrc = false;
        Color color{0, 0, 0, 0};
        TextureId tex = 0;
        std::uint64_t serial = 0;  // what the texture held when drawn
        Rect src{0, 0, 0, 0}, dst{0, 0, 0, 0};
        Affine m{};
        int first = 0, count = 0;  // triangles: vertices in the frame's pool
        mutable From from = From::Unknown;  // not part of what was asked for
        bool operator==(const Cmd& o) const;
    };
    struct Batch {
        std::vector<Cmd> cmds;
        std::vector<PaintVertex> verts;
        void clear() {
            cmds.clear();
            verts.clear();
        }
        bool operator==(const Batch& o) const;
    };
    struct CopyKey {
        std::uint64_t serial;
        int sx, sy, sw, sh, w, h;
        bool operator==(const CopyKey&) const = default;
    };
    struct CopyKeyHash {
        std::size_t operator()(const CopyKey& k) const;
    };
    struct Copy {
        SDL_Texture* tex = nullptr;  // nullptr: seen once, not made yet
        std::uint64_t lastUsed = 0;
        Color color{0, 0, 0, 0};     // what a solid rectangle is filled with
        bool ready = false;          // drawn from this frame (made when first drawn)
    };

    bool visible(const Rect& dst, const Affine& m) const;
    Cmd* record(Op op, const Rect& dst, const Affine& m, Color color);
    // Carries out the draws of `b` from `from` up to `end` (into the target, or only where
    // `base_` is with `bounds`); the draws before `under_`, when it is past `from`, are the
    // backdrop's pixels copied instead.
    void replay(const Batch& b, std::size_t from, bool useCopies, const std::vector<SDL_Rect>* bounds = nullptr,
                std::size_t end = SIZE_MAX);
    static bool sameDraw(const Batch& a, const Cmd& x, const Batch& b, const Cmd& y);
    SDL_Rect pixelBounds(const Batch& b, const Cmd& c) const;
    // Brings the target from holding `was` (its draws before `wasFrom` hidden) to `now`, drawing
    // only where they differ; `overlay`: the system overlay drawn over it goes too. The regions
    // drawn; -1 (nothing drawn) when it would be most of the target, or a clip or the background
    // changed; kTooManyRegions (nothing drawn) past `maxRegions`.
    static constexpr int kTooManyRegions = -2;
    int replayChanged(const Batch& now, const Batch& was, std::size_t from, std::size_t wasFrom, bool overlay,
                      std::size_t maxRegions = kMaxRegions);
    // A see-through fill over the whole screen after `from` and outside any clip (a panel's
    // dimming): the last one's index, or SIZE_MAX.
    static std::size_t dimmingOf(const Batch& b, std::size_t from);
    // Draws the frame with what lies under its dimming at `dim` kept in the backdrop; the
    // regions drawn, -1 for all of it.
    int drawOverBackdrop(std::size_t from, std::size_t dim);
    int drawBusy(std::size_t from);
    // The backdrop no longer holds anything (its texture is kept a while for the next panel).
    void forgetBackdrop();
    void dropBackdrop();
    // Carries out a picture's draw; `dry`: only works out how, taking the frame's choice of
    // copies as drawing it would, and nothing drawn or made. True when a region should not
    // cut the draw: SDL's scaling blit samples according to where a clip cuts the picture,
    // and a turned or mirrored picture is turned whole for every region it is drawn in.
    bool execTexture(const Cmd& c, bool useCopies, bool dry);
    static bool sourceOf(const Cmd& c, SDL_Texture* t, SDL_Rect& srcRect, const SDL_Rect*& src, int& tw, int& th);
    static bool placedUpright(const Affine& T, const Rect& dst, SDL_Rect& out);
    // Grows the regions over every such draw they touch; false when they come to most of
    // the target.
    bool growOverRescaled(const Batch& now, std::size_t from, int W, int H);
    void execFill(const Cmd& c);
    void execTriangles(const Batch& b, const Cmd& c);
    void execPushClip(const Rect& designRect);
    void execPopClip();
    std::size_t firstShown(const Batch& b);
    Copy* copyFor(const CopyKey& key);
    static CopyKey copyKey(const Cmd& c, const SDL_Rect* src, int w, int h);
    SDL_Texture* newCopy(Copy& copy, int w, int h, std::uint32_t format = SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* makeCopy(Copy& copy, SDL_Texture* t, const SDL_Rect* src, int w, int h);
    // A w × h rectangle of colour `c` (its alpha too), to be blended.
    SDL_Texture* solidCopy(int w, int h, Color c);
    // The size on a fixed ladder nearest to w × h, for draws whose size changes or that are
    // rotated; false when the picture itself is that size.
    bool nearSize(int tw, int th, float w, float h, int& cw, int& ch) const;
    void sweepCopies();
    Affine toTarget() const { return {scale_, 0, 0, -scale_, 960 * scale_, 540 * scale_}; }
    void quad(SDL_Texture* t, const Rect& dst, const Affine& T, float u0, float v0, float u1, float v1, Color c);
    void applyClip();

    SDL_Renderer* r_;
    bool software_ = false;  // pixels filled on the CPU: sampling costs what it shows
    bool partial_ = true;    // see setPartialRedraw
    SDL_Texture* target_;
    float scale_ = 1;
    bool inFrame_ = false;
    Batch frame_, last_, overlay_, lastOverlay_;
    bool lastValid_ = false;   // the target holds exactly `last_` (but for the overlay, below)
    bool overlayOnTarget_ = false;  // `lastOverlay_` was drawn over it
    std::size_t lastFrom_ = 0;  // the first draw of `last_` not hidden
    // Drawing only what changed: tiles of the target marked as changed, the regions they make,
    // each draw's bounds in target pixels, and the region being drawn (the clip under all).
    static constexpr int kTile = 32;
    // Regions are cheap (each culls the frame's draws against its clip): a shower of confetti
    // is drawn piece by piece rather than in full.
    static constexpr std::size_t kMaxRegions = 160;
    std::vector<std::uint8_t> tiles_;
    std::vector<SDL_Rect> regions_, bounds_, rescaled_;
    std::vector<std::uint8_t> keepWhole_;  // per draw of the frame, see execTexture
    std::vector<std::pair<std::size_t, std::size_t>> matched_;  // draws of the frame and of the last alike
    static constexpr std::size_t kLookAhead = 8;  // how far a draw come or gone is looked for
    // What lies under a panel's dimming, the dimming included, kept while it shows: the scene
    // behind a panel does not move, so the frames of the panel copy it rather than draw it.
    // The backdrop holds exactly `backdropShows_` (its draws before `backdropFrom_` hidden),
    // and is brought up to date only where that changes, as the target is.
    SDL_Texture* backdrop_ = nullptr;
    Batch backdropShows_, prefix_;
    std::size_t backdropFrom_ = 0;
    bool backdropHolds_ = false;
    std::uint64_t backdropUsed_ = 0;  // the last frame drawn over it
    // A scene that changes in more places than this under the dimming is drawn without a
    // backdrop until the frame given (see drawBusy).
    static constexpr std::size_t kBusyRegions = 64;
    static constexpr std::uint64_t kBusyFrames = 30;
    std::uint64_t busyUntil_ = 0;
    std::size_t under_ = 0;  // see replay
    SDL_Rect base_{0, 0, 0, 0};
    bool hasBase_ = false;
    bool drawn_ = false;
    std::vector<Rect> recordClips_;  // design space, while recording
    std::vector<SDL_Rect> clips_;    // target pixels, while replaying
    std::vector<SDL_Vertex> verts_;
    std::unordered_map<CopyKey, Copy, CopyKeyHash> copies_;
    std::uint64_t frameNo_ = 0;
    Stats stats_;
};

}  // namespace eng
