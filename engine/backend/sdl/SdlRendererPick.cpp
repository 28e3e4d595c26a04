/*
 * Chooses the SDL renderer for a window and writes the reason for the choice through `why`, which
 * must not be null. A renderer asked for by name comes first, then the SDL_RENDER_DRIVER
 * environment variable, then an automatic choice that looks for a GPU device before creating
 * anything and reads the OpenGL string afterwards. A failed accelerated attempt falls back to
 * software(), so the result is null only when that cannot be created either.
 */
#include "engine/backend/sdl/SdlRendererPick.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace eng {
namespace {

// Matches without regard to case. Gives -1 for a driver SDL was not built with; SDL_CreateRenderer
// reads -1 as "choose by flags", so a caller that wants exactly this driver has to test for it.
int driverIndex(const char* name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcasecmp(info.name, name) == 0) return i;
    }
    return -1;
}

// The name points to SDL's own string, not into the local `info`, so it outlives the call.
const char* nameOf(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return r && SDL_GetRendererInfo(r, &info) == 0 ? info.name : "?";
}

// The GL_RENDERER string of the renderer's current context; empty when it is not OpenGL.
std::string glRendererString(SDL_Renderer* r) {
    std::string name = nameOf(r);
    if (name != "opengl" && name != "opengles2") return {};
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time through SDL, so nothing here links against OpenGL. The answer belongs
    // to the context that creating the renderer made current.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* s = getString ? getString(kGlRenderer) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

SDL_Renderer* software(SDL_Window* window) {
    // The window's own framebuffer, so the GL stack is not loaded for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, driverIndex("software"), SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// A device node a GPU driver would open. Elsewhere than Linux there is no cheap way to tell,
// so the OpenGL string decides.
bool gpuDevicePresent() {
#ifdef __linux__
    // With an error code, a missing or unreadable path counts as absent instead of throwing; the
    // loop below then has nothing to visit.
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
    for (auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        (void)e;
        return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

// Searches a lower-cased copy for known fragments, so "LLVMpipe (256 bits)" matches "llvmpipe". An
// empty string matches nothing.
bool softwareRasteriser(std::string_view glRenderer) {
    std::string s(glRenderer);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software", "lavapipe", "swiftshader", "basic render"})
        if (s.find(cpu) != std::string::npos) return true;
    return false;
}

SDL_Renderer* pickRenderer(SDL_Window* window, RendererChoice choice, bool vsync, std::string* why) {
    // `vsync` only reaches the accelerated attempts; software() uses flags of its own.
    const Uint32 accel = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // A named driver turns SDL's batching off unless asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    auto named = [&](const char* driver) -> SDL_Renderer* {
        int index = driverIndex(driver);
        SDL_Renderer* r = index >= 0 ? SDL_CreateRenderer(window, index, accel) : nullptr;
        if (r) {
            std::string gl = glRendererString(r);
            *why = std::string(driver) + " (asked for" + (gl.empty() ? "" : "; OpenGL is " + gl) + ")";
            return r;
        }
        // Copied before software() runs, since its SDL calls may replace the error text. With a
        // negative index no creation was tried, so SDL has no error to report for it.
        std::string reason = index < 0 ? std::string("not built into SDL") : SDL_GetError();
        r = software(window);
        *why = std::string("software (") + driver + " cannot start: " + reason + ")";
        return r;
    };
    // Only `Auto` gets past this switch, so the environment variable cannot override an explicit
    // choice.
    switch (choice) {
    case RendererChoice::Software: {
        *why = "software (asked for)";
        return software(window);
    }
    case RendererChoice::OpenGL: return named("opengl");
    case RendererChoice::OpenGLES2: return named("opengles2");
    case RendererChoice::Auto: break;
    }
    if (const char* env = SDL_getenv("SDL_RENDER_DRIVER"); env && *env) {
        if (SDL_strcasecmp(env, "software") == 0) {
            *why = "software (SDL_RENDER_DRIVER)";
            return software(window);
        }
        // Given -1, SDL itself reads SDL_RENDER_DRIVER. It may still settle on another driver, so
        // `why` names the renderer really created.
        SDL_Renderer* r = SDL_CreateRenderer(window, -1, accel);
        if (!r) r = software(window);
        *why = std::string(nameOf(r)) + " (SDL_RENDER_DRIVER)";
        return r;
    }
    if (!gpuDevicePresent()) {
        *why = "software (no GPU device)";
        return software(window);
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, accel);
    if (!r) {
        std::string reason = SDL_GetError();
        *why = "software (no accelerated renderer: " + reason + ")";
        return software(window);
    }
    std::string gl = glRendererString(r);
    if (!gl.empty() && softwareRasteriser(gl)) {
        // A window can hold one renderer at a time, so this one has to go before software() makes
        // its own. `gl` is a copy and stays valid.
        SDL_DestroyRenderer(r);
        *why = "software (OpenGL is " + gl + ", a software rasteriser)";
        return software(window);
    }
    *why = std::string(nameOf(r)) + (gl.empty() ? std::string(" (accelerated)") : " (GPU: " + gl + ")");
    return r;
}

}  // namespace eng
