/*
 * Packs a look into a short code of letters and groups, and unpacks it again. encode() writes a
 * header, the look and padding as bits, appends a checksum and spells each five bits as one
 * character. decode() goes the other way, and first reads what the code claims, so that a failed
 * checksum can be explained as cut short or mistyped. putLook() and getLook() have to visit the
 * same fields in the same order, since nothing in the bits names them. Items are stored as
 * numbers, so a code makes sense only with the Shape of its event.
 */
#include "game/lookbook/ShareCode.h"

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/lookbook/BoutiqueOrder.h"
#include "game/state/Palettes.h"

namespace lookbook {
namespace {

// The header takes 3 + 4 + 4 = 11 bits. Changing a width changes how existing codes are read.
constexpr int kVersionBits = 3, kEventBits = 4, kBackgroundBits = 4, kItemBits = 4, kCrcBits = 20;
constexpr int kCrcChars = kCrcBits / 5;
constexpr int kGroup = 5;
// Boutique places (six bits a chunk) and swatch numbers (five bits a chunk), each chunk after a
// bit that says whether another follows; at most three chunks.
constexpr int kPlaceBits = 6, kSwatchBits = 5, kMaxChunks = 3;
constexpr std::uint32_t kPoly = 0x8359F;  // degree 20 with a constant term: every burst up to 20 bits shows

using Bits = std::vector<bool>;

// Highest bit first: put(b, 5, 3) appends 1, 0, 1. Bits of `v` above the lowest `n` are lost, so
// the value has to fit.
void put(Bits& b, unsigned v, int n) {
    for (int i = n - 1; i >= 0; --i) b.push_back((v >> i) & 1u);
}

// Reading past the end gives 0 and sets `short_`, which stays set, so a caller can read many
// fields and test once at the end. It refers to the bits without copying them.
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

// Divides bit by bit, keeping the remainder in the low 20 bits. Encoder and decoder must feed it
// the same bits, padding included.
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

// Lowest chunk first. With six bits a chunk, 70 is written as "more" and 6, then "last" and 1, as
// 6 + 1 * 64 = 70. Three chunks hold 18 bits of a place or 15 of a swatch; anything above is lost.
void putNumber(Bits& b, unsigned v, int chunkBits) {
    for (int chunk = 1;; ++chunk) {
        bool more = (v >> chunkBits) != 0 && chunk < kMaxChunks;
        put(b, more ? 1 : 0, 1);
        put(b, v & ((1u << chunkBits) - 1), chunkBits);
        v >>= chunkBits;
        if (!more) return;
    }
}

// The reverse of putNumber(): each further chunk is shifted up by the bits already read.
unsigned getNumber(Reader& r, int chunkBits) {
    unsigned v = 0;
    for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
        bool more = r.get(1) == 1;
        v |= r.get(chunkBits) << (chunk * chunkBits);
        if (!more) break;
    }
    return v;
}

// The boutique place of the category's item, -1: a seed item or none (or one the boutique
// does not list).
int boutiquePlace(const Outfit& o, std::size_t i) { return o.boutique[i].empty() ? -1 : boutiqueIndex(o.boutique[i]); }

// Looks only at categories the event offers, since putLook() writes no others. A boutique item
// without a place in the list does not count, as it could not be written.
bool needsVersion2(const Shape& s, const Outfit& o) {
    for (const auto& c : WardrobeRoom::categories()) {
        auto i = std::size_t(c.item);
        if (s.offers(c.item) && (boutiquePlace(o, i) >= 0 || o.colour[i] > 0)) return true;
    }
    return false;
}

// The look's fields after the header, as bits: the items and covers of version 1, then from
// version 2 for each category the event offers a bit that says whether more follows: then
// whether a boutique item is worn (its place, and whether it is covered) and whether a colour
// is (its swatch).
void putLook(Bits& b, const Shape& s, const Outfit& o, int version) {
    // A category with a boutique item writes 0 here, so its cover bit is left for the version 2
    // part.
    auto seedItem = [&](std::size_t i) { return boutiquePlace(o, i) >= 0 ? 0 : o.items[i]; };
    for (const auto& c : WardrobeRoom::categories())
        if (s.offers(c.item)) put(b, unsigned(seedItem(std::size_t(c.item))), kItemBits);
    for (const auto& c : WardrobeRoom::categories())
        if (s.offers(c.item) && layered(c) && seedItem(std::size_t(c.item)) > 0)
            put(b, o.covered[std::size_t(c.item)] ? 1 : 0, 1);
    if (version < 2) return;
    for (const auto& c : WardrobeRoom::categories()) {
        if (!s.offers(c.item)) continue;
        auto i = std::size_t(c.item);
        int place = boutiquePlace(o, i);
        bool worn = place >= 0 || o.items[i] > 0;
        bool coloured = worn && o.colour[i] > 0;
        // A category with neither a boutique item nor a colour costs this single bit.
        put(b, place >= 0 || coloured ? 1 : 0, 1);
        if (place < 0 && !coloured) continue;
        put(b, place >= 0 ? 1 : 0, 1);
        if (place >= 0) {
            putNumber(b, unsigned(place), kPlaceBits);
            if (layered(c)) put(b, o.covered[i] ? 1 : 0, 1);
        }
        put(b, coloured ? 1 : 0, 1);
        // Swatches count from 1, so one less is stored; getLook() adds it back.
        if (coloured) putNumber(b, unsigned(o.colour[i] - 1), kSwatchBits);
    }
}

// Reads the look; false when the bits run out. Boutique places are checked by the caller.
bool getLook(Reader& r, const Shape& s, Outfit& o, unsigned version, std::array<int, kItemCount>& places) {
    // -1 means no boutique item, as 0 is a valid place.
    places.fill(-1);
    for (const auto& c : WardrobeRoom::categories())
        if (s.offers(c.item)) o.items[std::size_t(c.item)] = int(r.get(kItemBits));
    for (const auto& c : WardrobeRoom::categories())
        if (s.offers(c.item) && layered(c) && o.items[std::size_t(c.item)] > 0)
            o.covered[std::size_t(c.item)] = r.get(1) == 1;
    if (version >= 2)
        for (const auto& c : WardrobeRoom::categories()) {
            // The bit is read only for an offered category. Reading one for the others would shift
            // everything that follows.
            if (!s.offers(c.item) || r.get(1) == 0) continue;
            auto i = std::size_t(c.item);
            if (r.get(1) == 1) {
                places[i] = int(getNumber(r, kPlaceBits));
                if (layered(c)) o.covered[i] = r.get(1) == 1;
            }
            if (r.get(1) == 1) o.colour[i] = int(getNumber(r, kSwatchBits)) + 1;
        }
    return !r.short_;
}

// Rounds the payload up to whole characters and adds the checksum: 31 bits give 7 + 4 = 11
// characters.
int charsFor(std::size_t payloadBits) { return int((payloadBits + 4) / 5) + kCrcChars; }

Decoded refuse(Refusal why, std::string message) {
    Decoded d;
    d.refusal = why;
    d.message = std::move(message);
    return d;
}

}  // namespace

