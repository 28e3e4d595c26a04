/*
 * Carries a look between the running scene, the Outfit structure and a line of text. outfitOf()
 * reads the scene and wear() puts an outfit back on, while toText() and fromText() translate
 * between item numbers and picture names using the event's Shape. In each direction a boutique
 * item takes precedence over a numbered one in its category. Reading is strict about the form of
 * the text but lenient about its content: a picture or colour the game lacks is left off and
 * reported.
 */
#include "game/lookbook/Outfit.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "game/dressup/DressUp.h"
#include "game/state/Palettes.h"

namespace lookbook {
namespace {

constexpr const char* kFormat = "look1";
constexpr std::string_view kColourKey = ".colour", kBoutiqueKey = ".boutique";

bool layered(const WardrobeRoom::Category& c) { return c.fit == Fit::Layer || c.fit == Fit::Children; }

// Gives at least one piece and keeps empty ones: "a;;b" gives "a", "" and "b". The pieces point
// into `s`, which must outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    for (std::size_t from = 0;;) {
        std::size_t at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

}  // namespace

// Colours and covers do not count, as they mean nothing without an item.
bool Outfit::empty() const {
    return background == 0 && std::all_of(items.begin(), items.end(), [](int n) { return n == 0; }) &&
           std::all_of(boutique.begin(), boutique.end(), [](const std::string& id) { return id.empty(); });
}

// A category with no boutique item and a number outside 1 to the event's count is treated as bare,
// and its colour and cover are then not recorded either.
Outfit outfitOf(const DressUp& d, const Shape& shape) {
    Outfit o;
    const WardrobeRoom& w = d.wardrobeRoom();
    for (const auto& c : WardrobeRoom::categories()) {
        auto i = std::size_t(c.item);
        int n = w.worn[i];
        if (!w.boutique[i].empty())
            o.boutique[i] = w.boutique[i];
        else if (n > 0 && n <= shape.counts[i])
            o.items[i] = n;
        else
            continue;
        o.colour[i] = w.colour[i];
        const eng::Object* layer = w.*c.layer;
        // An item counts as covered when it is worn but its layer is switched off. Other kinds of
        // category, or one without a layer, are never covered.
        o.covered[i] = layered(c) && layer && !layer->activeSelf();
    }
    o.background = d.flowRoom().BGcounter;
    return o;
}

// The order matters: back to the bare look, then the items, then their colours, and last which
// layers show.
void wear(DressUp& d, const LookState& bare, const Outfit& o) {
    LookHistory::Step step(d.wardrobeRoom().history);
    d.wardrobeRoom().restoreLook(bare);
    d.flowRoom().restoreBackground(bare);
    // Set after the bare look is back and cleared once the layers are settled, so it spans the
    // wearing and painting.
    d.wardrobeRoom().quiet = true;
    WardrobeRoom& w = d.wardrobeRoom();
    auto worn = [&](std::size_t i) { return o.items[i] > 0 || !o.boutique[i].empty(); };
    for (const auto& c : WardrobeRoom::categories()) {
        auto i = std::size_t(c.item);
        if (!o.boutique[i].empty())
            w.wearBoutique(c.item, o.boutique[i], d.sceneCues());
        else if (o.items[i] > 0)
            w.wear(c.item, o.items[i], d.sceneCues());
    }
    for (const auto& c : WardrobeRoom::categories())
        if (int colour = o.colour[std::size_t(c.item)]; colour > 0 && worn(std::size_t(c.item))) w.paint(c.item, colour);
    // The canonical order above decides which of two clashing items shows; the look says.
    for (const auto& c : WardrobeRoom::categories())
        if (worn(std::size_t(c.item)) && layered(c)) stage::show(w.*c.layer, !o.covered[std::size_t(c.item)]);
    d.wardrobeRoom().quiet = false;
    // With 0 the background that restoreBackground() put back stays. Otherwise counter and picture
    // change together, as outfitOf() reads the counter.
    if (o.background > 0) {
        d.flowRoom().BGcounter = o.background;
        stage::setPicture(d.flowRoom().Bg, "bag/bg" + std::to_string(o.background));
    }
}

// Fields that are not set are left out, so a bare look is just "look1". An item number beyond the
// pictures is skipped together with its colour.
std::string toText(const Shape& shape, const Outfit& o) {
    std::string out = kFormat;
    if (o.background > 0) out += ";bg=" + std::to_string(o.background);
    for (const auto& c : WardrobeRoom::categories()) {
        auto i = std::size_t(c.item);
        int n = o.items[i];
        const std::string change = c.change;
        if (!o.boutique[i].empty()) {
            out += ";" + change + std::string(kBoutiqueKey) + "=" + o.boutique[i];
            if (o.covered[i]) out += "!";
        } else if (n > 0 && n <= int(shape.pictures[i].size())) {
            // Item numbers start at 1 and the pictures at 0: item 2 is written as pictures[1].
            out += ";" + change + "=" + shape.pictures[i][std::size_t(n - 1)];
            if (o.covered[i]) out += "!";
        } else {
            continue;
        }
        if (o.colour[i] > 0) out += ";" + change + std::string(kColourKey) + "=" + std::to_string(o.colour[i]);
    }
    return out;
}

// A fault in the form returns at once with `ok` false and the outfit perhaps half filled, so test
// `ok` before using it.
Parsed fromText(const Shape& shape, const std::string& text) {
    Parsed p;
    auto parts = split(text, ';');
    if (parts.empty() || parts[0] != kFormat) return p;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        std::string_view part = parts[k];
        auto eq = part.find('=');
        // An empty piece, as after a trailing ';', has no '=' and makes the whole text unreadable.
        if (eq == std::string_view::npos || eq == 0) return p;
        std::string key(part.substr(0, eq));
        std::string_view value = part.substr(eq + 1);
        if (key == "bg") {
            int bg = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), bg);
            // The number has to use up the whole value: "3" is read, "3x" is refused.
            if (ec != std::errc() || end != value.data() + value.size() || bg < 0 || bg > 99) return p;
            p.outfit.background = bg;
            continue;
        }
        std::string_view field;
        // Takes the ending off the key: "DressChange.colour" leaves the category "DressChange" and
        // the field ".colour". A plain key leaves `field` empty, which means a picture.
        for (std::string_view f : {kColourKey, kBoutiqueKey})
            if (key.size() > f.size() && std::string_view(key).substr(key.size() - f.size()) == f) {
                field = f;
                key.resize(key.size() - f.size());
            }
        const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(key);
        if (!c) return p;
        auto i = std::size_t(c->item);
        if (field == kColourKey) {
            // A colour this game does not have (a newer game's, or a damaged row) is left off:
            // the item is still worn, as drawn.
            int colour = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), colour);
            if (ec != std::errc() || end != value.data() + value.size() || !palettes::swatch(colour) ||
                !WardrobeRoom::colourable(c->item)) {
                std::string why = key + ": colour \"" + std::string(value) + "\" is not a swatch of this game (1.." +
                                  std::to_string(palettes::swatchCount()) + "), worn as drawn";
                eng::Log::line("look: " + why);
                p.dropped.push_back(why);
                continue;
            }
            p.outfit.colour[i] = colour;
            continue;
        }
        bool covered = !value.empty() && value.back() == '!';
        if (covered) value.remove_suffix(1);
        if (field == kBoutiqueKey) {
            if (value.empty()) return p;
            p.outfit.boutique[i] = std::string(value);
            // Clearing the numbered item here, and skipping one that comes later, lets the
            // boutique item win whichever is written first.
            p.outfit.items[i] = 0;
            p.outfit.covered[i] = covered;
            continue;
        }
        const auto& pics = shape.pictures[i];
        auto at = std::find(pics.begin(), pics.end(), value);
        // The count is tested as well, because categories can share pictures: a name may be found
        // in one this event does not offer.
        if (shape.counts[i] == 0 || at == pics.end()) {
            p.missing.emplace_back(value);
            continue;
        }
        if (!p.outfit.boutique[i].empty()) continue;  // the boutique item wins
        p.outfit.items[i] = int(at - pics.begin()) + 1;
        p.outfit.covered[i] = covered;
    }
    // A colour belongs to a worn item.
    for (std::size_t i = 0; i < p.outfit.colour.size(); ++i)
        if (p.outfit.items[i] == 0 && p.outfit.boutique[i].empty()) p.outfit.colour[i] = 0;
    // Reached only when each field had a readable form; `missing` and `dropped` may still have
    // entries.
    p.ok = true;
    return p;
}

}  // namespace lookbook
