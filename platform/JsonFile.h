#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Reads a file holding one JSON object. A missing file answers nothing quietly when
// `missingIsNormal` (an optional override), else with a log line; a malformed one, one larger
// than 1 MB or nested deeper than 64 levels always logs the file and the reason. Never throws.
std::optional<nlohmann::json> readJsonObject(const std::filesystem::path& file, bool missingIsNormal);

}  // namespace platform
