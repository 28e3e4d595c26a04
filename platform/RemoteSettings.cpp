/*
 * Serves typed settings from one JSON object that the first lookup loads and keeps. The player's
 * own file replaces the shipped one as a whole; the two are not merged key by key. The getters go
 * through find() and give the caller's fallback for an absent key or a wrong type. The shared
 * state has no lock, so calls must not overlap between threads.
 */
#include "platform/RemoteSettings.h"

#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "platform/DataFolder.h"
#include "platform/JsonFile.h"

namespace platform {
namespace {
constexpr const char* kFile = "remote-settings.json";

struct State {
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
    std::set<std::string, std::less<>> warned;  // keys already reported as of the wrong type
};
State& state() {
    static State s;
    return s;
}

// The pointer leads into state().values and holds only until those values are replaced.
const nlohmann::json* find(std::string_view key) {
    auto& s = state();
    if (!s.loaded) {
        // Set before reading, so when neither file is usable later lookups do not try the disk
        // again.
        s.loaded = true;
        s.warned.clear();
        s.values = nlohmann::json::object();
        if (auto own = readJsonObject(DataFolder::file(kFile), true))
            s.values = *own;
        else if (auto shipped = readJsonObject(eng::Assets::dir() / "data" / kFile, false))
            s.values = *shipped;
    }
    auto it = s.values.find(std::string(key));
    // A JSON null counts as absent: Has() is false and the getters fall back without a log line.
    if (it == s.values.end() || it->is_null()) return nullptr;
    return &*it;
}
// A served value of the wrong type is named once in the log; the caller's default is used.
template <class T>
T wrongType(std::string_view key, const char* wanted, T fallback) {
    if (state().warned.insert(std::string(key)).second)
        eng::Log::line("remote setting " + std::string(key) + " should be " + wanted + "; using the default");
    return fallback;
}
}  // namespace

bool RemoteSettings::Has(std::string_view key) { return find(key) != nullptr; }

bool RemoteSettings::GetBool(std::string_view key, bool fallback) {
    const auto* j = find(key);
    if (!j) return fallback;
    return j->is_boolean() ? j->get<bool>() : wrongType(key, "true or false", fallback);
}

int RemoteSettings::GetInt(std::string_view key, int fallback) {
    const auto* j = find(key);
    if (!j) return fallback;
    if (!j->is_number()) return wrongType(key, "a number", fallback);
    double d = j->get<double>();
    // Converting a double outside int's range is undefined, so 1e10 must be caught before the
    // cast.
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return wrongType(key, "a whole number within int", fallback);
    // The cast cuts towards zero: 2.9 gives 2.
    return int(d);
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) {
    const auto* j = find(key);
    if (!j) return std::string(fallback);
    return j->is_string() ? j->get<std::string>() : wrongType(key, "a text", std::string(fallback));
}

void RemoteSettings::ReloadForTests() { state().loaded = false; }

void RemoteSettings::SetForTests(std::string_view jsonObject) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // leaves the settings empty.
    auto j = nlohmann::json::parse(jsonObject, nullptr, false);
    state().loaded = true;
    state().warned.clear();
    state().values = j.is_object() ? j : nlohmann::json::object();
}

}  // namespace platform
