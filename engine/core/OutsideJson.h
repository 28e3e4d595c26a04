#pragma once
// JSON that does not come from the game's own build (a settings file in the data folder, the
// remote settings, a promotion list): bounded in size and in nesting before it is parsed, so a
// hostile file costs neither the memory nor the stack it asks for. Nothing here throws.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Deeper than this is refused: the game's own files need fewer than ten levels, and copying or
// freeing a value recurses once a level.
constexpr int kMaxJsonDepth = 64;
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

// The deepest nesting of lists and objects in `text` (what strings hold does not count); it stops
// counting once past `limit`.
int jsonDepth(std::string_view text, int limit = kMaxJsonDepth);

// nullopt and `why` ("larger than 1048576 bytes", "nested deeper than 64 levels", the parser's
// reason) for what cannot be taken.
std::optional<nlohmann::json> parseOutsideJson(std::string_view text, std::size_t maxBytes, std::string* why);
// The same for a file, of which no more than maxBytes + 1 bytes are read. `why` is "missing" for
// a file that is not there.
std::optional<nlohmann::json> readOutsideJson(const std::filesystem::path& file, std::size_t maxBytes, std::string* why);

// A member read with its type checked, never throwing: the fallback when `j` is no object, the
// member is missing or is of another type (a whole number also outside lo..hi).
std::string jsonText(const nlohmann::json& j, const char* key, std::string fallback = {});
long long jsonWhole(const nlohmann::json& j, const char* key, long long fallback, long long lo, long long hi);

}  // namespace eng
