#pragma once
#include <SDL.h>

#include <optional>

namespace eng::x11 {

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The window's place and size as the X server has them; nothing when it is not an X11 window
// (or the build has no X11). SDL's own idea of the size can differ: without a window manager a
// switch to full screen changes SDL's size, not the window's.
std::optional<Geometry> realGeometry(SDL_Window* window);
// Moves and sizes the X11 window itself; false when it is not an X11 window.
bool moveResize(SDL_Window* window, const Geometry& to);

}  // namespace eng::x11
