#include "game/lookbook/ShareCode.h"

#include <cstdint>
#include <vector>

#include "engine/core/Utf8.h"

namespace lookbook {
namespace {

constexpr int kVersionBits = 3, kEventBits = 4, kBackgroundBits = 4, kItemBits = 4, kCrcBits = 20;
constexpr int kCrcChars = kCrcBits / 5;
constexpr int kGroup = 5;
constexpr std::uint32_t kPoly = 0x8359F;  // degree 20 with a constant term: every burst up to 20 bits shows

using Bits = std::vector<bool>;

void put(Bits& b, unsigned v, int n) {
    for (int i = n - 1; i >= 0; --i) b.push_back((v >> i) & 1u);
}

struct Reader {
    const Bits& b;
    std::size_t at = 0;
    bool short_ = false;
    unsigned get(int n) {
        unsigned v = 0;
        for (int i = 0; i < n; ++i) {
            if (at >= b.size()) {
                short_ = true;
                return 0;
            }
            v = (v << 1) | unsigned(b[at++]);
        }
        return v;
    }
};

std::uint32_t crc(const Bits& b) {
    std::uint32_t r = 0;
    for (bool bit : b) {
        bool top = ((r >> (kCrcBits - 1)) & 1u) != bit;
        r = (r << 1) & ((1u << kCrcBits) - 1);
        if (top) r ^= kPoly;
    }
    return r;
}

bool layered(const WardrobeRoom::Category& c) { return c.fit == Fit::Layer || c.fit == Fit::Children; }

// The look's fields after the header, as bits.
void putLook(Bits& b, const Shape& s, const Outfit& o) {
    for (const auto& c : WardrobeRoom::categories())
        if (s.offers(c.item)) put(b, unsigned(o.items[std::size_t(c.item)]), kItemBits);
    for (const auto& c : WardrobeRoom::categories())
        if (s.offers(c.item) && layered(c) && o.items[std::size_t(c.item)] > 0)
            put(b, o.covered[std::size_t(c.item)] ? 1 : 0, 1);
}

// Reads the look; false when the bits run out.
bool getLook(Reader& r, const Shape& s, Outfit& o) {
    for (const auto& c : WardrobeRoom::categories())
        if (s.offers(c.item)) o.items[std::size_t(c.item)] = int(r.get(kItemBits));
    for (const auto& c : WardrobeRoom::categories())
        if (s.offers(c.item) && layered(c) && o.items[std::size_t(c.item)] > 0)
            o.covered[std::size_t(c.item)] = r.get(1) == 1;
    return !r.short_;
}

int charsFor(std::size_t payloadBits) { return int((payloadBits + 4) / 5) + kCrcChars; }

Decoded refuse(Refusal why, std::string message) {
    Decoded d;
    d.refusal = why;
    d.message = std::move(message);
    return d;
}

}  // namespace

std::string encode(const Shape& shape, const Outfit& o, int version) {
    Bits b;
    put(b, unsigned(version), kVersionBits);
    put(b, unsigned(shape.event), kEventBits);
    put(b, unsigned(o.background), kBackgroundBits);
    putLook(b, shape, o);
    while (b.size() % 5) b.push_back(false);
    put(b, crc(b), kCrcBits);
    std::string out;
    for (std::size_t i = 0; i < b.size(); i += 5) {
        unsigned v = 0;
        for (std::size_t k = 0; k < 5; ++k) v = (v << 1) | unsigned(b[i + k]);
        if (i > 0 && (i / 5) % kGroup == 0) out += '-';
        out += kCodeAlphabet[v];
    }
    return out;
}

Decoded decode(std::string_view code, const std::function<const Shape*(int)>& shapeOf) {
    Bits b;
    std::size_t chars = 0;
    for (std::size_t at = 0; at < code.size(); ++at) {
        char ch = code[at];
        if (ch == '-' || ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') continue;
        char up = (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch;
        auto v = kCodeAlphabet.find(up);
        // The message quotes the whole character (an "é", not half of it; U+FFFD for a broken one).
        if (v == std::string_view::npos)
            return refuse(Refusal::Mistyped,
                          "That code is mistyped: codes never use \"" + eng::utf8::quoted(code, at) + "\".");
        put(b, unsigned(v), 5);
        ++chars;
    }
    if (chars == 0) return refuse(Refusal::Empty, "Type or paste a code first.");

    // What the code says of itself, read as far as it goes.
    Reader head{b};
    unsigned version = head.get(kVersionBits);
    const Shape* shape = head.short_ ? nullptr : shapeOf(int(head.get(kEventBits)));
    unsigned background = head.get(kBackgroundBits);
    Outfit o;
    o.background = int(background);
    bool complete = shape && version == kCodeVersion && getLook(head, *shape, o);
    int wanted = complete ? charsFor(head.at) : 0;

    bool intact = false;
    if (chars > std::size_t(kCrcChars)) {
        Bits payload(b.begin(), b.end() - kCrcBits);
        Reader tail{b, payload.size()};
        intact = tail.get(kCrcBits) == crc(payload);
    }
    if (!intact) {
        if ((complete && int(chars) < wanted) || (!complete && shape && version == kCodeVersion))
            return refuse(Refusal::Truncated, "That code is cut short: " + std::to_string(chars) + " of " +
                                                  std::to_string(complete ? wanted : charsFor(b.size())) +
                                                  " characters. Copy all of it.");
        return refuse(Refusal::Mistyped, "That code is mistyped or was changed: check it letter by letter.");
    }
    if (version > unsigned(kCodeVersion))
        return refuse(Refusal::NewerVersion, "That code comes from a newer version of the game: update to load it.");
    if (!complete || version == 0 || int(chars) != wanted || background > 9)
        return refuse(Refusal::Mistyped, "That code is mistyped or was changed: check it letter by letter.");
    for (std::size_t i = head.at; i < b.size() - kCrcBits; ++i)
        if (b[i]) return refuse(Refusal::Mistyped, "That code is mistyped or was changed: check it letter by letter.");
    for (const auto& c : WardrobeRoom::categories()) {
        auto i = std::size_t(c.item);
        if (o.items[i] > shape->counts[i])
            return refuse(Refusal::UnknownItems,
                          "That code names items the " + shape->title + " wardrobe does not have.");
    }
    Decoded d;
    d.shape = shape;
    d.outfit = o;
    return d;
}

}  // namespace lookbook
