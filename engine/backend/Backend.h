#pragma once
#include <memory>
#include <string>

namespace eng {

// Which renderer a window uses (headless is always the software renderer).
enum class RendererChoice { Auto, Software, OpenGL, OpenGLES2 };

struct BackendOptions {
    bool headless = false;   // no window and no audio device; off-screen surface of 1920×1080
    bool fullscreen = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool vsync = true;
    RendererChoice renderer = RendererChoice::Auto;
    bool sizeGiven = false;       // the size came from the command line, not the default
    bool rememberWindow = false;  // restore the stored window placement and keep it up to date
    std::string assetsDir;   // root of the built assets (pictures/, sounds/, fonts/, data/)
};

// The platform layer: window or off-screen surface, renderer, audio device, events.
// It installs the engine's render hook and the resource loaders when created.
class Backend {
public:
    // The SDL backend (headless: dummy video driver and the software renderer into an
    // off-screen surface, no audio device). nullptr and `error` set when it cannot start.
    static std::unique_ptr<Backend> create(const BackendOptions& options, std::string* error);
    virtual ~Backend() = default;

    // Moves window events into the engine's input. False once the player closed the window.
    virtual bool pumpEvents() = 0;
    // Shows the frame the engine just drew (windowed) or keeps it (headless).
    virtual void present() = 0;
    // Writes the last drawn frame at design resolution as a PNG. False with a log line on failure.
    virtual bool screenshot(const std::string& pngPath) = 0;
    // Seconds from a monotonic clock.
    virtual double now() const = 0;
    virtual bool headless() const = 0;
    // Frames a second the display shows; 0 when unknown (and headless).
    virtual int refreshRate() const { return 0; }
    // Puts the render and input hooks and the picture hooks into the current engine. Creating a
    // backend does this; call it again after an Engine::reset() made while the backend lives.
    virtual void install() {}
};

}  // namespace eng
