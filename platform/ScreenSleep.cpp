#include "platform/ScreenSleep.h"

#include <SDL.h>

namespace platform {
namespace {
bool g_kept = false;
}

void ScreenSleep::keepAwake() {
    g_kept = true;
    // Harmless before the video system is up: SDL applies it when it starts.
    SDL_DisableScreenSaver();
}
bool ScreenSleep::kept() { return g_kept; }

}  // namespace platform
