#include "engine/core/PrefsFile.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace eng::prefs {
namespace {

namespace fs = std::filesystem;

// The mask keeps the primary code, which unreadable() compares against: an extended 778
// (SQLITE_IOERR_WRITE) becomes 10 (SQLITE_IOERR). Call it before the connection is closed or used
// again, since the message is copied from its latest error.
Failure failure(sqlite3* db, int code) {
    return {code & 0xff, db ? sqlite3_errmsg(db) : sqlite3_errstr(code), db ? sqlite3_system_errno(db) : 0};
}

// The text is fetched before its byte count, because the fetch may convert the value. Passing the
// length keeps embedded NUL bytes; SQL NULL becomes an empty string.
std::string columnText(sqlite3_stmt* st, int col) {
    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return t ? std::string(t, std::size_t(sqlite3_column_bytes(st, col))) : std::string();
}

// The prefs table's kind: "table", another kind of thing (a view), or "" when there is none;
// `others` counts what else the file holds.
bool prefsKind(sqlite3* db, std::string& type, int& others, Failure* err) {
    sqlite3_stmt* q = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name = 'prefs' FROM sqlite_master", -1, &q, nullptr);
    if (rc != SQLITE_OK) {
        *err = failure(db, rc);
        return false;
    }
    type.clear();
    others = 0;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        if (sqlite3_column_int(q, 1))
            type = columnText(q, 0);
        else
            ++others;
    }
    sqlite3_finalize(q);
    if (rc != SQLITE_DONE) {
        *err = failure(db, rc);
        return false;
    }
    return true;
}

// Reads every row of a sound store into `values`. Rows another tool (or damage) left in a
// shape we cannot use are skipped with a log line; the rest loads.
bool readAll(sqlite3* db, Values& values, Failure* err) {
    std::string type;
    int others = 0;
    if (!prefsKind(db, type, others, err)) return false;
    if (type.empty()) {
        // No table yet: a new store, or one whose values another tool took away.
        if (others > 0) Log::line("preference store: the file holds no prefs table; every value starts afresh");
        return true;
    }
    if (type != "table") {
        *err = {SQLITE_SCHEMA, "prefs is a " + type + ", not a table"};
        return false;
    }
    sqlite3_stmt* all = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &all, nullptr);
    // A prefs table lacking one of these columns fails to prepare, and SQLITE_SCHEMA makes it
    // count as unreadable().
    if (rc != SQLITE_OK) {
        *err = {SQLITE_SCHEMA, sqlite3_errmsg(db)};
        return false;
    }
    int skipped = 0;
    std::string skippedKeys;
    auto skip = [&](const std::string& key) {
        if (++skipped <= 5) skippedKeys += (skippedKeys.empty() ? "" : ", ") + key;
    };
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        auto* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        if (!k) {
            skip("(no key)");
            continue;
        }
        std::string key(k, std::size_t(sqlite3_column_bytes(all, 0)));
        // The type is read before column_int64 or column_double touches this column, because
        // SQLite leaves it undefined after a conversion.
        int valueType = sqlite3_column_type(all, 2);
        if (sqlite3_column_type(all, 1) != SQLITE_INTEGER) {
            skip(key);
            continue;
        }
        switch (sqlite3_column_int64(all, 1)) {
            case kInt: {
                // A number stored as text ("lots") is no number: read as 0 it would lose the value.
                sqlite3_int64 v = sqlite3_column_int64(all, 2);
                // Read as 64 bits so that the range can be checked before narrowing: 3000000000 is
                // above 2147483647 and is skipped instead of wrapping.
                if (valueType != SQLITE_INTEGER || v < std::numeric_limits<int>::min() ||
                    v > std::numeric_limits<int>::max()) {
                    skip(key);
                    continue;
                }
                values[key] = int(v);
                break;
            }
            case kFloat: {
                double v = sqlite3_column_double(all, 2);
                // Whole numbers are accepted too, so an integer 3 loads as 3.0f. A finite double
                // such as 1e39 exceeds the largest float and is skipped, as the cast could not
                // represent it.
                if ((valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) || !std::isfinite(v) ||
                    std::fabs(v) > double(std::numeric_limits<float>::max())) {
                    skip(key);
                    continue;
                }
                values[key] = float(v);
                break;
            }
            case kString:
                if (valueType == SQLITE_NULL || valueType == SQLITE_BLOB) {
                    skip(key);
                    continue;
                }
                values[key] = columnText(all, 2);
                break;
            default: skip(key);
        }
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE) {
        *err = failure(db, rc);
        values.clear();
        return false;
    }
    if (skipped > 0)
        Log::line("preference store: skipped " + std::to_string(skipped) + " row" + (skipped == 1 ? "" : "s") +
                  " that could not be read (no key, no kind, a value of the wrong type or out of range): " +
                  skippedKeys + (skipped > 5 ? ", …" : ""));
    return true;
}

