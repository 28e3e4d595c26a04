#pragma once
#include <SDL.h>

#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/SdlWindowKeeper.h"
#include "engine/core/FrameGrab.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/UiLayer.h"

namespace eng {

// The desktop backend over SDL2. Windowed: a resizable window, the renderer that fits the
// machine, drawing each frame at the window's own resolution into a target texture the size
// of the letterbox, which present() copies into the window unscaled (and not at all when the
// frame did not change). Headless: no window and no audio, the software renderer
// drawing straight into a 1920×1080 surface.
class SdlBackend final : public Backend {
public:
    static std::unique_ptr<SdlBackend> start(const BackendOptions& options, std::string* error);
    ~SdlBackend() override;

    bool pumpEvents() override;
    void present() override;
    bool screenshot(const std::string& pngPath) override;
    double now() const override;
    bool headless() const override { return options_.headless; }
    int refreshRate() const override;
    void install() override;

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    UiLayer& ui() const { return *ui_; }
    Painter& painter() const { return *painter_; }
    SdlPainter& sdlPainter() const { return *painter_; }
    // The letterbox of the window as it is now (the whole surface when headless).
    Letterbox letterbox() const;
    // The frame the painter drew, as the player sees it, at the frame's own size.
    bool readFrame(FramePixels& out, std::string* error) const;
    bool drawSnapshot(Object& root, const Affine& toPixels, SnapshotPixels& out);

private:
    SdlBackend() = default;
    bool init(std::string* error);

    BackendOptions options_;
    bool videoInit_ = false;
    bool audioOpen_ = false;
    bool quit_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Texture* target_ = nullptr;   // windowed target: the letterbox in output pixels
    bool fitTarget();                 // (re)makes target_ for the window as it is now
    bool exposed_ = true;             // the window needs the frame shown again
    bool textOn_ = false;             // a text field asked for the system's text input
    std::unique_ptr<SdlPainter> painter_;
    std::shared_ptr<UiLayer> ui_;
    SdlEvents events_;
    SdlWindowKeeper keeper_;
};

}  // namespace eng
