#pragma once
// The preference store's SQLite file: opening and checking it, reading every value, setting a
// damaged one aside, writing one value. Prefs.cpp keeps the values and decides when to write.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng::prefs {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// Why an open or a write failed: the SQLite result code (primary) and its message.
struct Failure {
    int code = SQLITE_OK;
    std::string message;
    int sysErrno = 0;  // what the system said of the failed read or write, when it said anything
    // The file holds something that is not a store of ours: keep it aside and start afresh.
    bool unreadable() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_SCHEMA; }
};

struct Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    void close();
    ~Connection() { close(); }
};

bool exec(sqlite3* db, const char* sql, Failure* err);
// Opens the file for reading and writing, checks it and reads every value into `values`.
bool tryOpen(Connection& c, const std::filesystem::path& file, Values& values, Failure* err);
// Reads what a store that cannot be written holds.
bool tryRead(const std::filesystem::path& file, Values& values);
// Writes one value (nullopt: deletes it).
Failure put(Connection& c, std::string_view key, const std::optional<Value>& v);

// Sets a damaged store aside ("<name>.corrupt-<time>", never over an earlier one) with its
// write-ahead file, which may hold the last writes. `walKept` is a link to that file made before
// the store was opened (the failed open's close deletes the file itself).
bool moveAside(const std::filesystem::path& file, const std::filesystem::path& walKept, std::filesystem::path* movedTo);
// A link to the write-ahead file, or empty when there is none.
std::filesystem::path keepWal(const std::filesystem::path& file);
void removeStore(const std::filesystem::path& file);

}  // namespace eng::prefs
