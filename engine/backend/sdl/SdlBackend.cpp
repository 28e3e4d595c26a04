#include "engine/backend/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/backend/sdl/SdlRendererPick.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/Resources.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Snapshot.h"

#if __has_include("engine/media/Audio.h")
#include "engine/media/Audio.h"
#define FS_HAVE_AUDIO 1
#endif

namespace eng {

std::unique_ptr<Backend> Backend::create(const BackendOptions& options, std::string* error) {
    return SdlBackend::start(options, error);
}

std::unique_ptr<SdlBackend> SdlBackend::start(const BackendOptions& options, std::string* error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend);
    b->options_ = options;
    std::string why;
    if (!b->init(&why)) {
        if (error) *error = why;
        return nullptr;
    }
    b->install();
    return b;
}

bool SdlBackend::init(std::string* error) {
    const bool hl = options_.headless;
    // Set only when it changes: workers may be decoding the first scene's pictures from it.
    if (!options_.assetsDir.empty() && Assets::dir() != options_.assetsDir) Assets::setDir(options_.assetsDir);
    if (hl) setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches arrive as fingers; their mouse copies would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (const char* drv = SDL_getenv("SDL_RENDER_DRIVER"); !hl && drv && SDL_strcasecmp(drv, "software") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // keeps the GL stack from loading
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("video: ") + SDL_GetError();
        return false;
    }
    videoInit_ = true;
    // With no reachable display SDL quietly falls back to a driver that shows nothing; a
    // windowed run must say so instead of playing to nobody.
    if (!hl && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        const char* drv = SDL_GetCurrentVideoDriver();
        if (drv && (SDL_strcasecmp(drv, "offscreen") == 0 || SDL_strcasecmp(drv, "dummy") == 0 ||
                    SDL_strcasecmp(drv, "evdev") == 0)) {
            *error = "no display could be opened (run without a window with --headless --script FILE)";
            return false;
        }
    }
    IMG_Init(IMG_INIT_PNG);

    if (hl) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            *error = std::string("off-screen renderer: ") + SDL_GetError();
            return false;
        }
    } else {
        auto plan = keeper_.plan(options_);
        window_ = SDL_CreateWindow("Fashion Stage", plan.x, plan.y, plan.width, plan.height, plan.flags);
        if (!window_) {
            *error = std::string("window: ") + SDL_GetError();
            return false;
        }
        keeper_.attach(window_, plan);
        std::string why;
        renderer_ = pickRenderer(window_, options_.renderer, options_.vsync, &why);
        if (renderer_) Log::line("renderer: " + why);
        if (!renderer_) {
            *error = std::string("renderer: ") + SDL_GetError();
            return false;
        }
        painter_ = std::make_unique<SdlPainter>(renderer_, nullptr);
        if (!fitTarget()) {
            *error = std::string("frame texture: ") + SDL_GetError();
            return false;
        }
#ifdef FS_HAVE_AUDIO
        // Opening the device takes longer than the whole first frame; it must not delay it.
        Audio::openDeviceInBackground();
        audioOpen_ = true;
#endif
    }
    if (!painter_) painter_ = std::make_unique<SdlPainter>(renderer_, target_);
    ui_ = UiLayer::make(*painter_);
    Resources::setRenderer(renderer_);
    // A window's frames keep their budget: pictures made at run time are made on a worker.
    Resources::makeOnWorker(window_ != nullptr);
    // A frame before the first draw is black, not whatever the memory held.
    painter_->beginFrame({0, 0, 0, 255});
    painter_->endFrame();
    return true;
}

bool SdlBackend::fitTarget() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Letterbox box = Letterbox::fit(w, h);
    int tw = std::max(1, int(std::lround(box.w))), th = std::max(1, int(std::lround(box.h)));
    if (target_) {
        int cw = 0, ch = 0;
        SDL_QueryTexture(target_, nullptr, nullptr, &cw, &ch);
        if (cw == tw && ch == th) return true;
        SDL_DestroyTexture(target_);
    }
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
    if (!target_) return false;
    // Shown as it is: the copy into the window replaces, it does not blend.
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    painter_->setTarget(target_, float(tw) / Letterbox::kDesignW);
    exposed_ = true;
    return true;
}

