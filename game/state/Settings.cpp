/*
 * Merges the shipped settings, the data folder's file and the command-line flags into one JSON
 * object and answers typed lookups from it. The lookups go through find(), which first reads the
 * files again if a folder has changed or a reload was requested. A value of the wrong type is
 * logged and replaced, not thrown.
 */
#include "game/state/Settings.h"

#include <cmath>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "platform/DataFolder.h"
#include "platform/JsonFile.h"
#include "platform/UrlOpener.h"

namespace {
constexpr const char* kFile = "settings.json";

struct State {
    bool loaded = false;
    // The folders the values were read from: a change of either reads them again.
    std::filesystem::path assets, data;
    nlohmann::json values = nlohmann::json::object();
    nlohmann::json commandLine = nlohmann::json::object();  // outlives reloads: the run asked for it
    std::set<std::string, std::less<>> warned;  // keys already reported as bad
};
State& state() {
    static State s;
    return s;
}

void load() {
    auto& s = state();
    s.loaded = true;
    s.assets = eng::Assets::dir();
    s.data = platform::DataFolder::path();
    // Values read afresh may be bad in a new way, so each key may be reported again.
    s.warned.clear();
    s.values = nlohmann::json::object();
    // The order of the layers sets precedence, key by key: if the shipped file has a flag true and
    // the player's has it false, false stays unless the command line names it too.
    if (auto shipped = platform::readJsonObject(eng::Assets::dir() / "data" / kFile, false)) s.values = *shipped;
    // The player's (or packager's) own file changes only the keys it names.
    if (auto own = platform::readJsonObject(platform::DataFolder::file(kFile), true))
        for (auto& [k, v] : own->items()) s.values[k] = v;
    for (auto& [k, v] : s.commandLine.items()) s.values[k] = v;
}

void loadIfStale() {
    const auto& s = state();
    if (!s.loaded || s.assets != eng::Assets::dir() || s.data != platform::DataFolder::path()) load();
}

// An explicit null counts as missing, so a null in the player's file hides the shipped value and
// the caller's fallback applies. The pointer leads into the merged values and must not be kept
// across a reload.
const nlohmann::json* find(std::string_view key) {
    loadIfStale();
    auto& v = state().values;
    auto it = v.find(std::string(key));
    if (it == v.end() || it->is_null()) return nullptr;
    return &*it;
}

// insert() reports whether the key was new, so only a key's first problem is logged until the next
// load.
void warnOnce(std::string_view key, const std::string& why) {
    if (state().warned.insert(std::string(key)).second) eng::Log::line("setting " + std::string(key) + " " + why);
}

// Trims the six decimals of to_string: 0.500000 becomes 0.5, and 10.000000 becomes "10." and then
// 10. The zeros of whole numbers survive because trimming stops at the point.
std::string show(double d) {
    std::string s = std::to_string(d);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

std::string Settings::Get(std::string_view key) {
    const auto* j = find(key);
    if (!j) return {};
    if (!j->is_string()) {
        warnOnce(key, "should be a text; ignoring it");
        return {};
    }
    std::string v = j->get<std::string>();
    const std::string token = "{assets}", dir = eng::Assets::dir().string();
    // The search resumes after the inserted folder, so a folder whose own path contains the token
    // cannot cause endless replacement.
    for (auto pos = v.find(token); pos != std::string::npos; pos = v.find(token, pos + dir.size()))
        v.replace(pos, token.size(), dir);
    return v;
}

double Settings::Number(std::string_view key, double fallback, double min, double max) {
    const auto* j = find(key);
    if (!j) return fallback;
    if (!j->is_number()) {
        warnOnce(key, "should be a number; using " + show(fallback));
        return fallback;
    }
    double v = j->get<double>();
    if (!std::isfinite(v)) {
        warnOnce(key, "is not a finite number; using " + show(fallback));
        return fallback;
    }
    // With a range of 0 to 10, 12 gives 10 and -3 gives 0. The fallback itself is not clamped.
    if (v < min || v > max) {
        double c = v < min ? min : max;
        warnOnce(key, "= " + show(v) + " is outside " + show(min) + ".." + show(max) + "; using " + show(c));
        return c;
    }
    return v;
}

bool Settings::Flag(std::string_view key, bool fallback) {
    const auto* j = find(key);
    if (!j) return fallback;
    if (!j->is_boolean()) {
        warnOnce(key, std::string("should be true or false; using ") + (fallback ? "true" : "false"));
        return fallback;
    }
    return j->get<bool>();
}

bool Settings::Has(std::string_view key) { return find(key) != nullptr; }

void Settings::SetFlagFromCommandLine(std::string_view key, bool value) {
    state().commandLine[std::string(key)] = value;
    // Forces a reload on the next lookup, which merges the flag over the files.
    state().loaded = false;
}

std::string Settings::StoreLink(std::string_view pageSetting, std::string_view id) {
    std::string base = Get(pageSetting);
    if (base.empty() || id.empty() || id.front() == '-') return {};
    return base + "?id=" + platform::urlEncode(id);
}

void Settings::ReloadForTests() { state().loaded = false; }

void Settings::SetForTests(std::string_view jsonObject) {
    // Load first, or a pending reload at the next lookup would wipe these overrides.
    loadIfStale();
    auto j = nlohmann::json::parse(jsonObject, nullptr, false);
    if (j.is_object())
        for (auto& [k, v] : j.items()) state().values[k] = v;
}
