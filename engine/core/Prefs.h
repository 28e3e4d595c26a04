#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The persistent preference store: int (32-bit), float (32-bit) and string values by
// case-sensitive key. Reads come from memory; every write goes straight through to an SQLite
// file, so a killed process loses nothing that was written. A missing key reads 0, 0.0 or "".
class Prefs {
public:
    // Opens (or creates) the store file. A file that cannot be opened or is corrupt is moved
    // aside (kept beside it as "<name>.corrupt-<time>"), logged once, and a fresh store starts.
    static bool open(const std::filesystem::path& file);
    static void openInMemory();  // for tests: nothing on disk
    static void close();
    static const std::filesystem::path& file();

    static bool hasKey(std::string_view key);
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0.0f);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    // Stored booleans are integers: true exactly when the stored value is 1.
    static bool getBool(std::string_view key, bool fallback = false);
    static void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
    // Runs `writes` so that what it stores reaches the file together or, when the process dies
    // first, not at all: a payout and the flag that says it was paid. Nests.
    static void transaction(const std::function<void()>& writes);
    // Not used by the game itself; for tools and tests.
    static void deleteKey(std::string_view key);
    static void deleteAll();
};

}  // namespace eng
