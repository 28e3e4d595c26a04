/*
 * Serves typed lookups from one JSON object held in memory. The first lookup loads it, trying the
 * data folder's file before the shipped one, and later lookups reuse it. The getters share one
 * search and give the fallback when the value is absent or has an unsuitable type.
 */
#include "platform/RemoteSettings.h"

#include <cmath>
#include <limits>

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
};
State& state() {
    static State s;
    return s;
}

// The pointer leads into the shared state, so it must not be kept across a reload or SetForTests.
// A key set to null counts as missing.
const nlohmann::json* find(std::string_view key) {
    auto& s = state();
    if (!s.loaded) {
        // Set before reading, so when neither file is usable the empty object stays and lookups do
        // not retry or log again.
        s.loaded = true;
        s.values = nlohmann::json::object();
        if (auto own = readJsonObject(DataFolder::file(kFile), true))
            s.values = *own;
        else if (auto shipped = readJsonObject(eng::Assets::dir() / "data" / kFile, false))
            s.values = *shipped;
    }
    auto it = s.values.find(std::string(key));
    if (it == s.values.end() || it->is_null()) return nullptr;
    return &*it;
}
}  // namespace

bool RemoteSettings::Has(std::string_view key) { return find(key) != nullptr; }

bool RemoteSettings::GetBool(std::string_view key, bool fallback) {
    const auto* j = find(key);
    return j && j->is_boolean() ? j->get<bool>() : fallback;
}

int RemoteSettings::GetInt(std::string_view key, int fallback) {
    const auto* j = find(key);
    if (!j || !j->is_number()) return fallback;
    double d = j->get<double>();
    // Converting an out-of-range double to int is undefined, so 3e9 gives the fallback, while 2.9
    // passes and is cut to 2.
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return fallback;
    return int(d);
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) {
    const auto* j = find(key);
    return j && j->is_string() ? j->get<std::string>() : std::string(fallback);
}

// Only clears the flag; the files are read again at the next lookup.
void RemoteSettings::ReloadForTests() { state().loaded = false; }

void RemoteSettings::SetForTests(std::string_view jsonObject) {
    auto j = nlohmann::json::parse(jsonObject, nullptr, false);
    state().loaded = true;
    state().values = j.is_object() ? j : nlohmann::json::object();
}

}  // namespace platform