// Escapes the characters that would end or alter the path part of a URI: '?' is 0x3F, so hex[3]
// and hex[15] turn "a?b" into "a%3Fb". Unescaped, the rest would be read as query parameters.
std::string uriFor(const fs::path& file) {
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(file).string()) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20) {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += char(c);
        }
    }
    return uri;
}

// Where a corrupt store goes: a name no earlier kept-aside file has.
fs::path asideName(const fs::path& file) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::error_code ec;
    // The first try has no number, later ones add -2, -3 and so on, for stores set aside within
    // the same second. The -wal name must be free too, because moveAside puts the write-ahead file
    // there.
    for (int n = 1;; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(stamp) + (n == 1 ? "" : "-" + std::to_string(n));
        fs::path wal = aside;
        wal += "-wal";
        if (!fs::exists(aside, ec) && !fs::exists(wal, ec)) return aside;
    }
}

}  // namespace

// Statements go first, since sqlite3_close refuses with SQLITE_BUSY while one is still open.
// Nulling the pointers lets tryOpen, its failure path and the destructor call this repeatedly.
void Connection::close() {
    if (upsert) sqlite3_finalize(upsert);
    if (remove) sqlite3_finalize(remove);
    if (db) sqlite3_close(db);
    upsert = remove = nullptr;
    db = nullptr;
}

bool exec(sqlite3* db, const char* sql, Failure* err) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc == SQLITE_OK) return true;
    if (err) *err = {rc & 0xff, msg ? msg : sqlite3_errmsg(db), sqlite3_system_errno(db)};
    sqlite3_free(msg);
    return false;
}

