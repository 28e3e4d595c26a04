#include "engine/media/Resources.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/media/PngReader.h"

namespace eng {
namespace {

constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFallbackBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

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
State& st() {
    static State* s = new State;
    return *s;
}

// Decoded on workers, taken by the main thread at first use.
std::mutex& preMutex() {
    static std::mutex m;
    return m;
}
std::unordered_map<std::string, SDL_Surface*>& preloaded() {
    static auto* m = new std::unordered_map<std::string, SDL_Surface*>;
    return *m;
}
std::unordered_map<std::string, bool>& resident() {  // decoded already: a preload is not needed
    static auto* m = new std::unordered_map<std::string, bool>;
    return *m;
}
std::atomic<std::uint64_t> preloadLoads{0};

// Resource names come from data files: keep them inside the assets folder.
bool safeName(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.front() == '\\') return false;
    std::size_t start = 0;
    while (start <= p.size()) {
        std::size_t end = p.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = p.size();
        if (p.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return p.find('\0') == std::string_view::npos;
}

// Whether the bytes are a whole PNG: the signature, then chunks that each fit in the file and
// match their checksum, up to IEND. libpng prints its own complaints about a damaged file to
// stderr, so a damaged one never reaches it.
bool wholePng(const std::vector<unsigned char>& d, std::string* why) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    auto be32 = [&](std::size_t at) {
        return std::uint32_t(d[at]) << 24 | std::uint32_t(d[at + 1]) << 16 | std::uint32_t(d[at + 2]) << 8 | d[at + 3];
    };
    if (d.size() < 8 || std::memcmp(d.data(), signature, 8) != 0) {
        *why = "not a PNG file";
        return false;
    }
    for (std::size_t at = 8;;) {
        if (d.size() - at < 12) {
            *why = "the file ends early";
            return false;
        }
        std::uint32_t length = be32(at);
        if (length > d.size() - at - 12) {
            *why = "the file ends early";
            return false;
        }
        std::uint32_t crc = 0xffffffffu;
        for (std::size_t i = at + 4; i < at + 8 + length; ++i) crc = table[(crc ^ d[i]) & 0xff] ^ (crc >> 8);
        if ((crc ^ 0xffffffffu) != be32(at + 8 + length)) {
            *why = "a damaged " + std::string(reinterpret_cast<const char*>(&d[at + 4]), 4) + " chunk";
            return false;
        }
        if (std::memcmp(&d[at + 4], "IEND", 4) == 0) return true;
        at += 12 + length;
    }
}

// Whether a big picture covers what lies under it: worth knowing for full-screen backdrops,
// too costly to check for every small sprite.
bool fullyOpaque(SDL_Surface* surf) {
    if (!surf || std::size_t(surf->w) * std::size_t(surf->h) < std::size_t(512) * 512) return false;
    if (surf->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < surf->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) + std::size_t(y) * std::size_t(surf->pitch));
        Uint32 all = 0xff000000u;
        for (int x = 0; x < surf->w; ++x) all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u) return false;
    }
    return true;
}

// The decoder notes on the surface whether it is opaque (surfaces' userdata is ours to use),
// so that the scan runs on the worker that decoded it, not on the main thread.
const char kOpaqueTag = 0;
bool taggedOpaque(const SDL_Surface* surf) { return surf->userdata == &kOpaqueTag; }