// By default picks version 1 whenever it can hold the look, so older games can read the code too.
// Asking for version 1 outright leaves out colours and boutique items.
std::string encode(const Shape& shape, const Outfit& o, int version) {
    if (version == kOldestThatHolds) version = needsVersion2(shape, o) ? 2 : 1;
    Bits b;
    put(b, unsigned(version), kVersionBits);
    put(b, unsigned(shape.event), kEventBits);
    put(b, unsigned(o.background), kBackgroundBits);
    putLook(b, shape, o, version);
    while (b.size() % 5) b.push_back(false);
    // The checksum is worked out before its bits are appended. The payload was padded to a
    // multiple of five and the checksum is four characters exactly, so the loop below never reads
    // past the end.
    put(b, crc(b), kCrcBits);
    std::string out;
    for (std::size_t i = 0; i < b.size(); i += 5) {
        unsigned v = 0;
        for (std::size_t k = 0; k < 5; ++k) v = (v << 1) | unsigned(b[i + k]);
        // A dash goes before the 6th, 11th and each later fifth character, never at the end.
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
        // Dashes and blanks are skipped wherever they stand, so a code pasted with other grouping
        // or line breaks still reads.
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
    // shapeOf() may give null for an event it does not know; the look is then not read at all.
    const Shape* shape = head.short_ ? nullptr : shapeOf(int(head.get(kEventBits)));
    unsigned background = head.get(kBackgroundBits);
    Outfit o;
    o.background = int(background);
    std::array<int, kItemCount> places{};
    bool known = version >= 1 && version <= unsigned(kCodeVersion);
    bool complete = shape && known && getLook(head, *shape, o, version, places);
    // The fields read so far tell how long the whole code should be, which the checks below
    // compare with its real length.
    int wanted = complete ? charsFor(head.at) : 0;

    bool intact = false;
    // Four characters or fewer would be a checksum with nothing before it. The test also keeps the
    // subtraction below inside the bits.
    if (chars > std::size_t(kCrcChars)) {
        Bits payload(b.begin(), b.end() - kCrcBits);
        Reader tail{b, payload.size()};
        intact = tail.get(kCrcBits) == crc(payload);
    }
    if (!intact) {
        // Cut short means that the look ended too early for its own fields or for its checksum.
        // Any other mismatch is reported as a typing error.
        if ((complete && int(chars) < wanted) || (!complete && shape && known))
            return refuse(Refusal::Truncated, "That code is cut short: " + std::to_string(chars) + " of " +
                                                  std::to_string(complete ? wanted : charsFor(b.size())) +
                                                  " characters. Copy all of it.");
        return refuse(Refusal::Mistyped, "That code is mistyped or was changed: check it letter by letter.");
    }
    // Asked only once the checksum holds: a single wrong letter at the start could otherwise pass
    // for a newer version.
    if (version > unsigned(kCodeVersion))
        return refuse(Refusal::NewerVersion, "That code comes from a newer version of the game: update to load it.");
    // The length has to match exactly, so extra characters are refused even with a matching
    // checksum. Four bits can hold backgrounds up to 15, hence the limit.
    if (!complete || version == 0 || int(chars) != wanted || background > 9)
        return refuse(Refusal::Mistyped, "That code is mistyped or was changed: check it letter by letter.");
    // The padding between the look and the checksum has to be zero, as encode() writes it.
    for (std::size_t i = head.at; i < b.size() - kCrcBits; ++i)
        if (b[i]) return refuse(Refusal::Mistyped, "That code is mistyped or was changed: check it letter by letter.");
    Decoded d;
    // A code holds an item's place in this list, not its id: place 3 is the fourth entry.
    // Reordering the list would make existing codes name other items.
    const auto& order = boutiqueOrder();
    for (const auto& c : WardrobeRoom::categories()) {
        auto i = std::size_t(c.item);
        // Four bits reach 15, which may be more than the event has in this category.
        if (o.items[i] > shape->counts[i])
            return refuse(Refusal::UnknownItems,
                          "That code names items the " + shape->title + " wardrobe does not have.");
        if (places[i] >= int(order.size()))
            return refuse(Refusal::UnknownItems,
                          "That code names a boutique item this game does not sell yet: update to load it.");
        if (places[i] >= 0) {
            o.boutique[i] = order[std::size_t(places[i])];
            o.items[i] = 0;
        }
        // A colour this game does not have (a newer game's) is left off: the item is worn as drawn.
        bool worn = o.items[i] > 0 || !o.boutique[i].empty();
        // Tested after the boutique item is filled in, so that its colour is not taken for one
        // without an item.
        if (o.colour[i] > 0 && (!worn || !palettes::swatch(o.colour[i]) || !WardrobeRoom::colourable(c.item))) {
            std::string why = std::string(c.change) + ": colour " + std::to_string(o.colour[i]) +
                              " is not a swatch of this game (1.." + std::to_string(palettes::swatchCount()) +
                              "), worn as drawn";
            eng::Log::line("share code: " + why);
            d.dropped.push_back(why);
            o.colour[i] = 0;
        }
    }
    d.shape = shape;
    d.outfit = o;
    return d;
}

}  // namespace lookbook