bool tryOpen(Connection& c, const fs::path& file, Values& values, Failure* err) {
    c.close();
    values.clear();
    auto fail = [&](Failure f) {
        *err = std::move(f);
        c.close();
        values.clear();
        return false;
    };
    int rc = sqlite3_open_v2(file.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(failure(c.db, rc));
    sqlite3_extended_result_codes(c.db, 0);
    sqlite3_busy_timeout(c.db, 2000);
    // WAL with NORMAL sync: a commit survives a killed process and the file never corrupts.
    Failure f;
    if (!exec(c.db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", &f)) return fail(f);
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(c.db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(failure(c.db, rc));
    rc = sqlite3_step(check);
    bool ok = rc == SQLITE_ROW && sqlite3_column_text(check, 0) &&
              std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    // Only a check that reports something other than "ok" is given the corrupt code here; a step
    // that fails keeps SQLite's own code, so a locked file is not mistaken for a damaged one.
    if (!ok) return fail(rc == SQLITE_ROW ? Failure{SQLITE_CORRUPT, "integrity check failed"} : failure(c.db, rc));
    // Reading comes before CREATE TABLE, so that readAll still sees a missing table and can log
    // that the values start afresh.
    if (!readAll(c.db, values, &f) ||
        !exec(c.db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
              &f))
        return fail(f);
    rc = sqlite3_prepare_v2(c.db,
                            "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                            -1, &c.upsert, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(c.db, "DELETE FROM prefs WHERE key = ?1", -1, &c.remove, nullptr);
    // ON CONFLICT(key) needs a unique key column, so a table made without one fails to prepare
    // here and counts as unreadable().
    if (rc != SQLITE_OK) return fail({SQLITE_SCHEMA, sqlite3_errmsg(c.db)});
    return true;
}

// A WAL store in a read-only folder cannot make its shared-memory file, so the last try reads
// the file as it lies.
bool tryRead(const fs::path& file, Values& values) {
    for (bool immutable : {false, true}) {
        Connection c;
        values.clear();
        // The immutable flag is a URI parameter, hence the escaped name and SQLITE_OPEN_URI on the
        // second try; the first uses the plain path.
        std::string name = immutable ? uriFor(file) + "?immutable=1" : file.string();
        int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
        Failure err;
        if (sqlite3_open_v2(name.c_str(), &c.db, flags, nullptr) == SQLITE_OK && readAll(c.db, values, &err))
            return true;
    }
    values.clear();
    return false;
}

fs::path keepWal(const fs::path& file) {
    fs::path wal = file, kept = file;
    wal += "-wal";
    kept += "-wal.opening";
    std::error_code ec;
    // A leftover from an earlier opening would make both link and copy_file fail. For a missing
    // write-ahead file file_size returns its largest value, not 0, so ec is tested as well.
    fs::remove(kept, ec);
    if (fs::file_size(wal, ec) == 0 || ec) return {};
    // A second name for the same file costs nothing; where the file system has no links, a copy.
    if (::link(wal.c_str(), kept.c_str()) != 0 && !fs::copy_file(wal, kept, ec)) return {};
    return kept;
}

bool moveAside(const fs::path& file, const fs::path& walKept, fs::path* movedTo) {
    fs::path aside = asideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return false;
    // SQLite finds these files by the store's name, so they move with it; left behind, they would
    // be met by a fresh store at the same path. Errors here do not change the result.
    for (const char* side : {"-wal", "-shm"}) {
        fs::path extra = file, extraAside = aside;
        extra += side;
        extraAside += side;
        if (fs::exists(extra, ec)) fs::rename(extra, extraAside, ec);
    }
    fs::path walAside = aside;
    walAside += "-wal";
    if (!walKept.empty() && !fs::exists(walAside, ec)) fs::rename(walKept, walAside, ec);
    *movedTo = aside;
    return true;
}

void removeStore(const fs::path& file) {
    std::error_code ec;
    for (const char* side : {"", "-wal", "-shm"}) {
        fs::path p = file;
        p += side;
        fs::remove(p, ec);
    }
}

Failure put(Connection& c, std::string_view key, const std::optional<Value>& v) {
    sqlite3_stmt* st = v ? c.upsert : c.remove;
    // Binding needs a statement that is not mid-run, and bindings survive a reset, so each call
    // sets all the parameters its statement uses.
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (v) {
        if (auto* i = std::get_if<int>(&*v)) {
            sqlite3_bind_int(st, 2, kInt);
            sqlite3_bind_int64(st, 3, *i);
        } else if (auto* f = std::get_if<float>(&*v)) {
            sqlite3_bind_int(st, 2, kFloat);
            sqlite3_bind_double(st, 3, double(*f));
        } else {
            auto& str = std::get<std::string>(*v);
            sqlite3_bind_int(st, 2, kString);
            sqlite3_bind_text(st, 3, str.data(), int(str.size()), SQLITE_TRANSIENT);
        }
    }
    // Deleting a key that has no row also ends in SQLITE_DONE and counts as success.
    int rc = sqlite3_step(st);
    Failure f = rc == SQLITE_DONE ? Failure{} : failure(c.db, rc);  // before the reset clears the cause
    sqlite3_reset(st);
    return f;
}

}  // namespace eng::prefs