SDL_Surface* decodePicture(const std::string& path) {
    if (!safeName(path)) return nullptr;
    auto file = Assets::file("pictures", path, ".png");
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    std::streamoff size = in.tellg();
    if (size < 0) return nullptr;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return nullptr;
    std::string why;
    if (!wholePng(bytes, &why)) {
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    // Its chunks' checksums were checked just now: the decoder need not check them again.
    SDL_Surface* s = readCheckedPng(bytes.data(), bytes.size(), &why);
    if (!s) {
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    if (fullyOpaque(s)) s->userdata = const_cast<char*>(&kOpaqueTag);
    return s;
}

SDL_Surface* takePreloaded(const std::string& path) {
    std::lock_guard lock(preMutex());
    auto& pre = preloaded();
    auto it = pre.find(path);
    if (it == pre.end()) return nullptr;
    SDL_Surface* s = it->second;
    pre.erase(it);
    return s;
}

std::size_t bytesOf(int w, int h) { return std::size_t(w) * std::size_t(h) * 4; }

Entry* entry(TextureId id) {
    auto& s = st();
    std::uint32_t index = id & kIndexMask;
    if (index == 0 || index > s.entries.size() || (id >> kIndexBits) != (s.generation & 0xff)) return nullptr;
    Entry& e = s.entries[index - 1];
    return e.kind == Entry::Kind::Free ? nullptr : &e;
}

Entry& entryAt(TextureId id) { return st().entries[(id & kIndexMask) - 1]; }

std::uint64_t g_serial = 0;
std::uint64_t g_draws = 0;
// Enough for a dress-up scene's visible pictures several times over; what the wardrobe has
// shown and no longer shows goes first.
std::size_t g_pictureBudget = std::size_t(40) << 20;

// Every entry, whatever its kind, gets a serial of its own: the painter keys its scaled copies
// by it, so two pictures made at run time never share one.
TextureId allocEntry() {
    auto& s = st();
    TextureId id = 0;
    if (!s.freeIds.empty()) {
        id = s.freeIds.back();
        s.freeIds.pop_back();
    } else {
        s.entries.emplace_back();
        id = TextureId(s.entries.size()) | (s.generation & 0xff) << kIndexBits;
    }
    entryAt(id).serial = ++g_serial;
    return id;
}

void dropTexture(Entry& e) {
    auto& s = st();
    if (e.texture) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        s.stats.textureBytes -= bytesOf(e.w, e.h);
        if (e.kind == Entry::Kind::Picture) --s.stats.pictureTextures;
    }
}

void dropSurface(Entry& e) {
    if (e.surface) {
        SDL_FreeSurface(e.surface);
        e.surface = nullptr;
        st().stats.surfaceBytes -= bytesOf(e.w, e.h);
    }
}

void freeEntry(TextureId id) {
    Entry* e = entry(id);
    if (!e) return;
    dropTexture(*e);
    dropSurface(*e);
    *e = Entry{};
    st().freeIds.push_back(id);
}

void loadTrims() {
    auto& s = st();
    if (s.trimsLoaded) return;
    s.trimsLoaded = true;
    auto file = Assets::dir() / "pictures" / "sprites.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    try {
        auto j = nlohmann::json::parse(in);
        for (auto& [name, v] : j.items()) {
            const auto& c = v.at("canvas");
            const auto& r = v.at("rect");
            s.trims[name] = {{c.at(0).get<float>(), c.at(1).get<float>()},
                             {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()}};
        }
    } catch (const std::exception& e) {
        Log::line(std::string("cannot read pictures/sprites.json: ") + e.what());
    }
}

const SpriteTrim* findTrim(const std::string& path) {
    loadTrims();
    auto& t = st().trims;
    auto it = t.find(path);
    return it == t.end() ? nullptr : &it->second;
}

void ensureTtf() {
    if (!TTF_WasInit()) TTF_Init();
}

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

std::uint32_t packColor(Color c) { return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a; }

SDL_Surface* toArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// Characters the game's fonts lack (emoji in a look's name, symbols, other scripts) are drawn
// from these, the first that has them; SDL_ttf draws one font per call, so such a text is laid
// out here run by run.
constexpr const char* kSymbolFont = "fonts/symbols";
constexpr const char* kSystemSymbolFont = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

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
constexpr std::size_t kFallbacks = 2;

std::vector<char32_t> decodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        char32_t c = n == 0 ? b : n == 1 ? (b & 0x1f) : n == 2 ? (b & 0x0f) : (b & 0x07);
        bool ok = n >= 0 && i + std::size_t(n) < s.size();
        for (int k = 1; ok && k <= n; ++k) {
            auto cb = static_cast<unsigned char>(s[i + std::size_t(k)]);
            ok = (cb & 0xc0) == 0x80;
            c = c << 6 | (cb & 0x3f);
        }
        out.push_back(ok ? c : 0xfffd);
        i += ok ? std::size_t(n) + 1 : 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xc0 | c >> 6);
        out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += char(0xe0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3f));
        out += char(0x80 | (c & 0x3f));
    } else {
        out += char(0xf0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3f));
        out += char(0x80 | (c >> 6 & 0x3f));
        out += char(0x80 | (c & 0x3f));
    }
}

