#include "engine/backend/sdl/SdlWindowKeeper.h"

#include "engine/backend/sdl/SdlX11.h"

#include <SDL_image.h>

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/media/Audio.h"

namespace eng {

namespace {

std::vector<WindowPlacement::Rect> displays() {
    std::vector<WindowPlacement::Rect> out;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
            out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

}  // namespace

SdlWindowKeeper::Creation SdlWindowKeeper::plan(const BackendOptions& options) {
    auto start = WindowPlacement::forStart(
        options, options.rememberWindow ? WindowPlacement::load() : std::nullopt, displays());
    Creation c;
    c.placement = start.placement;
    c.remember = start.remember;
    if (!start.centred) {
        c.x = c.placement.x;
        c.y = c.placement.y;
    }
    c.width = c.placement.width;
    c.height = c.placement.height;
    c.flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
              (c.placement.fullscreen  ? SDL_WINDOW_FULLSCREEN_DESKTOP
               : c.placement.maximised ? SDL_WINDOW_MAXIMIZED
                                       : 0);
    return c;
}

void SdlWindowKeeper::attach(SDL_Window* window, const Creation& created) {
    window_ = window;
    remember_ = created.remember;
    // The window was created with its windowed size and position, full screen, maximised or
    // not: those are what a later switch back to a plain window returns to.
    placement_ = created.placement;
    placement_.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (placement_.fullscreen || placement_.maximised) {
        placement_.x = created.x;
        placement_.y = created.y;
        settleUntil_ = SDL_GetTicks64() + kSettleMs;
    } else {
        readGeometry();
    }
    auto file = Assets::dir() / "icons" / "fashion-stage.png";
    if (SDL_Surface* icon = IMG_Load(file.c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    } else {
        Log::line("window icon " + file.string() + " could not be read: " + IMG_GetError());
    }
}

bool SdlWindowKeeper::handle(const SDL_Event& e) {
    if (!window_) return false;
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
        auto sym = e.key.keysym.sym;
        bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        bool ours = sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER));
        if (ours && e.type == SDL_KEYDOWN && !e.key.repeat) toggleFullscreen();
        return ours;
    }
    if (e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(window_)) return false;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        Audio::setSuspended(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (minimised_) {
            minimised_ = false;
            Audio::setSuspended(false);
        }
        [[fallthrough]];
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        remember();
        break;
    default: break;
    }
    return false;
}

void SdlWindowKeeper::toggleFullscreen() {
    bool full = !placement_.fullscreen;
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::line(std::string("full screen could not be switched: ") + SDL_GetError());
        return;
    }
    placement_.fullscreen = full;
    if (!full) {
        // Back to the window the player had, whatever the window manager makes of the switch.
        SDL_SetWindowSize(window_, placement_.width, placement_.height);
        SDL_SetWindowPosition(window_, placement_.x, placement_.y);
        if (placement_.maximised) SDL_MaximizeWindow(window_);
    }
    // The resizes of the switch arrive over the next moments; they are not the player's doing.
    settleUntil_ = SDL_GetTicks64() + kSettleMs;
    checkFullscreenAt_ = full ? SDL_GetTicks64() + kFullscreenCheckMs : 0;
    if (remember_) placement_.save();
}

void SdlWindowKeeper::tick() {
    if (!window_ || checkFullscreenAt_ == 0 || SDL_GetTicks64() < checkFullscreenAt_) return;
    checkFullscreenAt_ = 0;
    fillTheDisplay();
}

void SdlWindowKeeper::fillTheDisplay() {
    // Full screen is asked of the window manager. Without one (a bare X server, a kiosk) the
    // window keeps its size while SDL takes the display's for it, and the game would lay out
    // and draw for a screen the window does not have: the window is given the display itself.
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    auto real = x11::realGeometry(window_);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (!real || (real->width == w && real->height == h)) return;
    SDL_Rect bounds;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return;
    Log::line("full screen: the window stayed " + std::to_string(real->width) + "x" + std::to_string(real->height) +
              " (no window manager took it); it now fills the display itself");
    x11::moveResize(window_, {bounds.x, bounds.y, bounds.w, bounds.h});
}

void SdlWindowKeeper::remember() {
    // A full-screen or minimised window says nothing about the window to come back to; a
    // maximised one keeps the size it had before, which un-maximising returns to.
    Uint32 flags = SDL_GetWindowFlags(window_);
    if (placement_.fullscreen || (flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED))) return;
    placement_.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    if (!placement_.maximised && SDL_GetTicks64() >= settleUntil_) readGeometry();
    if (remember_) placement_.save();
}

void SdlWindowKeeper::readGeometry() {
    // The window manager places a new window's frame where it was asked to be, so the frame's
    // corner is what is kept; the client area's corner would creep by the title bar each start.
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr);
    SDL_GetWindowPosition(window_, &placement_.x, &placement_.y);
    placement_.x -= left;
    placement_.y -= top;
    SDL_GetWindowSize(window_, &placement_.width, &placement_.height);
}

}  // namespace eng
