#include "engine/media/ResourceState.h"

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
using namespace res;

constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFallbackBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

void ensureTtf() {
    if (!TTF_WasInit()) TTF_Init();
}

// Characters the game's fonts lack (emoji in a look's name, symbols, other scripts) are drawn
// from these, the first that has them; SDL_ttf draws one font per call, so such a text is laid
// out here run by run.
constexpr const char* kSymbolFont = "fonts/symbols";
constexpr const char* kSystemSymbolFont = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

}  // namespace

namespace res {

TTF_Font* font(std::string_view name, int px, int outlinePx) {
    auto& s = st();
    auto key = std::make_tuple(std::string(name), px, outlinePx);
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    ensureTtf();
    auto fileIt = s.fontFiles.find(std::get<0>(key));
    if (fileIt == s.fontFiles.end()) {
        std::string file;
        std::error_code ec;
        if (safeName(name)) {
            auto p = Assets::dir() / (std::string(name) + ".ttf");
            if (std::filesystem::exists(p, ec)) file = p.string();
        }
        if (file.empty()) {
            bool display = name.find("display") != std::string_view::npos;
            file = display ? kFallbackBoldFont : kFallbackFont;
            if (!std::filesystem::exists(file, ec)) file = kFallbackFont;
            Log::line("missing font " + std::string(name));
        }
        fileIt = s.fontFiles.emplace(std::get<0>(key), file).first;
    }
    TTF_Font* f = TTF_OpenFont(fileIt->second.c_str(), px);
    // A damaged font file may open and then draw nothing: try one glyph, and fall back to the
    // system font as for a missing one. Once a size of the file has drawn, the file is sound.
    bool sound = f && s.soundFontFiles.count(fileIt->second);
    SDL_Surface* probe = f && !sound ? TTF_RenderUTF8_Blended(f, "Ag", SDL_Color{255, 255, 255, 255}) : nullptr;
    if (probe) {
        SDL_FreeSurface(probe);
        s.soundFontFiles.insert(fileIt->second);
        sound = true;
    }
    if (!sound && fileIt->second != kFallbackFont && fileIt->second != kFallbackBoldFont) {
        Log::line("cannot decode font " + std::string(name) + " (" + fileIt->second + "): " + TTF_GetError() +
                  "; using the system font");
        if (f) TTF_CloseFont(f);
        bool display = name.find("display") != std::string_view::npos;
        std::error_code ec;
        fileIt->second = display && std::filesystem::exists(kFallbackBoldFont, ec) ? kFallbackBoldFont : kFallbackFont;
        f = TTF_OpenFont(fileIt->second.c_str(), px);
    }
    if (f && outlinePx > 0) TTF_SetFontOutline(f, outlinePx);
    s.fonts[key] = f;  // nullptr remembered too: no retry every frame
    return f;
}

void closeFonts() {
    auto& s = st();
    for (auto& [k, f] : s.fonts)
        if (f) TTF_CloseFont(f);
    s.fonts.clear();
    s.fontFiles.clear();
    s.soundFontFiles.clear();
}

SDL_Surface* toArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

TTF_Font* fallbackFont(std::size_t i, int px, int outlinePx) {
    auto& s = st();
    std::error_code ec;
    if (i == 0) {
        // Shipped with the assets; on a build without them, the system's copy.
        if (!s.fontFiles.count(kSymbolFont) &&
            !std::filesystem::exists(Assets::dir() / (std::string(kSymbolFont) + ".ttf"), ec)) {
            if (!std::filesystem::exists(kSystemSymbolFont, ec)) return nullptr;
            s.fontFiles.emplace(kSymbolFont, kSystemSymbolFont);
        }
        return font(kSymbolFont, px, outlinePx);
    }
    if (i == 1) {
        // A path, not a resource name: it never names a file under the assets.
        s.fontFiles.emplace(kFallbackFont, kFallbackFont);
        return font(kFallbackFont, px, outlinePx);
    }
    return nullptr;
}

}  // namespace res

using namespace res;

}  // namespace eng
