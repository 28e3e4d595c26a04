#include "game/stage/Colourway.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/media/Resources.h"
#include "game/state/Palettes.h"

namespace colourway {
namespace {

constexpr std::string_view kMark = "~c";

// OKLab: lightness and two colour axes; steps in it look like equal steps.
struct Lab {
    float L = 0, a = 0, b = 0;
};

const std::array<float, 256>& toLinear() {
    static const auto t = [] {
        std::array<float, 256> out{};
        for (int i = 0; i < 256; ++i) {
            float c = float(i) / 255.0f;
            out[std::size_t(i)] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        return out;
    }();
    return t;
}

constexpr int kGammaSteps = 4096;
const std::array<std::uint8_t, kGammaSteps + 1>& toSrgb() {
    static const auto t = [] {
        std::array<std::uint8_t, kGammaSteps + 1> out{};
        for (int i = 0; i <= kGammaSteps; ++i) {
            float c = float(i) / kGammaSteps;
            float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
            out[std::size_t(i)] = std::uint8_t(std::clamp(s * 255.0f + 0.5f, 0.0f, 255.0f));
        }
        return out;
    }();
    return t;
}

Lab lab(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8) {
    const auto& lin = toLinear();
    float r = lin[r8], g = lin[g8], b = lin[b8];
    float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

std::uint32_t rgb(const Lab& c) {
    float l = c.L + 0.3963377774f * c.a + 0.2158037573f * c.b;
    float m = c.L - 0.1055613458f * c.a - 0.0638541728f * c.b;
    float s = c.L - 0.0894841775f * c.a - 1.2914855480f * c.b;
    l = l * l * l;
    m = m * m * m;
    s = s * s * s;
    float lin[3] = {4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s,
                    -1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s,
                    -0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s};
    const auto& g = toSrgb();
    std::uint32_t out = 0;
    for (float v : lin) out = out << 8 | g[std::size_t(std::clamp(v, 0.0f, 1.0f) * kGammaSteps + 0.5f)];
    return out;
}

float chroma(const Lab& c) { return std::sqrt(c.a * c.a + c.b * c.b); }
float hueOf(const Lab& c) { return std::atan2(c.b, c.a); }
float hueGap(float h1, float h2) {
    float d = std::fabs(h1 - h2);
    return std::min(d, 6.2831853f - d);
}
float smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

constexpr float kNeutral = 0.035f;  // chroma below which a colour reads as grey, white or black
constexpr float kPale = 0.06f;      // an item mostly this pale (cream, ivory) is painted as a white one
constexpr float kDeg = 3.14159265f / 180.0f;

// The character's skin tones as the art draws them (lit, plain, shaded), so skin in an item's
// picture (a hand, a shoulder) is told apart from the item's paint.
const std::vector<Lab>& skinTones() {
    static const std::vector<Lab> tones = [] {
        const std::uint32_t base[] = {0xfde6d8, 0xf7d0b6, 0xecb892, 0xdc9e72, 0xc48456, 0xa4673f, 0x80492b, 0x5c331f};
        std::vector<Lab> out;
        for (std::uint32_t c : base)
            for (float k : {-0.12f, 0.0f, 0.18f}) {
                auto ch = [&](int shift) {
                    float v = float((c >> shift) & 0xff);
                    return std::uint8_t(k < 0 ? v * (1 + k) : v + (255 - v) * k);
                };
                out.push_back(lab(ch(16), ch(8), ch(0)));
            }
        return out;
    }();
    return tones;
}

float skinDistance(const Lab& c) {
    float best = 1e9f;
    for (const Lab& t : skinTones()) {
        float d = (c.L - t.L) * (c.L - t.L) + (c.a - t.a) * (c.a - t.a) + (c.b - t.b) * (c.b - t.b);
        best = std::min(best, d);
    }
    return std::sqrt(best);
}

// The item's own paint: its main hue (or none: a white, grey or black item) and how light and
// how strong that colour is where it is not in shadow.
struct Paint {
    bool neutral = false;
    float hue = 0, L = 0.6f, C = 0;
    bool skinLike = false;  // the paint itself is close to a skin tone: no skin to keep apart
};

Paint paintOf(const std::uint32_t* px, int w, int h, int pitch) {
    constexpr int kBins = 36;
    std::array<double, kBins> bins{};
    double opaque = 0, colourful = 0;
    int step = std::max(1, int(std::sqrt(double(w) * h / 40000.0)));  // enough samples for a histogram
    std::vector<Lab> samples;
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step) {
            std::uint32_t p = px[std::size_t(y) * std::size_t(pitch) + std::size_t(x)];
            if ((p >> 24) < 200) continue;
            Lab c = lab(std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p));
            samples.push_back(c);
            opaque += 1;
            float C = chroma(c);
            if (C < kPale) continue;
            colourful += 1;
            int bin = int(std::floor((hueOf(c) + 3.14159265f) / 6.2831853f * kBins)) % kBins;
            bins[std::size_t(bin)] += C;
        }
    Paint p;
    if (opaque == 0) return p;
    if (colourful < opaque * 0.3) {
        // A white, grey or black item: its paint is the neutral pixels that are not outline.
        p.neutral = true;
        double sum = 0, sa = 0, sb = 0, n = 0, top = 0;
        for (const Lab& c : samples)
            if (chroma(c) < kPale) top = std::max(top, double(c.L));
        for (const Lab& c : samples)
            if (chroma(c) < kPale && c.L > top * 0.7) sum += c.L, sa += c.a, sb += c.b, n += 1;
        if (n == 0) return p;
        p.L = float(sum / n);
        p.skinLike = skinDistance(Lab{p.L, float(sa / n), float(sb / n)}) < 0.05f;
        return p;
    }
    int best = 0;
    double bestWeight = -1;
    for (int i = 0; i < kBins; ++i) {
        double wgt = bins[std::size_t(i)] + 0.5 * (bins[std::size_t((i + 1) % kBins)] + bins[std::size_t((i + kBins - 1) % kBins)]);
        if (wgt > bestWeight) bestWeight = wgt, best = i;
    }
    float centre = (float(best) + 0.5f) / kBins * 6.2831853f - 3.14159265f;
    // The paint's hue, lightness and chroma: the mean over its hue, outlines (its darkest
    // pixels) aside.
    double sa = 0, sb = 0, sL = 0, sC = 0, n = 0, top = 0;
    for (const Lab& c : samples)
        if (chroma(c) >= kNeutral && hueGap(hueOf(c), centre) < 20 * kDeg) top = std::max(top, double(c.L));
    for (const Lab& c : samples)
        if (chroma(c) >= kNeutral && hueGap(hueOf(c), centre) < 20 * kDeg && c.L > top * 0.6) {
            sa += c.a, sb += c.b, sL += c.L, sC += chroma(c), n += 1;
        }
    p.hue = float(std::atan2(sb, sa));
    p.L = float(sL / n);
    p.C = float(sC / n);
    p.skinLike = skinDistance(Lab{p.L, p.C * std::cos(p.hue), p.C * std::sin(p.hue)}) < 0.05f;
    return p;
}

// How much of a pixel is the item's paint (0: keep it as drawn).
float paintWeight(const Paint& paint, const Lab& c) {
    float C = chroma(c);
    float w;
    if (paint.neutral)
        w = 1 - smooth(kPale, kPale * 1.6f, C);
    else
    {
        // A strong colour far from the paint's hue is another paint (a gold buckle on a camel
        // coat); the hue of a weak one (an outline, a shadow) wanders more, so it may stray further.
        float tolerance = (12 + 28 * (1 - smooth(0.04f, 0.12f, C))) * kDeg;
        w = smooth(kNeutral * 0.5f, kNeutral * 1.5f, C) *
            (1 - smooth(tolerance, tolerance * 1.8f, hueGap(hueOf(c), paint.hue)));
    }
    if (w > 0 && !paint.skinLike) w *= smooth(0.02f, 0.045f, skinDistance(c));
    return w;
}

// The pixel's colour in the swatch: its lightness keeps its place relative to the paint's (the
// shading and the darker outline stay as strong), its hue its small offset from the paint's.
Lab repainted(const Paint& paint, const Lab& c, const Lab& target, palettes::Finish finish) {
    float Lt = target.L, Ld = std::clamp(paint.L, 0.05f, 0.98f);
    // Above the paint (highlights) the steps are scaled to the room left above the swatch, but
    // never blown up: a white item turned dark keeps its highlights soft.
    float L = c.L <= Ld ? Lt * (c.L / Ld) : Lt + (c.L - Ld) * std::min((1 - Lt) / (1 - Ld), 1.5f);
    if (finish == palettes::Finish::Metallic) L = std::clamp(Lt + (L - Lt) * 1.7f, 0.0f, 1.0f);
    if (finish == palettes::Finish::Neon) L = Lt + (L - Lt) * 0.7f;
    float Ct = chroma(target), ht = hueOf(target);
    float C, hue;
    if (paint.neutral) {
        C = Ct * std::clamp(L / std::max(Lt, 0.05f), 0.4f, 1.0f);
        hue = ht;
    } else {
        C = Ct * std::clamp(chroma(c) / std::max(paint.C, 0.01f), 0.0f, 1.6f);
        float off = hueOf(c) - paint.hue;
        if (off > 3.14159265f) off -= 6.2831853f;
        if (off < -3.14159265f) off += 6.2831853f;
        // Outlines and shadows take the swatch's own hue (a dark line tinted off it reads as a
        // mistake); the lit parts keep half of their small offsets (the gradient's warmth).
        hue = ht + off * 0.5f * smooth(0.5f * Ld, 0.8f * Ld, c.L);
    }
    if (finish == palettes::Finish::Neon) C *= 1.2f;
    return {L, C * std::cos(hue), C * std::sin(hue)};
}

void recipe(std::uint32_t* argb, int w, int h, int pitch, std::string_view key) {
    if (key.size() < 2 || key[0] != 'c') return;
    int number = 0;
    auto [end, ec] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
    if (ec != std::errc() || end != key.data() + key.size()) return;
    if (const palettes::Swatch* s = palettes::swatch(number)) recolour(argb, w, h, pitch, *s);
}

}  // namespace

std::string pictureOf(std::string_view drawn, int colour) {
    std::string out(drawnPicture(drawn));
    if (colour <= 0) return out;
    install();  // every made picture's name comes from here: the cache can make it from now on
    return out + std::string(kMark) + std::to_string(colour);
}

std::string_view drawnPicture(std::string_view picture) {
    auto at = picture.rfind(kMark);
    return at == std::string_view::npos ? picture : picture.substr(0, at);
}

int colourOf(std::string_view picture) {
    auto at = picture.rfind(kMark);
    if (at == std::string_view::npos) return 0;
    int n = 0;
    auto digits = picture.substr(at + kMark.size());
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return ec == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

void recolour(std::uint32_t* argb, int w, int h, int pitch, const palettes::Swatch& swatch) {
    if (w <= 0 || h <= 0) return;
    const Paint paint = paintOf(argb, w, h, pitch);
    const Lab target = lab(swatch.r, swatch.g, swatch.b);
    // Flat fills repeat one colour many times: the last colours seen are remembered.
    constexpr std::size_t kCache = 4096;
    struct Slot {
        std::uint32_t from = 0xffffffffu, to = 0;
    };
    std::vector<Slot> cache(kCache);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = argb + std::size_t(y) * std::size_t(pitch);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            if ((p >> 24) == 0) continue;
            std::uint32_t colour = p & 0xffffffu;
            Slot& slot = cache[(colour * 2654435761u) >> 20 & (kCache - 1)];
            if (slot.from != colour) {
                Lab c = lab(std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour));
                float wgt = paintWeight(paint, c);
                std::uint32_t out = colour;
                if (wgt > 0.002f) {
                    Lab n = repainted(paint, c, target, swatch.finish);
                    out = rgb({c.L + (n.L - c.L) * wgt, c.a + (n.a - c.a) * wgt, c.b + (n.b - c.b) * wgt});
                }
                slot = {colour, out};
            }
            row[x] = (p & 0xff000000u) | slot.to;
        }
    }
}

void install() { eng::Resources::setRecipe(&recipe); }

}  // namespace colourway
