/*
 * Reaches past SDL to the Xlib window behind an SDL window, with both calls passing through one
 * check that X11 is really in use.
 */
#include "engine/backend/sdl/SdlX11.h"

#include <SDL_syswm.h>

#if defined(FS_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#define FS_X11 1
#endif

namespace eng::x11 {

#ifdef FS_X11
namespace {
bool info(SDL_Window* window, SDL_SysWMinfo& out) {
    // SDL reads this version before filling the struct, so it must be set first.
    SDL_VERSION(&out.version);
    return window && SDL_GetWindowWMInfo(window, &out) == SDL_TRUE && out.subsystem == SDL_SYSWM_X11;
}
}  // namespace

std::optional<Geometry> realGeometry(SDL_Window* window) {
    SDL_SysWMinfo wm;
    if (!info(window, wm)) return std::nullopt;
    XWindowAttributes a;
    if (!XGetWindowAttributes(wm.info.x11.display, wm.info.x11.window, &a)) return std::nullopt;
    // x and y are relative to the parent window, not necessarily the screen.
    return Geometry{a.x, a.y, a.width, a.height};
}

bool moveResize(SDL_Window* window, const Geometry& to) {
    SDL_SysWMinfo wm;
    if (!info(window, wm)) return false;
    XMoveResizeWindow(wm.info.x11.display, wm.info.x11.window, to.x, to.y, unsigned(to.width), unsigned(to.height));
    // Xlib only buffers the request; flushing sends it now, without waiting for the result.
    XFlush(wm.info.x11.display);
    return true;
}
#else
std::optional<Geometry> realGeometry(SDL_Window*) { return std::nullopt; }
bool moveResize(SDL_Window*, const Geometry&) { return false; }
#endif

}  // namespace eng::x11
