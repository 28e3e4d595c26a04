#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Reads a file holding one JSON object. A missing file answers nothing quietly when
// `missingIsNormal` (an optional override), else with a log line; a malformed one always logs
// the file and the parser's reason. Neither ever throws.
std::optional<nlohmann::json> readJsonObject(const std::filesystem::path& file, bool missingIsNormal);

}  // namespace platform
