/*
 * Turns strings into surfaces and keeps them in a cache bounded by entry count and bytes. A cache
 * miss in `text` goes to `renderText`, which lets SDL_ttf draw the whole string when the text's
 * own font will do. Otherwise `fontPicks` chooses a font per character, `layoutRuns` groups
 * characters into measured runs and lines, and `drawRuns` paints them. An outline is a second pass
 * that becomes the backdrop of the body. `measureLine` shares the picking and layout, so its
 * widths match what is drawn. The cache state lives in `st()`: the map, the recency list and the
 * byte total must change together.
 */
#include "engine/media/ResourceState.h"

#include <algorithm>

namespace eng {
namespace {
using namespace res;

// Malformed input never fails: each byte that starts no complete sequence becomes U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // `n` is the number of continuation bytes the lead byte promises, -1 for a byte that
        // cannot lead. For E2 82 AC, n is 2 and c starts as 2, then becomes 0x82 and finally
        // 0x20AC.
        int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        char32_t c = n == 0 ? b : n == 1 ? (b & 0x1f) : n == 2 ? (b & 0x0f) : (b & 0x07);
        bool ok = n >= 0 && i + std::size_t(n) < s.size();
        for (int k = 1; ok && k <= n; ++k) {
            auto cb = static_cast<unsigned char>(s[i + std::size_t(k)]);
            ok = (cb & 0xc0) == 0x80;
            c = c << 6 | (cb & 0x3f);
        }
        out.push_back(ok ? c : 0xfffd);
        // After a bad sequence only one byte is skipped, so a valid character right behind a
        // truncated one is still decoded.
        i += ok ? std::size_t(n) + 1 : 1;
    }
    return out;
}

// The inverse of `decodeUtf8` for one character: 0xE9 gives C3 (0xC0 | 3) and A9 (0x80 | 0x29).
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
        // Allocated at the first character the own font lacks; the characters before it get 0,
        // which is right for them.
        if (picks.empty()) picks.assign(cps.size(), 0);
        mixed = true;
        if (invisible(c)) {
            picks[i] = -1;
            continue;
        }
        // The first fallback that has the glyph wins. When none has it the pick stays 0, and the
        // own font draws whatever it shows for a missing glyph.
        for (std::size_t k = 0; k < kFallbacks; ++k)
            if (provided(fallbackFont(k, px, 0), c)) {
                picks[i] = int(k) + 1;
                break;
            }
    }
    if (!mixed) picks.clear();
    return picks;
}

// A stretch of one line drawn with a single font; `font` is a pick as in `fontPicks`, and `w` is
// measured without outline.
struct Run {
    int font = 0;
    std::string text;
    int w = 0;
};
using Line = std::vector<Run>;

// `pick` must not be -1; `layoutRuns` drops those characters. For pick 0 the caller's font is
// returned as it is, so an outline pass has to hand in the outlined one.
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
            // Added even when nothing follows, so "a\n\nb" keeps its blank middle line and a
            // closing new line yields an empty last one.
            words.emplace_back();
            afterSpace = false;
            continue;
        }
        if (picks[i] < 0) continue;
        bool space = c == ' ';
        // A word starts at the first visible character after a space, which makes leading spaces a
        // word of their own.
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
        // Measured apart from the word, because spaces at the end of a line may hang past the edge
        // without forcing a break.
        if (w.spaces > 0) w.trailing = runWidth(own, std::string(std::size_t(w.spaces), ' '));
    }
    std::vector<Line> lines(1);
    int x = 0;
    for (auto& w : words) {
        // With wrap 100, x 60 and a word 50 wide of which 10 is trailing space, 60 + 50 - 10 is
        // not above 100 and the word stays. `x > 0` keeps a word wider than the limit from leaving
        // an empty line before it.
        if (wrap > 0 && x > 0 && x + w.w - w.trailing > wrap) {
            // The previous word's spaces do not hang past the edge.
            if (!lines.back().empty()) {
                // A wrap only follows a word that ended in spaces, so the last run is in the own
                // font and can be measured again with it.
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
    // Three lines with skip 50, height 48 and outline 2 give 2 * 50 + 48 + 4 = 152.
    int h = std::max(1, skip * int(lines.size() - 1) + height + 2 * outlinePx);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Transparent, but in the text's colour: blending soft glyph edges onto transparent black
    // would darken them.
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
                // Ascents come from the fonts without outline in both passes, so body and outline
                // get the same positions and differ only by the shift in `overOutline`.
                SDL_Rect at{x, y + ascent - TTF_FontAscent(pickFont(own, r.font, style.px, 0)), part->w, part->h};
                SDL_BlitSurface(part, nullptr, out, &at);
                SDL_FreeSurface(part);
            }
            // Advances by the body's width even in the outline pass or when the run could not be
            // drawn, which keeps the two passes aligned.
            x += r.w;
        }
    }
    return out;
}