bool asciiOnly(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Joiners and emoji presentation selectors shape a colour emoji; drawn alone they are boxes.
bool invisible(char32_t c) { return c == 0x200d || (c >= 0xfe00 && c <= 0xfe0f); }

bool provided(TTF_Font* f, char32_t c) { return f && TTF_GlyphIsProvided32(f, Uint32(c)) != 0; }

// The font each character is drawn in: 0 the text's own, 1.. a fallback; -1 nothing drawn.
// Empty when the text's own font has every character (SDL_ttf draws it in one go).
std::vector<int> fontPicks(const std::vector<char32_t>& cps, TTF_Font* f, int px) {
    std::vector<int> picks;
    bool mixed = false;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (c == '\n' || c == ' ' || provided(f, c)) continue;
        if (picks.empty()) picks.assign(cps.size(), 0);
        mixed = true;
        if (invisible(c)) {
            picks[i] = -1;
            continue;
        }
        for (std::size_t k = 0; k < kFallbacks; ++k)
            if (provided(fallbackFont(k, px, 0), c)) {
                picks[i] = int(k) + 1;
                break;
            }
    }
    if (!mixed) picks.clear();
    return picks;
}

struct Run {
    int font = 0;
    std::string text;
    int w = 0;
};
using Line = std::vector<Run>;

TTF_Font* pickFont(TTF_Font* own, int pick, int px, int outlinePx) {
    return pick == 0 ? own : fallbackFont(std::size_t(pick - 1), px, outlinePx);
}

int runWidth(TTF_Font* f, const std::string& text) {
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int lineWidth(const Line& line) {
    int w = 0;
    for (auto& r : line) w += r.w;
    return w;
}

// Lines of runs, broken at new lines and, when `wrap` > 0, between words.
std::vector<Line> layoutRuns(const std::vector<char32_t>& cps, const std::vector<int>& picks, TTF_Font* own, int px,
                             int wrap) {
    // Words: a word holds its trailing spaces (in the text's own font); a new line ends a paragraph.
    struct Word {
        Line runs;
        int w = 0, trailing = 0, spaces = 0;  // trailing: the width of its spaces
        bool breakAfter = false;
    };
    std::vector<Word> words(1);
    bool afterSpace = false;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (c == '\n') {
            words.back().breakAfter = true;
            words.emplace_back();
            afterSpace = false;
            continue;
        }
        if (picks[i] < 0) continue;
        bool space = c == ' ';
        if (!space && afterSpace) words.emplace_back();
        afterSpace = space;
        int pick = space ? 0 : picks[i];
        Word& word = words.back();
        if (word.runs.empty() || word.runs.back().font != pick) word.runs.push_back({pick, {}, 0});
        appendUtf8(word.runs.back().text, c);
        word.spaces = space ? word.spaces + 1 : 0;
    }
    for (auto& w : words) {
        for (auto& r : w.runs) {
            r.w = runWidth(pickFont(own, r.font, px, 0), r.text);
            w.w += r.w;
        }
        if (w.spaces > 0) w.trailing = runWidth(own, std::string(std::size_t(w.spaces), ' '));
    }
    std::vector<Line> lines(1);
    int x = 0;
    for (auto& w : words) {
        if (wrap > 0 && x > 0 && x + w.w - w.trailing > wrap) {
            // The previous word's spaces do not hang past the edge.
            if (!lines.back().empty()) {
                Run& r = lines.back().back();
                std::size_t keep = r.text.find_last_not_of(' ');
                r.text.resize(keep == std::string::npos ? 0 : keep + 1);
                r.w = runWidth(own, r.text);
            }
            lines.emplace_back();
            x = 0;
        }
        for (auto& r : w.runs) lines.back().push_back(r);
        x += w.w;
        if (w.breakAfter) {
            lines.emplace_back();
            x = 0;
        }
    }
    return lines;
}

