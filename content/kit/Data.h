#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace ui {
// A data file of the built assets (data/<name>), read once; an empty object (and a log line)
// when it is missing or broken.
const nlohmann::json& data(const std::string& name);
}  // namespace ui
