#pragma once
#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/backend/Backend.h"

namespace eng {

// The renderer for a window. `Auto` takes an accelerated renderer only when it runs on a real
// GPU: with no GPU device at all, or an OpenGL driver that is itself a software rasteriser
// (llvmpipe and the like, told by its renderer string), SDL's software renderer is both
// cheaper and lighter. `why` says what was taken and why, for the log.
SDL_Renderer* pickRenderer(SDL_Window* window, RendererChoice choice, bool vsync, std::string* why);

// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool softwareRasteriser(std::string_view glRenderer);

}  // namespace eng
