// The yardstick for start-up: a bare SDL program that opens a 1280x720 window with the
// software renderer, draws one picture of the game's size and presents it, then exits.
//   fs_bare_sdl PICTURE [--headless] [--log]
// `--log` prints "first frame presented N ms after start" as the game's --log does, timed
// the same way (from the start of main to the return of the first present).
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    bool headless = false, log = false;
    for (int i = 2; i < argc; ++i) {
        headless = headless || SDL_strcmp(argv[i], "--headless") == 0;
        log = log || SDL_strcmp(argv[i], "--log") == 0;
    }
    if (headless) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) return 1;
    SDL_Surface* s = argc > 1 ? IMG_Load(argv[1]) : nullptr;
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
    SDL_RenderClear(r);
    if (t) SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
    if (log) {
        auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr, "first frame presented %d ms after start\n", int(ms));
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    if (t) SDL_DestroyTexture(t);
    if (s) SDL_FreeSurface(s);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
