#include "game/lookbook/Outfit.h"

#include <algorithm>
#include <charconv>

#include "game/dressup/DressUp.h"

namespace lookbook {
namespace {

constexpr const char* kFormat = "look1";

bool layered(const WardrobeRoom::Category& c) { return c.fit == Fit::Layer || c.fit == Fit::Children; }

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

bool Outfit::empty() const {
    return background == 0 && std::all_of(items.begin(), items.end(), [](int n) { return n == 0; });
}

Outfit outfitOf(const DressUp& d, const Shape& shape) {
    Outfit o;
    for (const auto& c : WardrobeRoom::categories()) {
        auto i = std::size_t(c.item);
        int n = d.wardrobeRoom().worn[i];
        if (n <= 0 || n > shape.counts[i]) continue;
        o.items[i] = n;
        const eng::Object* layer = d.wardrobeRoom().*c.layer;
        o.covered[i] = layered(c) && layer && !layer->activeSelf();
    }
    o.background = d.flowRoom().BGcounter;
    return o;
}

void wear(DressUp& d, const LookState& bare, const Outfit& o) {
    LookHistory::Step step(d.wardrobeRoom().history);
    d.wardrobeRoom().restoreLook(bare);
    d.flowRoom().restoreBackground(bare);
    d.wardrobeRoom().quiet = true;
    for (const auto& c : WardrobeRoom::categories())
        if (int n = o.items[std::size_t(c.item)]; n > 0) d.wardrobeRoom().wear(c.item, n, d.sceneCues());
    // The canonical order above decides which of two clashing items shows; the look says.
    for (const auto& c : WardrobeRoom::categories())
        if (o.items[std::size_t(c.item)] > 0 && layered(c))
            stage::show(d.wardrobeRoom().*c.layer, !o.covered[std::size_t(c.item)]);
    d.wardrobeRoom().quiet = false;
    if (o.background > 0) {
        d.flowRoom().BGcounter = o.background;
        stage::setPicture(d.flowRoom().Bg, "bag/bg" + std::to_string(o.background));
    }
}

std::string toText(const Shape& shape, const Outfit& o) {
    std::string out = kFormat;
    if (o.background > 0) out += ";bg=" + std::to_string(o.background);
    for (const auto& c : WardrobeRoom::categories()) {
        auto i = std::size_t(c.item);
        int n = o.items[i];
        if (n <= 0 || n > int(shape.pictures[i].size())) continue;
        out += ";" + std::string(c.change) + "=" + shape.pictures[i][std::size_t(n - 1)];
        if (o.covered[i]) out += "!";
    }
    return out;
}

Parsed fromText(const Shape& shape, const std::string& text) {
    Parsed p;
    auto parts = split(text, ';');
    if (parts.empty() || parts[0] != kFormat) return p;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        std::string_view part = parts[k];
        auto eq = part.find('=');
        if (eq == std::string_view::npos || eq == 0) return p;
        std::string key(part.substr(0, eq));
        std::string_view value = part.substr(eq + 1);
        if (key == "bg") {
            int bg = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), bg);
            if (ec != std::errc() || end != value.data() + value.size() || bg < 0 || bg > 99) return p;
            p.outfit.background = bg;
            continue;
        }
        const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(key);
        if (!c) return p;
        bool covered = !value.empty() && value.back() == '!';
        if (covered) value.remove_suffix(1);
        auto i = std::size_t(c->item);
        const auto& pics = shape.pictures[i];
        auto at = std::find(pics.begin(), pics.end(), value);
        if (shape.counts[i] == 0 || at == pics.end()) {
            p.missing.emplace_back(value);
            continue;
        }
        p.outfit.items[i] = int(at - pics.begin()) + 1;
        p.outfit.covered[i] = covered;
    }
    p.ok = true;
    return p;
}

}  // namespace lookbook
