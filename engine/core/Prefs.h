#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The persistent preference store: int (32-bit), float (32-bit) and string values by
// case-sensitive key. Reads come from memory; every write goes straight through to an SQLite
// file, so a killed process loses nothing that was written. A missing key reads 0, 0.0 or "".
//
// The store never fails silently: when values cannot be kept (a read-only file or folder, a
// full disk) `problem()` says why, the listeners hear it once, and the writes that failed are
// kept in memory and tried again on later writes and on `retry()` while the cause may pass.
class Prefs {
public:
    // Opens (or creates) the store file. A corrupt file is moved aside (kept beside it as
    // "<name>.corrupt-<time>", never over an earlier one), logged once, and a fresh store
    // starts. A store that can be read but not written is read, and `problem()` says so.
    // False when nothing can be kept on disk.
    static bool open(const std::filesystem::path& file);
    static void openInMemory();  // for tests: nothing on disk
    static void close();
    static const std::filesystem::path& file();
    // How many times a store was opened: what keeps its own file beside the store (the lookbook)
    // opens it again when this changes, so two in-memory stores never share one.
    static std::uint64_t openings();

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

    // Why progress cannot be kept right now ("the disk is full"); empty while it can.
    static const std::string& problem();
    // Durable writes that failed since the start; the script runner fails the step in which
    // this grows.
    static std::uint64_t failedWrites();
    // Values written but not yet on disk.
    static std::size_t pendingWrites();
    // Writes the pending values again; true when none is left.
    static bool retry();
    // Called on the main thread whenever a new problem appears (once per problem, not per
    // failed write). Listeners stay for the whole process.
    static void onProblem(std::function<void(const std::string& why)> listener);
    // Caps the store file's size in database pages (0 lifts the cap): a full disk on demand.
    static void capPages(int pages);
};

}  // namespace eng