// Draws laid-out lines with the fonts at `outlinePx` (0: the body; `ownDrawn` is the text's own
// font at that outline) in `color`; every run sits on the text font's baseline, each line aligned
// in the widest.
SDL_Surface* drawRuns(const std::vector<Line>& lines, TTF_Font* own, TTF_Font* ownDrawn,
                      const Resources::TextStyle& style, int outlinePx, SDL_Color color) {
    int width = 0;
    for (auto& l : lines) width = std::max(width, lineWidth(l));
    if (style.wrapWidth > 0 && lines.size() > 1) width = std::max(width, style.wrapWidth);
    int skip = TTF_FontLineSkip(own), height = TTF_FontHeight(own), ascent = TTF_FontAscent(own);
    int w = std::max(1, width + 2 * outlinePx);
    int h = std::max(1, skip * int(lines.size() - 1) + height + 2 * outlinePx);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, color.r, color.g, color.b, 0));
    for (std::size_t li = 0; li < lines.size(); ++li) {
        int lw = lineWidth(lines[li]);
        int x = style.align == 0 ? 0 : style.align == 2 ? width - lw : (width - lw) / 2;
        int y = int(li) * skip;
        for (auto& r : lines[li]) {
            TTF_Font* f = pickFont(ownDrawn, r.font, style.px, outlinePx);
            SDL_Surface* part = f && !r.text.empty() ? TTF_RenderUTF8_Blended(f, r.text.c_str(), color) : nullptr;
            if (part) {
                SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_BLEND);
                SDL_Rect at{x, y + ascent - TTF_FontAscent(pickFont(own, r.font, style.px, 0)), part->w, part->h};
                SDL_BlitSurface(part, nullptr, out, &at);
                SDL_FreeSurface(part);
            }
            x += r.w;
        }
    }
    return out;
}

// The text's body drawn over its outline (the outline's pictures are `outlinePx` larger on every
// side); the body alone when the outline could not be drawn.
SDL_Surface* overOutline(SDL_Surface* body, SDL_Surface* outline, int outlinePx) {
    if (!outline) return body;
    SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
    SDL_Rect at{outlinePx, outlinePx, body->w, body->h};
    SDL_BlitSurface(body, nullptr, outline, &at);
    SDL_FreeSurface(body);
    return outline;
}

SDL_Surface* renderText(const std::string& str, const Resources::TextStyle& style) {
    TTF_Font* f = font(style.font, style.px, 0);
    if (!f) return nullptr;
    auto cps = asciiOnly(str) ? std::vector<char32_t>{} : decodeUtf8(str);
    auto picks = fontPicks(cps, f, style.px);
    bool outlined = style.outline.a != 0 && style.outlinePx > 0;
    SDL_Color fg{style.color.r, style.color.g, style.color.b, 255};
    SDL_Color oc{style.outline.r, style.outline.g, style.outline.b, 255};
    if (!picks.empty()) {
        auto lines = layoutRuns(cps, picks, f, style.px, std::max(0, style.wrapWidth));
        SDL_Surface* body = drawRuns(lines, f, f, style, 0, fg);
        if (!body || !outlined) return body;
        TTF_Font* fo = font(style.font, style.px, style.outlinePx);
        SDL_Surface* out = fo ? drawRuns(lines, f, fo, style, style.outlinePx, oc) : nullptr;
        return overOutline(body, out, style.outlinePx);
    }
    int align = style.align == 0 ? TTF_WRAPPED_ALIGN_LEFT : style.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(f, align);
    SDL_Surface* body = toArgb(TTF_RenderUTF8_Blended_Wrapped(f, str.c_str(), fg, Uint32(std::max(0, style.wrapWidth))));
    if (!body || !outlined) return body;
    TTF_Font* fo = font(style.font, style.px, style.outlinePx);
    if (!fo) return body;
    TTF_SetFontWrappedAlign(fo, align);
    int wrap = style.wrapWidth > 0 ? style.wrapWidth + 2 * style.outlinePx : 0;
    SDL_Surface* out = toArgb(TTF_RenderUTF8_Blended_Wrapped(fo, str.c_str(), oc, Uint32(wrap)));
    return overOutline(body, out, style.outlinePx);
}

void evictTexts(std::size_t incomingBytes) {
    auto& s = st();
    while (!s.lru.empty() && (s.texts.size() + 1 > s.textLimit || s.textBytes + incomingBytes > s.textBytesLimit)) {
        auto it = s.texts.find(s.lru.back());
        if (it != s.texts.end()) {
            if (Entry* e = entry(it->second.id)) s.textBytes -= bytesOf(e->w, e->h);
            freeEntry(it->second.id);
            s.texts.erase(it);
        }
        s.lru.pop_back();
    }
    s.stats.textEntries = s.texts.size();
}