SdlBackend::~SdlBackend() {
    ui_.reset();  // the engine's hooks go quiet
    FrameGrab::setReader(nullptr);
    Snapshot::setDrawer(nullptr);
    // The painter's scaled copies are textures of the renderer: they go before it does.
    painter_.reset();
    if (Resources::renderer() == renderer_) Resources::setRenderer(nullptr);
#ifdef FS_HAVE_AUDIO
    if (audioOpen_) Audio::closeDevice();
#endif
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::install() {
    ui_->install();
    FrameGrab::setReader([this](FramePixels& out, std::string* error) { return readFrame(out, error); });
    Snapshot::setDrawer([this](Object& root, const Affine& toPixels, SnapshotPixels& out) {
        return drawSnapshot(root, toPixels, out);
    });
    SceneManager::preloadPicture = [](const std::string& path) { Resources::preload(path); };
    SceneManager::releaseUnused = [] { releaseUnreferencedPictures(); };
    SceneManager::picturesShown = [] { return picturesShownNow(); };
    SceneManager::picturesHidden = [] { return picturesHiddenNow(); };
    SceneManager::uploadAhead = [](const std::string& path) { return Resources::uploadAhead(path); };
    SceneManager::renderTextAhead = [](const TextAhead& t) {
        auto rgba = [](std::uint32_t c) {
            return Color{std::uint8_t(c >> 24), std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)};
        };
        Resources::TextStyle style;
        style.font = t.font;
        style.px = t.px;
        style.color = rgba(t.color);
        style.align = t.align;
        style.outline = rgba(t.outline);
        style.outlinePx = t.outlinePx;
        Resources::text(t.text, style);
    };
#ifdef FS_HAVE_AUDIO
    SceneManager::preloadSound = [](const std::string& path) { Audio::preload(path); };
#endif
    SceneManager::dropPreloaded = [](const std::vector<std::string>& paths) { Resources::dropPreloaded(paths); };
    // Hidden pictures wait decoded for their first draw: at most this much of them at once.
    SceneManager::preloadHiddenPicture = [](const std::string& path) {
        constexpr std::size_t kWaiting = 32u << 20;
        if (Resources::preloadedBytes() < kWaiting) Resources::preload(path);
    };
}

Letterbox SdlBackend::letterbox() const {
    if (!window_) return Letterbox::fit(1920, 1080);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit(w, h);
}

bool SdlBackend::pumpEvents() {
    SDL_Event e;
    Letterbox box = letterbox();
    int w = 1920, h = 1080;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    Input& in = Engine::get().input;
    // The system's text input (and a phone's keyboard) while a text field wants it; SDL's own
    // setting is left alone until a field first asks.
    if (window_ && in.textWanted != textOn_) {
        textOn_ = in.textWanted;
        if (textOn_)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    while (SDL_PollEvent(&e)) {
        // Headless too, so that a test can push them through SDL's queue.
        if (AppEvent app{}; SdlEvents::appEvent(e, app)) Engine::get().app.post(app);
        if (window_) {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SDL_GetWindowSize(window_, &w, &h);
                box = Letterbox::fit(w, h);
            }
            if (e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                 e.window.event == SDL_WINDOWEVENT_RESTORED))
                exposed_ = true;
            if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
                painter_->invalidate();
                exposed_ = true;
            }
            if (keeper_.handle(e)) continue;
            if (!events_.handle(e, box, w, h, in)) quit_ = true;
        } else if (e.type == SDL_QUIT) {
            quit_ = true;  // a signal in a headless run
        }
    }
    if (window_) keeper_.tick();
    // A new size (or a move to a display of another density) gets a target of its own
    // before the frame draws.
    if (window_ && !fitTarget()) Log::line(std::string("frame texture: ") + SDL_GetError());
    return !quit_;
}

