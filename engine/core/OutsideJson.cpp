/*
 * Text passes three gates in order: byte length, nesting depth, then the nlohmann parser, whose
 * exceptions become a reason string. Reading a file only gathers its bytes and hands them to the
 * same gates. The two getters then take single members out of a parsed value. No state is kept
 * between calls.
 */
#include "engine/core/OutsideJson.h"

#include <fstream>

namespace eng {

// Bracket kinds are not matched, and a closer at depth 0 is ignored; the parser judges both later.
// [{"a":"]["}] gives 2.
int jsonDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Returns at the first opener past the limit, so a limit of 64 yields at most 65.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> parseOutsideJson(std::string_view text, std::size_t maxBytes, std::string* why) {
    auto refuse = [&](std::string reason) -> std::optional<nlohmann::json> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > maxBytes) return refuse("larger than " + std::to_string(maxBytes) + " bytes");
    if (jsonDepth(text) > kMaxJsonDepth) return refuse("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 1: ..." without the tag.
        std::string m = e.what();
        if (auto p = m.find("] "); p != std::string::npos) m.erase(0, p + 2);
        return refuse("not valid JSON (" + m + ")");
    }
}

std::optional<nlohmann::json> readOutsideJson(const std::filesystem::path& file, std::size_t maxBytes, std::string* why) {
    std::error_code ec;
    // With `ec` a failed lookup returns false instead of throwing, so it too counts as "missing".
    if (!std::filesystem::exists(file, ec)) {
        if (why) *why = "missing";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (why) *why = "cannot be read";
        return std::nullopt;
    }
    std::string text;
    // A short last read fails the stream but still sets gcount, so the tail is kept.
    char chunk[65536];
    while (text.size() <= maxBytes && in.read(chunk, sizeof chunk).gcount() > 0) text.append(chunk, std::size_t(in.gcount()));
    return parseOutsideJson(text, maxBytes, why);
}

std::string jsonText(const nlohmann::json& j, const char* key, std::string fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

long long jsonWhole(const nlohmann::json& j, const char* key, long long fallback, long long lo, long long hi) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    // Compared while still unsigned: 18446744073709551615 would turn into -1 as a long long and
    // could pass the range check below.
    if (it->is_number_unsigned() && it->get<unsigned long long>() > static_cast<unsigned long long>(hi)) return fallback;
    long long v = it->get<long long>();
    return v >= lo && v <= hi ? v : fallback;
}

}  // namespace eng