void forgetAll(bool keepDecoded = false) {
    auto& s = st();
    for (auto& e : s.entries) {
        dropTexture(e);
        dropSurface(e);
    }
    s.entries.clear();
    if ((++s.generation & 0xff) == 0) ++s.generation;
    s.freeIds.clear();
    s.pictures.clear();
    s.exists.clear();
    s.trims.clear();
    s.trimsLoaded = false;
    s.texts.clear();
    s.lru.clear();
    s.textBytes = 0;
    closeFonts();
    {
        std::lock_guard lock(preMutex());
        if (!keepDecoded) {
            for (auto& [p, surf] : preloaded()) SDL_FreeSurface(surf);
            preloaded().clear();
        }
        resident().clear();
    }
    s.stats = {};
    preloadLoads = 0;
}

}  // namespace

TextureId Resources::picture(const std::string& path) {
    auto& s = st();
    if (auto it = s.pictures.find(path); it != s.pictures.end()) return it->second;
    SDL_Surface* surf = takePreloaded(path);
    if (!surf) {
        surf = decodePicture(path);
        if (surf) ++s.stats.pictureLoads;
    }
    if (!surf) {
        // A file that is there but cannot be decoded is a damaged install, not a missing name.
        std::error_code ec;
        if (safeName(path) && std::filesystem::exists(Assets::file("pictures", path, ".png"), ec))
            Log::line("cannot decode picture " + path + ": " + SDL_GetError());
        else
            Log::line("missing picture " + path);
        s.pictures.emplace(path, 0);
        return 0;
    }
    TextureId id = allocEntry();
    Entry& e = entryAt(id);
    e.kind = Entry::Kind::Picture;
    e.opaque = taggedOpaque(surf);
    e.path = path;
    e.trim = findTrim(path);
    e.surface = surf;
    e.w = surf->w;
    e.h = surf->h;
    s.stats.surfaceBytes += bytesOf(e.w, e.h);
    s.pictures.emplace(path, id);
    {
        std::lock_guard lock(preMutex());
        resident()[path] = true;
        // A preload that finished while this thread decoded the same file is not needed.
        if (auto it = preloaded().find(path); it != preloaded().end()) {
            SDL_FreeSurface(it->second);
            preloaded().erase(it);
        }
    }
    return id;
}

bool Resources::pictureExists(const std::string& path) {
    auto& s = st();
    if (auto it = s.pictures.find(path); it != s.pictures.end()) return it->second != 0;
    if (auto it = s.exists.find(path); it != s.exists.end()) return it->second;
    std::error_code ec;
    bool yes = safeName(path) && std::filesystem::is_regular_file(Assets::file("pictures", path, ".png"), ec);
    s.exists.emplace(path, yes);
    return yes;
}

Vec2 Resources::pictureSize(const std::string& path) {
    if (const SpriteTrim* t = trim(path)) return t->canvas;
    TextureId id = picture(path);
    return textureSize(id);
}

const SpriteTrim* Resources::trim(const std::string& path) { return findTrim(path); }

void Resources::preload(const std::string& path) {
    {
        std::lock_guard lock(preMutex());
        if (resident().count(path) || preloaded().count(path)) return;
    }
    SDL_Surface* surf = decodePicture(path);
    if (!surf) return;  // the main thread logs it when it is used
    ++preloadLoads;
    std::lock_guard lock(preMutex());
    if (resident().count(path) || !preloaded().emplace(path, surf).second) SDL_FreeSurface(surf);
}

bool Resources::uploadAhead(const std::string& path) {
    auto& s = st();
    if (!s.renderer) return true;
    bool decoded = false;
    {
        std::lock_guard lock(preMutex());
        decoded = preloaded().count(path) > 0;
    }
    if (auto it = s.pictures.find(path); it != s.pictures.end()) {
        Entry* e = entry(it->second);
        if (!e || e->texture) return true;
        if (!e->surface && !decoded) return false;
        texture(it->second);
        return true;
    }
    if (!decoded) return false;
    if (TextureId id = picture(path)) texture(id);
    return true;
}

void Resources::dropPreloaded(const std::vector<std::string>& paths) {
    std::lock_guard lock(preMutex());
    auto& pre = preloaded();
    for (auto& p : paths)
        if (auto it = pre.find(p); it != pre.end()) {
            SDL_FreeSurface(it->second);
            pre.erase(it);
        }
}