void SdlBackend::present() {
    if (!window_) {
        SDL_RenderFlush(renderer_);
        return;
    }
    // An unchanged frame is already on the screen.
    bool drawn = painter_->takeDrawn();
    if (!drawn && !exposed_) return;
    exposed_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Letterbox box = Letterbox::fit(w, h);
    int tw = 0, th = 0;
    SDL_QueryTexture(target_, nullptr, nullptr, &tw, &th);
    SDL_Rect dst{int(std::lround(box.x)), int(std::lround(box.y)), tw, th};
    SDL_RenderCopy(renderer_, target_, nullptr, &dst);
    // A screen of another shape than 16:9 (a tall phone held sideways) shows no black bars: the
    // picture's outermost row or column is drawn out to the screen's edge, so the scene's
    // background seems to go on around the play area.
    if (tw > 0 && th > 0) {
        if (dst.x > 0) {
            SDL_Rect left{0, 0, 1, th}, leftBar{0, dst.y, dst.x, th};
            SDL_Rect right{tw - 1, 0, 1, th}, rightBar{dst.x + tw, dst.y, w - dst.x - tw, th};
            SDL_RenderCopy(renderer_, target_, &left, &leftBar);
            if (rightBar.w > 0) SDL_RenderCopy(renderer_, target_, &right, &rightBar);
        }
        if (dst.y > 0) {
            SDL_Rect top{0, 0, tw, 1}, topBar{dst.x, 0, tw, dst.y};
            SDL_Rect bottom{0, th - 1, tw, 1}, bottomBar{dst.x, dst.y + th, tw, h - dst.y - th};
            SDL_RenderCopy(renderer_, target_, &top, &topBar);
            if (bottomBar.h > 0) SDL_RenderCopy(renderer_, target_, &bottom, &bottomBar);
        }
    }
    SDL_RenderPresent(renderer_);
}

bool SdlBackend::screenshot(const std::string& pngPath) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        Log::line(std::string("screenshot failed: ") + SDL_GetError());
        return false;
    }
    // A window draws at its own size: the picture is drawn again at 1920×1080 for the file,
    // so that screenshots compare across window sizes.
    SDL_Texture* full = nullptr;
    if (target_) {
        full = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1920, 1080);
        if (!full) {
            Log::line(std::string("screenshot failed: ") + SDL_GetError());
            SDL_FreeSurface(shot);
            return false;
        }
        painter_->redrawLastFrame(full, 1.0f);
        SDL_SetRenderTarget(renderer_, full);
    }
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch);
    if (full) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(full);
    }
    bool ok = rc == 0 && IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (!ok) Log::line("screenshot " + pngPath + " failed: " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

bool SdlBackend::readFrame(FramePixels& out, std::string* error) const {
    // Read what the painter drew into: the off-screen surface, or the window's frame target.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (target_) SDL_SetRenderTarget(renderer_, target_);
    int w = 0, h = 0;
    bool ok = (target_ ? SDL_QueryTexture(target_, nullptr, nullptr, &w, &h) : SDL_GetRendererOutputSize(renderer_, &w, &h)) == 0 &&
              w > 0 && h > 0;
    if (ok) {
        out.width = w;
        out.height = h;
        out.rgb.resize(std::size_t(w) * std::size_t(h) * 3);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, out.rgb.data(), w * 3) == 0;
    }
    if (!ok) {
        if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
        out = {};
    }
    if (target_) SDL_SetRenderTarget(renderer_, before);
    return ok;
}

bool SdlBackend::drawSnapshot(Object& root, const Affine& toPixels, SnapshotPixels& out) {
    const int w = out.width, h = out.height;
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) {
        Log::line(std::string("cannot make a snapshot: ") + SDL_GetError());
        return false;
    }
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, tex);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    {
        // A painter of its own at one target pixel per design unit: the draws land where the
        // design space's top-left corner is, and are carried out at once, outside any frame.
        SdlPainter painter(renderer_, tex);
        painter.setTarget(tex, 1.0f);
        Renderer draw(painter);
        draw.drawObject(root, Affine{1, 0, 0, -1, -float(Letterbox::kDesignW) / 2, float(Letterbox::kDesignH) / 2} *
                                  toPixels);
        painter.endFrame();
    }
    SDL_SetRenderTarget(renderer_, tex);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) == 0;
    if (!ok) Log::line(std::string("cannot read a snapshot: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer_, before);
    SDL_DestroyTexture(tex);
    // Blending onto see-through black leaves every colour multiplied by its alpha: undone, so
    // that the picture's soft edges do not darken when it is drawn in turn.
    for (std::size_t i = 0; ok && i < out.rgba.size(); i += 4) {
        const unsigned a = out.rgba[i + 3];
        if (a == 0 || a == 255) continue;
        for (std::size_t k = 0; k < 3; ++k) out.rgba[i + k] = std::uint8_t(std::min(255u, (out.rgba[i + k] * 255u + a / 2) / a));
    }
    return ok;
}

int SdlBackend::refreshRate() const {
    if (!window_) return 0;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

double SdlBackend::now() const { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

}  // namespace eng
