/*
 * Loads a settings file whole and parses it, turning each failure it tests for into an empty
 * optional so that callers can fall back to defaults.
 */
#include "platform/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace platform {

std::optional<nlohmann::json> readJsonObject(const std::filesystem::path& file, bool missingIsNormal) {
    if (file.empty()) return std::nullopt;
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined answers false and is
    // treated as missing.
    if (!std::filesystem::exists(file, ec)) {
        if (!missingIsNormal) eng::Log::line("settings file " + file.string() + " is missing; using defaults");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        eng::Log::line("settings file " + file.string() + " cannot be read; using defaults");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto j = nlohmann::json::parse(text.str());
        // Valid JSON such as `[1]` or `3` is turned away too, so callers can look up keys without
        // checking the type.
        if (!j.is_object()) {
            eng::Log::line("settings file " + file.string() + " is not a JSON object; ignoring it");
            return std::nullopt;
        }
        return j;
    } catch (const nlohmann::json::exception& e) {
        eng::Log::line("settings file " + file.string() + " is not valid JSON (" + e.what() + "); ignoring it");
        return std::nullopt;
    }
}

}  // namespace platform
