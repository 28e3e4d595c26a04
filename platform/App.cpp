#include "platform/App.h"

#include <SDL.h>

namespace platform {
namespace {
bool g_quit = false;
}

void App::quit() {
    g_quit = true;
    // A windowed run also sees it as a normal close.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
}
bool App::quitRequested() { return g_quit; }
void App::resetForTests() { g_quit = false; }

}  // namespace platform