std::size_t Resources::preloadedCount() {
    std::lock_guard lock(preMutex());
    return preloaded().size();
}

std::size_t Resources::preloadedBytes() {
    std::lock_guard lock(preMutex());
    std::size_t bytes = 0;
    for (auto& [p, surf] : preloaded()) bytes += bytesOf(surf->w, surf->h);
    return bytes;
}

bool Resources::setRuntimePicture(const std::string& name, int w, int h, const std::uint8_t* pixels, int bytesPerPixel) {
    if (name.empty() || w <= 0 || h <= 0 || !pixels || (bytesPerPixel != 3 && bytesPerPixel != 4)) return false;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels), w, h, bytesPerPixel * 8, w * bytesPerPixel,
        bytesPerPixel == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!view) return false;
    SDL_Surface* surf = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(view);
    if (!surf) return false;
    removeRuntimePicture(name);
    auto& s = st();
    TextureId id = allocEntry();
    Entry& e = entryAt(id);
    e.kind = Entry::Kind::Runtime;
    e.path = name;
    e.surface = surf;
    e.w = surf->w;
    e.h = surf->h;
    s.stats.surfaceBytes += bytesOf(e.w, e.h);
    s.pictures[name] = id;
    return true;
}

void Resources::removeRuntimePicture(const std::string& name) {
    auto& s = st();
    auto it = s.pictures.find(name);
    if (it == s.pictures.end()) return;
    Entry* e = entry(it->second);
    if (!e || e->kind != Entry::Kind::Runtime) return;
    freeEntry(it->second);
    s.pictures.erase(it);
}

TextureId Resources::text(std::string_view text, const TextStyle& style) {
    if (text.empty() || style.px <= 0) return 0;
    auto& s = st();
    TextKey& k = s.probe;
    k.font.assign(style.font);
    k.text.assign(text);
    k.px = style.px;
    k.wrap = std::max(0, style.wrapWidth);
    k.align = style.align;
    k.color = packColor({style.color.r, style.color.g, style.color.b, 255});
    bool outlined = style.outline.a != 0 && style.outlinePx > 0;
    k.outline = outlined ? packColor(style.outline) : 0;
    k.outlinePx = outlined ? style.outlinePx : 0;
    if (auto it = s.texts.find(k); it != s.texts.end()) {
        s.lru.splice(s.lru.begin(), s.lru, it->second.lru);
        return it->second.id;
    }
    SDL_Surface* surf = renderText(k.text, style);
    if (!surf) return 0;
    ++s.stats.textRenders;
    std::size_t bytes = bytesOf(surf->w, surf->h);
    evictTexts(bytes);
    TextureId id = allocEntry();
    Entry& e = entryAt(id);
    e.kind = Entry::Kind::Text;
    e.surface = surf;
    e.w = surf->w;
    e.h = surf->h;
    s.stats.surfaceBytes += bytes;
    s.textBytes += bytes;
    s.lru.push_front(k);
    s.texts.emplace(k, TextItem{id, s.lru.begin()});
    s.stats.textEntries = s.texts.size();
    return id;
}

Vec2 Resources::measureLine(std::string_view text, std::string_view fontName, int px) {
    if (px <= 0) return {};
    TTF_Font* f = font(fontName, px, 0);
    if (!f) return {};
    int w = 0, h = 0;
    std::string str(text);
    auto cps = asciiOnly(str) ? std::vector<char32_t>{} : decodeUtf8(str);
    if (auto picks = fontPicks(cps, f, px); !picks.empty()) {
        for (auto& line : layoutRuns(cps, picks, f, px, 0)) w = std::max(w, lineWidth(line));
    } else if (!str.empty() && TTF_SizeUTF8(f, str.c_str(), &w, &h) != 0) {
        w = 0;
    }
    return {float(w), float(TTF_FontLineSkip(f))};
}

void Resources::setTextCacheLimit(std::size_t entries, std::size_t bytes) {
    auto& s = st();
    s.textLimit = std::max<std::size_t>(1, entries);
    s.textBytesLimit = bytes;
    evictTexts(0);
}

Vec2 Resources::textureSize(TextureId id) {
    Entry* e = entry(id);
    return e ? Vec2{float(e->w), float(e->h)} : Vec2{};
}

