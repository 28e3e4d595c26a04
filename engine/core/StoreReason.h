#pragma once
// Why a store file (the preferences, the lookbook: one SQLite file) cannot be written, in words a
// player can act on ("the disk is full"). Every part of the game that writes the file says the
// same reason for the same fault.
#include <filesystem>
#include <string>

struct sqlite3;

namespace eng {

// `code` is SQLite's result (primary or extended), `sysErrno` what the system said of the failed
// read or write (0 when it said nothing), `message` SQLite's own words.
std::string storeReason(int code, int sysErrno, const std::string& message, const std::filesystem::path& file);
// The last failure on `db`.
std::string storeReason(sqlite3* db, const std::filesystem::path& file);
// A fault that may pass while the game runs (space freed, a lock let go): worth trying again.
bool storeFaultMayPass(int code);

}  // namespace eng
