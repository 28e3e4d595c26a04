#pragma once
// What the resource files share: the table of textures and surfaces behind every TextureId,
// the rendered-text cache's keys, and the pictures decoded ahead by workers. Internal to
// engine/media (Resources.cpp, PictureFiles.cpp, PictureCache.cpp, Fonts.cpp, TextRender.cpp).
#include <SDL.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/media/Resources.h"

namespace eng::res {

struct TextKey {
    std::string font;
    std::string text;
    int px = 0, wrap = 0, align = 0, outlinePx = 0;
    std::uint32_t color = 0, outline = 0;
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const {
        std::size_t h = std::hash<std::string>()(k.text);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<std::string>()(k.font));
        // Packed in 64 bits and folded, since size_t has only 32 on a 32-bit target (the web build).
        auto fold = [](std::uint64_t v) { return std::size_t(v ^ (v >> 32)); };
        mix(fold(std::uint64_t(k.px) | std::uint64_t(k.wrap) << 16 | std::uint64_t(k.align) << 40 |
                 std::uint64_t(k.outlinePx) << 48));
        mix(fold(std::uint64_t(k.color) << 32 | k.outline));
        return h;
    }
};

struct Entry {
    enum class Kind { Free, Picture, Text, Adopted, Runtime } kind = Kind::Free;
    std::string path;  // pictures only
    const SpriteTrim* trim = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t serial = 0;
    bool opaque = false;
    std::uint64_t lastDrawn = 0;  // the draw count when it was last drawn
    // Uploaded ahead of its first draw (it waited decoded before): the budget does not drop it.
    bool waitingFirstDraw = false;
};

struct TextItem {
    TextureId id = 0;
    std::list<TextKey>::iterator lru;
};

struct State {
    SDL_Renderer* renderer = nullptr;
    std::vector<Entry> entries;  // id - 1
    std::vector<TextureId> freeIds;
    std::unordered_map<std::string, TextureId> pictures;  // 0: missing (logged)
    std::unordered_map<std::string, bool> exists;
    bool trimsLoaded = false;
    std::unordered_map<std::string, SpriteTrim> trims;

    std::list<TextKey> lru;  // most recent first
    std::unordered_map<TextKey, TextItem, TextKeyHash> texts;
    TextKey probe;
    std::size_t textLimit = 512, textBytesLimit = std::size_t(64) << 20, textBytes = 0;

    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
    std::unordered_map<std::string, std::string> fontFiles;  // resource path → file opened
    std::unordered_set<std::string> soundFontFiles;          // files a size of which has drawn

    Resources::Stats stats;
    // Ids carry it in their top byte, so an id kept from before a reset never finds a new entry.
    std::uint32_t generation = 1;
};


constexpr std::uint32_t kIndexBits = 24, kIndexMask = (1u << kIndexBits) - 1;

// Never destroyed: textures must not outlive their renderer, and at exit it is gone.
State& st();

inline std::size_t bytesOf(int w, int h) { return std::size_t(w) * std::size_t(h) * 4; }
inline std::uint32_t packColor(Color c) { return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a; }

// The entry table (Resources.cpp).
Entry* entry(TextureId id);
Entry& entryAt(TextureId id);
TextureId allocEntry();
void dropTexture(Entry& e);
void dropSurface(Entry& e);
void freeEntry(TextureId id);

// Picture files (PictureFiles.cpp). A made picture ("PATH~KEY") is PATH's file through the recipe.
bool safeName(std::string_view p);
std::string_view fileOf(std::string_view path);  // PATH of "PATH~KEY", else the path itself
extern std::atomic<Resources::Recipe> recipe;
SDL_Surface* decodePicture(const std::string& path);
bool taggedOpaque(const SDL_Surface* surf);
const SpriteTrim* findTrim(const std::string& path);

// Pictures decoded on workers, taken by the main thread at first use (PictureCache.cpp).
std::mutex& preMutex();
std::unordered_map<std::string, SDL_Surface*>& preloaded();
std::unordered_map<std::string, bool>& resident();
extern std::atomic<std::uint64_t> preloadLoads;
extern std::size_t g_pictureBudget;  // picture textures past it not drawn lately go (0: none)
SDL_Surface* takePreloaded(const std::string& path);
void stopMaking();  // waits for the maker's worker to finish (forgetAll)

// Fonts (Fonts.cpp).
TTF_Font* font(std::string_view name, int px, int outlinePx);
TTF_Font* fallbackFont(std::size_t i, int px, int outlinePx);
constexpr std::size_t kFallbacks = 2;
SDL_Surface* toArgb(SDL_Surface* s);
void closeFonts();

// The rendered-text cache (TextRender.cpp).
void evictTexts(std::size_t incomingBytes);

}  // namespace eng::res
