/*
 * Loads JSON files on first request and keeps them in a static map, whose references stay valid as
 * more names are added.
 */
#include "content/kit/Data.h"

#include <fstream>
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace ui {

const nlohmann::json& data(const std::string& name) {
    static std::map<std::string, nlohmann::json> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    auto file = eng::Assets::dir() / "data" / name;
    std::ifstream in(file);
    nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    // The empty object lets callers use value() with a default; it is cached too, so a failed file
    // is not retried.
    if (!in || j.is_discarded()) {
        eng::Log::line("data file " + file.string() + (in ? " is not valid JSON" : " is missing"));
        j = nlohmann::json::object();
    }
    return cache.emplace(name, std::move(j)).first->second;
}

}  // namespace ui
