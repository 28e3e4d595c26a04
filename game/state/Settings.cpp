#include "game/state/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace {
nlohmann::json& cache() {
    static nlohmann::json j;
    return j;
}
bool& loaded() {
    static bool l = false;
    return l;
}
void load() {
    loaded() = true;
    auto file = eng::Assets::dir() / "data" / "settings.json";
    std::ifstream in(file);
    if (!in) {
        eng::Log::line("settings file " + file.string() + " is missing");
        cache() = nlohmann::json::object();
        return;
    }
    cache() = nlohmann::json::parse(in, nullptr, false);
    if (cache().is_discarded() || !cache().is_object()) {
        eng::Log::line("settings file " + file.string() + " is not valid JSON");
        cache() = nlohmann::json::object();
    }
}
}  // namespace

std::string Settings::Get(std::string_view key) {
    if (!loaded()) load();
    auto it = cache().find(std::string(key));
    if (it == cache().end() || !it->is_string()) return {};
    std::string v = it->get<std::string>();
    const std::string token = "{assets}";
    for (auto pos = v.find(token); pos != std::string::npos; pos = v.find(token))
        v.replace(pos, token.size(), eng::Assets::dir().string());
    return v;
}

void Settings::ReloadForTests() { loaded() = false; }