// The text's body drawn over its outline (the outline's pictures are `outlinePx` larger on every
// side); the body alone when the outline could not be drawn.
SDL_Surface* overOutline(SDL_Surface* body, SDL_Surface* outline, int outlinePx) {
    // Takes over both surfaces and returns the one that survives; the caller frees only that.
    if (!outline) return body;
    SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
    SDL_Rect at{outlinePx, outlinePx, body->w, body->h};
    SDL_BlitSurface(body, nullptr, outline, &at);
    SDL_FreeSurface(body);
    return outline;
}

// The caller owns the result; nullptr when the font or the body fails. A failed outline still
// yields the plain body.
SDL_Surface* renderText(const std::string& str, const Resources::TextStyle& style) {
    TTF_Font* f = font(style.font, style.px, 0);
    if (!f) return nullptr;
    // ASCII text leaves `cps` empty, hence no picks, and goes straight to SDL_ttf.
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
    // The limit grows by the outline on both sides: 300 with outline 2 becomes 304. 0 must stay 0,
    // or the outline alone would start to wrap.
    int wrap = style.wrapWidth > 0 ? style.wrapWidth + 2 * style.outlinePx : 0;
    SDL_Surface* out = toArgb(TTF_RenderUTF8_Blended_Wrapped(fo, str.c_str(), oc, Uint32(wrap)));
    return overOutline(body, out, style.outlinePx);
}

}  // namespace

namespace res {

// Makes room for one more text of `incomingBytes`. It stops once the list is empty, so a text
// above the byte limit is still cached, alone.
void evictTexts(std::size_t incomingBytes) {
    auto& s = st();
    while (!s.lru.empty() && (s.texts.size() + 1 > s.textLimit || s.textBytes + incomingBytes > s.textBytesLimit)) {
        auto it = s.texts.find(s.lru.back());
        if (it != s.texts.end()) {
            // Must come before `freeEntry`, which resets the entry and with it the size to
            // subtract.
            if (Entry* e = entry(it->second.id)) s.textBytes -= bytesOf(e->w, e->h);
            freeEntry(it->second.id);
            s.texts.erase(it);
        }
        s.lru.pop_back();
    }
    s.stats.textEntries = s.texts.size();
}

}  // namespace res

using namespace res;

TextureId Resources::text(std::string_view text, const TextStyle& style) {
    if (text.empty() || style.px <= 0) return 0;
    auto& s = st();
    // The probe keeps its values between calls, so every field is set here; reusing it lets the
    // strings keep their buffers on a hit.
    TextKey& k = s.probe;
    k.font.assign(style.font);
    k.text.assign(text);
    k.px = style.px;
    k.wrap = std::max(0, style.wrapWidth);
    k.align = style.align;
    // Alpha is fixed at 255, so styles that differ only in text alpha share one entry.
    k.color = packColor({style.color.r, style.color.g, style.color.b, 255});
    bool outlined = style.outline.a != 0 && style.outlinePx > 0;
    k.outline = outlined ? packColor(style.outline) : 0;
    k.outlinePx = outlined ? style.outlinePx : 0;
    if (auto it = s.texts.find(k); it != s.texts.end()) {
        // Splicing moves the node without invalidating the iterator stored in the item.
        s.lru.splice(s.lru.begin(), s.lru, it->second.lru);
        return it->second.id;
    }
    SDL_Surface* surf = renderText(k.text, style);
    if (!surf) return 0;
    ++s.stats.textRenders;
    std::size_t bytes = bytesOf(surf->w, surf->h);
    // Runs before `allocEntry`, so an id freed here can be reused at once, under a new serial.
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
        // No wrapping here; if the text has new lines, the widest line counts.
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

}  // namespace eng
