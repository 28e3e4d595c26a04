/*
 * Turns a scene's wardrobe JSON into plain structs and keeps each result in a process-wide map,
 * while event entries are read again on every request. Reading is tolerant: a missing key or a
 * wrong type falls back to a default, and a wardrobe that cannot be read still comes back as a
 * value with ok false. Later lookups go by picture array name and by item numbers from 1, which
 * index pictures and tags in parallel. References handed out point into the map, so they last
 * until it is cleared.
 */
#include "content/dressup/WardrobeData.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace dressup {

namespace {
std::map<std::string, Wardrobe>& cache() {
    static std::map<std::string, Wardrobe> c;
    return c;
}

// Parsing with exceptions off turns malformed text into a discarded value, so a missing file and
// broken JSON both end as false.
bool readJson(const std::string& name, nlohmann::json& out) {
    std::ifstream in(eng::Assets::file("data", name, ".json"));
    if (!in) return false;
    out = nlohmann::json::parse(in, nullptr, false);
    return !out.is_discarded();
}

// Entries that are not strings are dropped and later ones move up: ["a", 3, "b"] gives two items,
// with "b" as number 2.
std::vector<std::string> strings(const nlohmann::json& j) {
    std::vector<std::string> v;
    if (!j.is_array()) return v;
    for (auto& s : j)
        if (s.is_string()) v.push_back(s.get<std::string>());
    return v;
}

std::string str(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A value written as 2.0 is not an integer to the library and takes the fallback.
int num(const nlohmann::json& j, const char* key, int fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// The name a category's panel shows: its words apart, as a player reads them; a few
// categories are named for what they hold.
std::string tabTitle(const std::string& category) {
    static const std::map<std::string, std::string> named{
        {"SkinTones", "Skin tone"}, {"EyeShade", "Eye shadow"}, {"Fans", "Fans, roses & wands"},
        {"Hairs", "Hair"}, {"Background", "Backgrounds"}};
    if (auto it = named.find(category); it != named.end()) return it->second;
    std::string out;
    // A capital after the first character starts a new lowercased word: "LipColors" becomes "Lip
    // colors".
    for (char c : category) {
        if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) {
            out += ' ';
            c = char(std::tolower(static_cast<unsigned char>(c)));
        }
        out += c;
    }
    return out;
}

Wardrobe parse(const std::string& scene) {
    Wardrobe w;
    w.scene = scene;
    nlohmann::json j;
    if (!readJson("wardrobes/" + scene, j) || !j.is_object()) {
        eng::Log::line("wardrobe: no readable data for " + scene);
        return w;
    }
    w.ok = true;
    w.event = num(j, "event", 0);
    if (auto a = j.find("arrays"); a != j.end() && a->is_object())
        for (auto& [k, v] : a->items()) w.arrays[k] = strings(v);
    w.defaultEye = str(j, "DefaultEye");
    w.defaultLips = str(j, "DefaultLips");
    w.oldHair = str(j, "OldHair");
    if (auto b = j.find("bouquets"); b != j.end()) w.bouquets = strings(*b);
    if (auto t = j.find("theme"); t != j.end()) w.theme = strings(*t);
    if (auto t = j.find("tabs"); t != j.end() && t->is_array())
        for (auto& e : *t) {
            if (!e.is_object()) continue;
            WardrobeTab tab;
            tab.tab = num(e, "tab", -1);
            tab.group = str(e, "group");
            tab.category = str(e, "category");
            tab.array = str(e, "array");
            tab.change = str(e, "change");
            tab.remove = str(e, "delete");
            tab.icon = str(e, "icon");
            tab.title = str(e, "title");
            if (tab.title.empty()) tab.title = tabTitle(tab.category);
            tab.count = num(e, "count", 0);
            // One entry is pushed per item even when it is malformed, since strings() then gives
            // an empty list; this keeps tags aligned with picture numbers.
            if (auto tg = e.find("tags"); tg != e.end() && tg->is_array())
                for (auto& item : *tg) tab.tags.push_back(strings(item));
            // Tab numbers index the tab bar; anything else would be a hole the size of the number.
            if (tab.tab < 0 || tab.tab > 63 || tab.change.empty()) {
                eng::Log::line("wardrobe: " + scene + ": skipping a tab without a usable number or operation");
                continue;
            }
            w.tabs.push_back(std::move(tab));
        }
    return w;
}
}  // namespace

const std::vector<std::string>& Wardrobe::pictures(const std::string& array) const {
    static const std::vector<std::string> none;
    if (array == "bouquets") return bouquets;
    auto it = arrays.find(array);
    return it == arrays.end() ? none : it->second;
}

bool Wardrobe::offers(const std::string& change) const {
    for (auto& t : tabs)
        if (t.change == change) return true;
    return false;
}

// With three pictures, tags {{"red"}, {}} and theme {"blue"}, the result is 2 and 3: item 1 has no
// matching tag, item 2 has an empty list and item 3 lies past the end of tags. The break keeps an
// item with two matching tags from being listed twice.
std::vector<int> Wardrobe::fitting(const WardrobeTab& tab) const {
    std::vector<int> out;
    for (int n = 1; n <= int(pictures(tab.array).size()); ++n) {
        if (std::size_t(n) > tab.tags.size() || tab.tags[std::size_t(n - 1)].empty()) {
            out.push_back(n);
            continue;
        }
        for (const std::string& tag : tab.tags[std::size_t(n - 1)])
            if (std::find(theme.begin(), theme.end(), tag) != theme.end()) {
                out.push_back(n);
                break;
            }
    }
    return out;
}

// A failed read is cached too, so a file that appears later is not seen until forgetWardrobes().
// Adding to a std::map leaves references to its other entries valid.
const Wardrobe& wardrobeFor(const std::string& scene) {
    auto& c = cache();
    auto it = c.find(scene);
    if (it == c.end()) it = c.emplace(scene, parse(scene)).first;
    return it->second;
}

// The loop does not stop at a match, so the last matching entry sets the fields. The scene stored
// is the name asked for, even when it matched through "multi".
EventInfo eventInfo(const std::string& scene) {
    EventInfo info;
    nlohmann::json j;
    if (!readJson("events", j) || !j.is_object() || !j.contains("events") || !j["events"].is_array()) return info;
    for (auto& e : j["events"]) {
        if (!e.is_object() || (str(e, "scene") != scene && str(e, "multi") != scene)) continue;
        info.number = num(e, "number", 0);
        info.scene = scene;
        info.title = str(e, "title");
        info.task = str(e, "task");
        info.background = num(e, "background", 1);
    }
    return info;
}

void forgetWardrobes() { cache().clear(); }

}  // namespace dressup
