/*
 * Loads the colour table on first use and answers lookups from it. The first call to table() reads
 * and parses the file under a mutex and keeps the result for the rest of the process; the lookups
 * by number and by id go through that call. Parsing is all or nothing: swatches are read first
 * because palettes refer to them by number, and the first error gives an empty table and a reason,
 * which load() logs.
 */
#include "game/state/Palettes.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace palettes {
namespace {

std::mutex g_mutex;
Table* g_table = nullptr;  // never freed: workers may read it until the process ends

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB"
bool readColour(const std::string& s, Swatch& out) {
    if (s.size() != 7 || s[0] != '#') return false;
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = hexDigit(s[std::size_t(i) + 1])) < 0) return false;
    // Two hex digits make one byte: in "#FF8000" red is 15 * 16 + 15 = 255 and green is 8 * 16 + 0
    // = 128.
    out.r = std::uint8_t(v[0] * 16 + v[1]);
    out.g = std::uint8_t(v[2] * 16 + v[3]);
    out.b = std::uint8_t(v[4] * 16 + v[5]);
    return true;
}

Table load() {
    std::ifstream in(eng::Assets::dir() / "data" / "palettes.json", std::ios::binary);
    if (!in) {
        eng::Log::line("palettes: data/palettes.json cannot be read; items keep their drawn colours");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    Table t = parse(text.str(), &why);
    if (!why.empty()) eng::Log::line("palettes: data/palettes.json: " + why);
    return t;
}

}  // namespace

Table parse(std::string_view text, std::string* why) {
    // With exceptions off, broken JSON yields a discarded value, which is no object and so fails
    // the first check below.
    auto j = nlohmann::json::parse(text, nullptr, false);
    // Hands back a fresh table, dropping whatever was read so far. `why` is written only here, so
    // it must not be null, and it stays untouched on success.
    auto fail = [&](std::string w) {
        *why = std::move(w);
        return Table{};
    };
    if (!j.is_object() || !j.contains("swatches") || !j["swatches"].is_array() || !j.contains("palettes") ||
        !j["palettes"].is_array())
        return fail("expected an object with the lists \"swatches\" and \"palettes\"");
    Table t;
    for (std::size_t i = 0; i < j["swatches"].size(); ++i) {
        const auto& s = j["swatches"][i];
        const std::string at = "swatches[" + std::to_string(i) + "]";
        Swatch w;
        w.number = int(i) + 1;
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty())
            return fail(at + ".name: missing or empty");
        w.name = s["name"].get<std::string>();
        if (!s.contains("rgb") || !s["rgb"].is_string() || !readColour(s["rgb"].get<std::string>(), w))
            return fail(at + ".rgb: expected a colour written \"#RRGGBB\"");
        std::string finish = s.value("finish", std::string("plain"));
        if (finish == "metallic")
            w.finish = Finish::Metallic;
        else if (finish == "neon")
            w.finish = Finish::Neon;
        else if (finish != "plain")
            return fail(at + ".finish: \"" + finish + "\" is not plain, metallic or neon");
        t.swatches.push_back(std::move(w));
    }
    int frees = 0;
    for (std::size_t i = 0; i < j["palettes"].size(); ++i) {
        const auto& p = j["palettes"][i];
        const std::string at = "palettes[" + std::to_string(i) + "]";
        Palette out;
        if (!p.is_object() || !p.contains("id") || !p["id"].is_string() || p["id"].get<std::string>().empty())
            return fail(at + ".id: missing or empty");
        out.id = p["id"].get<std::string>();
        for (const Palette& before : t.palettes)
            if (before.id == out.id) return fail(at + ".id: \"" + out.id + "\" twice");
        out.name = p.value("name", out.id);
        out.free = p.value("free", false);
        frees += out.free;
        if (!p.contains("swatches") || !p["swatches"].is_array() || p["swatches"].empty())
            return fail(at + ".swatches: expected a list of swatch numbers");
        for (const auto& n : p["swatches"]) {
            // The range is checked in long long and the number narrowed to int only afterwards, so
            // a huge one cannot wrap into a valid swatch number.
            if (!n.is_number_integer() || n.get<long long>() < 1 || n.get<long long>() > (long long)t.swatches.size())
                return fail(at + ".swatches: " + n.dump() + " is not a swatch number (1.." +
                            std::to_string(t.swatches.size()) + ")");
            out.swatches.push_back(n.get<int>());
        }
        t.palettes.push_back(std::move(out));
    }
    if (frees != 1) return fail("expected exactly one palette with \"free\": true, found " + std::to_string(frees));
    return t;
}

const Table& table() {
    std::lock_guard lock(g_mutex);
    // Even the empty table of a failed load is kept, so the file is tried only once.
    if (!g_table) g_table = new Table(load());
    return *g_table;
}

// Assigning into the existing object keeps references from table() good, but pointers got earlier
// from swatch() or palette() point into the replaced lists and must be fetched again.
void setForTests(Table t) {
    std::lock_guard lock(g_mutex);
    if (!g_table)
        g_table = new Table(std::move(t));
    else
        *g_table = std::move(t);
}

const Swatch* swatch(int number) {
    const Table& t = table();
    // 0 is turned away before the subtraction below, which would make it a huge index; number 3 is
    // element 2.
    if (number < 1 || number > int(t.swatches.size())) return nullptr;
    return &t.swatches[std::size_t(number - 1)];
}

int swatchCount() { return int(table().swatches.size()); }

const Palette* palette(std::string_view id) {
    for (const Palette& p : table().palettes)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace palettes