SDL_Texture* Resources::texture(TextureId id) {
    Entry* e = entry(id);
    if (!e) return nullptr;
    e->lastDrawn = ++g_draws;
    if (e->texture) return e->texture;
    auto& s = st();
    if (!s.renderer) return nullptr;
    if (!e->surface && e->kind == Entry::Kind::Picture) {
        // Dropped after a scene change and shown again: decode it anew.
        e->surface = takePreloaded(e->path);
        if (!e->surface && (e->surface = decodePicture(e->path))) ++s.stats.pictureLoads;
        if (!e->surface) return nullptr;
        s.stats.surfaceBytes += bytesOf(e->w, e->h);
        std::lock_guard lock(preMutex());
        resident()[e->path] = true;
    }
    if (!e->surface) return nullptr;
    e->texture = SDL_CreateTextureFromSurface(s.renderer, e->surface);
    if (!e->texture) return nullptr;
    SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
    ++s.stats.uploads;
    s.stats.textureBytes += bytesOf(e->w, e->h);
    if (e->kind == Entry::Kind::Picture) ++s.stats.pictureTextures;
    dropSurface(*e);
    return e->texture;
}

std::uint64_t Resources::serial(TextureId id) {
    Entry* e = entry(id);
    return e ? e->serial : 0;
}

bool Resources::opaque(TextureId id) {
    Entry* e = entry(id);
    return e && e->opaque;
}

void Resources::setRenderer(SDL_Renderer* renderer) {
    auto& s = st();
    if (s.renderer == renderer) return;
    // Pictures decoded before there was any renderer (start-up decodes the first scene's
    // while the window opens) are not tied to one: they wait for their first draw.
    forgetAll(s.renderer == nullptr && renderer != nullptr);
    s.renderer = renderer;
}

SDL_Renderer* Resources::renderer() { return st().renderer; }

void Resources::setPictureBudget(std::size_t bytes) { g_pictureBudget = bytes; }

void Resources::trimPictures() {
    auto& s = st();
    if (g_pictureBudget == 0) return;
    std::size_t held = 0;
    std::vector<Entry*> pics;
    for (auto& e : s.entries)
        if (e.kind == Entry::Kind::Picture && e.texture) {
            held += bytesOf(e.w, e.h);
            pics.push_back(&e);
        }
    if (held <= g_pictureBudget) return;
    std::sort(pics.begin(), pics.end(), [](Entry* a, Entry* b) { return a->lastDrawn < b->lastDrawn; });
    // What the latest frames drew stays, whatever the budget says.
    constexpr std::uint64_t kRecentDraws = 2000;
    bool dropped = false;
    for (Entry* e : pics) {
        if (held <= g_pictureBudget || e->lastDrawn + kRecentDraws > g_draws) break;
        held -= bytesOf(e->w, e->h);
        dropTexture(*e);
        dropped = true;
        std::lock_guard lock(preMutex());
        resident().erase(e->path);
    }
#ifdef __GLIBC__
    // Pictures are big blocks from the middle of the heap: give their pages back for real.
    if (dropped) malloc_trim(0);
#endif
}

void Resources::releaseExcept(const std::unordered_set<std::string>& keep) {
    auto& s = st();
    for (auto& e : s.entries)
        if (e.kind == Entry::Kind::Picture && e.texture && !keep.count(e.path)) {
            dropTexture(e);
            std::lock_guard lock(preMutex());
            resident().erase(e.path);
        }
}

TextureId Resources::adopt(SDL_Surface* surface) {
    if (!surface) return 0;
    SDL_Surface* surf = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surf = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!surf) return 0;
    }
    auto& s = st();
    TextureId id = allocEntry();
    Entry& e = entryAt(id);
    e.kind = Entry::Kind::Adopted;
    e.surface = surf;
    e.w = surf->w;
    e.h = surf->h;
    s.stats.surfaceBytes += bytesOf(e.w, e.h);
    return id;
}

void Resources::release(TextureId id) {
    if (Entry* e = entry(id); e && e->kind == Entry::Kind::Adopted) freeEntry(id);
}

void Resources::resetForTests() { forgetAll(); }

Resources::Stats Resources::stats() {
    Stats out = st().stats;
    out.pictureLoads += preloadLoads.load();
    std::lock_guard lock(preMutex());
    for (auto& [p, surf] : preloaded()) out.surfaceBytes += bytesOf(surf->w, surf->h);
    return out;
}

}  // namespace eng
