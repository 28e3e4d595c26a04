/*
 * Keeps a copy of each text set in the process and falls back to it when SDL video is down or the
 * system clipboard gives no text.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

namespace platform {
namespace {
std::string& kept() {
    static std::string s;
    return s;
}
}  // namespace

void Clipboard::set(const std::string& utf8) {
    kept() = utf8;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(utf8.c_str());
}

std::string Clipboard::get() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        std::string s = t ? t : "";
        // SDL hands over ownership of the text.
        SDL_free(t);
        if (!s.empty()) return s;
    }
    return kept();
}

}  // namespace platform
