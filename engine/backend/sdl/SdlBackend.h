#pragma once
#include <SDL.h>

#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/SdlWindowKeeper.h"
#include "engine/core/FrameGrab.h"
#include "engine/ui/UiLayer.h"

namespace eng {

// The desktop backend over SDL2. Windowed: a resizable window, an accelerated renderer
// (software when none) drawing each frame into a 1920×1080 target texture that present()
// letterboxes into the window. Headless: no window and no audio, the software renderer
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
    // The letterbox of the window as it is now (the whole surface when headless).
    Letterbox letterbox() const;
    // The frame the painter drew, as the player sees it, at the frame's own size.
    bool readFrame(FramePixels& out, std::string* error) const;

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
    SDL_Texture* target_ = nullptr;   // windowed target
    std::unique_ptr<SdlPainter> painter_;
    std::shared_ptr<UiLayer> ui_;
    SdlEvents events_;
    SdlWindowKeeper keeper_;
};

}  // namespace eng
