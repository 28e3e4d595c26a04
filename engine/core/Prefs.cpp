#include "engine/core/Prefs.h"

#include <sqlite3.h>
#include <cerrno>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    fs::path file;
    std::map<std::string, Value, std::less<>> values;
    // Writes that did not reach the file yet, in key order; nullopt is a delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    std::string problem;
    bool retryable = false;  // the problem may pass (a full disk), so pending writes are retried
    std::uint64_t failedWrites = 0;

    void closeDb() {
        if (upsert) sqlite3_finalize(upsert);
        if (remove) sqlite3_finalize(remove);
        if (db) sqlite3_close(db);
        upsert = remove = nullptr;
        db = nullptr;
    }
    ~Store() { closeDb(); }
};

Store& store() {
    static Store s;
    return s;
}

std::vector<std::function<void(const std::string&)>>& listeners() {
    static std::vector<std::function<void(const std::string&)>> l;
    return l;
}

// Why an open failed: the SQLite result code (primary) and its message.
struct Failure {
    int code = SQLITE_OK;
    std::string message;
    int sysErrno = 0;  // what the system said of the failed read or write, when it said anything
    // The file holds something that is not a store of ours: keep it aside and start afresh.
    bool unreadable() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_SCHEMA; }
};

Failure failure(sqlite3* db, int code) {
    return {code & 0xff, db ? sqlite3_errmsg(db) : sqlite3_errstr(code), db ? sqlite3_system_errno(db) : 0};
}

// Whether a file of the store stands at the size limit this process was given (a write at the
// limit fails with EFBIG, one across it comes back short: SQLite calls them an I/O error and a
// full disk).
bool atFileSizeLimit(const fs::path& file) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    constexpr std::uintmax_t kLargestWrite = 65536 + 24;  // a page of the largest size and its WAL frame header
    for (const char* suffix : {"", "-wal", "-journal"}) {
        std::error_code ec;
        auto size = fs::file_size(fs::path(file.string() + suffix), ec);
        if (!ec && size + kLargestWrite >= limit.rlim_cur) return true;
    }
    return false;
}

bool diskFull(const fs::path& folder) {
    struct statvfs v{};
    return ::statvfs(folder.c_str(), &v) == 0 && std::uintmax_t(v.f_bavail) * v.f_frsize < 65536;
}

// SQLite names most failed writes "disk I/O error" and has often lost the system's own cause
// by the time it reports; what the player can act on is found where the write went.
std::string diskReason(const Failure& f, const fs::path& file, const fs::path& folder) {
    switch (f.sysErrno) {
        case ENOSPC: return "the disk is full";
        case EDQUOT: return "the disk quota is used up";
        case EFBIG: return "the store file has reached the largest file size this system allows";
        case EROFS: return "the disk is read-only";
        default: break;
    }
    if (atFileSizeLimit(file)) return "the store file has reached the largest file size this system allows";
    if (f.code == SQLITE_FULL || diskFull(folder)) return "the disk is full";
    if (f.sysErrno != 0) return "the disk reported an error (" + std::generic_category().message(f.sysErrno) + ")";
    return "the disk reported an error (" + f.message + ")";
}

bool writable(const fs::path& p) { return ::access(p.c_str(), W_OK) == 0; }

// A reason a player can act on.
std::string reasonFor(const Failure& f, const fs::path& file) {
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    switch (f.code) {
        case SQLITE_FULL:
        case SQLITE_IOERR: return diskReason(f, file, folder);
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            if (!writable(folder)) return "the save folder " + folder.string() + " is read-only";
            if (fs::exists(file, ec) && !writable(file)) return "the store file " + file.string() + " is read-only";
            return f.message;
        default: return f.message.empty() ? "error " + std::to_string(f.code) : f.message;
    }
}

bool mayPass(int code) { return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_BUSY || code == SQLITE_LOCKED; }

void raise(Store& s, const std::string& why, bool retryable) {
    s.retryable = retryable;
    if (s.problem == why) return;
    s.problem = why;
    Log::line("preference store " + s.file.string() + ": progress cannot be saved: " + why);
    for (auto& l : listeners()) l(why);
}

bool exec(sqlite3* db, const char* sql, Failure* err) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc == SQLITE_OK) return true;
    if (err) *err = {rc & 0xff, msg ? msg : sqlite3_errmsg(db), sqlite3_system_errno(db)};
    sqlite3_free(msg);
    return false;
}

// Reads every row of a sound store into `values`. Rows another tool (or damage) left in a
// shape we cannot use are skipped with a log line; the rest loads.
bool readAll(sqlite3* db, std::map<std::string, Value, std::less<>>& values, Failure* err) {
    sqlite3_stmt* kind = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", -1, &kind, nullptr);
    if (rc != SQLITE_OK) {
        *err = failure(db, rc);
        return false;
    }
    rc = sqlite3_step(kind);
    std::string type = rc == SQLITE_ROW && sqlite3_column_text(kind, 0)
                           ? reinterpret_cast<const char*>(sqlite3_column_text(kind, 0))
                           : "";
    sqlite3_finalize(kind);
    if (rc == SQLITE_DONE) return true;  // no table yet: an empty store
    if (rc != SQLITE_ROW) {
        *err = failure(db, rc);
        return false;
    }
    if (type != "table") {
        *err = {SQLITE_SCHEMA, "prefs is a " + type + ", not a table"};
        return false;
    }
    sqlite3_stmt* all = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &all, nullptr);
    if (rc != SQLITE_OK) {
        *err = {SQLITE_SCHEMA, sqlite3_errmsg(db)};
        return false;
    }
    int skipped = 0;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        auto* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        if (!k || sqlite3_column_type(all, 1) != SQLITE_INTEGER) {
            ++skipped;
            continue;
        }
        std::string key(k, std::size_t(sqlite3_column_bytes(all, 0)));
        switch (sqlite3_column_int(all, 1)) {
            case kInt: {
                sqlite3_int64 v = sqlite3_column_int64(all, 2);
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    ++skipped;
                    continue;
                }
                values[key] = int(v);
                break;
            }
            case kFloat: {
                double v = sqlite3_column_double(all, 2);
                if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max())) {
                    ++skipped;
                    continue;
                }
                values[key] = float(v);
                break;
            }
            default: {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(all, 2));
                values[key] = std::string(t ? t : "");
            }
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
                  " that could not be read (no key, no kind or a value out of range)");
    return true;
}

// Opens the file for reading and writing, checks it and reads every value.
bool tryOpen(Store& s, const fs::path& file, Failure* err) {
    s.closeDb();
    s.values.clear();
    int rc = sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        *err = failure(s.db, rc);
        s.closeDb();
        return false;
    }
    sqlite3_extended_result_codes(s.db, 0);
    sqlite3_busy_timeout(s.db, 2000);
    // WAL with NORMAL sync: a commit survives a killed process and the file never corrupts.
    if (!exec(s.db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", err)) {
        s.closeDb();
        return false;
    }
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(s.db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) {
        *err = failure(s.db, rc);
        s.closeDb();
        return false;
    }
    rc = sqlite3_step(check);
    bool ok = rc == SQLITE_ROW && sqlite3_column_text(check, 0) &&
              std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) {
        *err = rc == SQLITE_ROW ? Failure{SQLITE_CORRUPT, "integrity check failed"} : failure(s.db, rc);
        s.closeDb();
        return false;
    }
    if (!readAll(s.db, s.values, err) ||
        !exec(s.db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
              err)) {
        s.closeDb();
        s.values.clear();
        return false;
    }
    rc = sqlite3_prepare_v2(s.db,
                            "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                            -1, &s.upsert, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &s.remove, nullptr);
    if (rc != SQLITE_OK) {
        *err = {SQLITE_SCHEMA, sqlite3_errmsg(s.db)};
        s.closeDb();
        s.values.clear();
        return false;
    }
    return true;
}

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

// Reads what a store that cannot be written holds. A WAL store in a read-only folder cannot
// make its shared-memory file, so the last try reads the file as it lies.
bool tryRead(Store& s, const fs::path& file) {
    for (bool immutable : {false, true}) {
        s.closeDb();
        s.values.clear();
        std::string name = immutable ? uriFor(file) + "?immutable=1" : file.string();
        int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
        Failure err;
        if (sqlite3_open_v2(name.c_str(), &s.db, flags, nullptr) == SQLITE_OK && readAll(s.db, s.values, &err)) {
            s.closeDb();
            return true;
        }
    }
    s.closeDb();
    s.values.clear();
    return false;
}

// Where a corrupt store goes: a name no earlier kept-aside file has.
fs::path asideName(const fs::path& file) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(stamp) + (n == 1 ? "" : "-" + std::to_string(n));
        fs::path wal = aside;
        wal += "-wal";
        if (!fs::exists(aside, ec) && !fs::exists(wal, ec)) return aside;
    }
}

bool moveAside(const fs::path& file, fs::path* movedTo) {
    fs::path aside = asideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return false;
    for (const char* side : {"-wal", "-shm"}) {
        fs::path extra = file, extraAside = aside;
        extra += side;
        extraAside += side;
        if (fs::exists(extra, ec)) fs::rename(extra, extraAside, ec);
    }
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

// Writes one value (or a delete) to the file.
Failure put(Store& s, std::string_view key, const std::optional<Value>& v) {
    sqlite3_stmt* st = v ? s.upsert : s.remove;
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
    int rc = sqlite3_step(st);
    Failure f = rc == SQLITE_DONE ? Failure{} : failure(s.db, rc);  // before the reset clears the cause
    sqlite3_reset(st);
    return f;
}

// Writes every pending value, oldest key first; stops at the first failure.
bool flush(Store& s) {
    if (!s.upsert) {
        if (s.problem.empty()) raise(s, "the store could not be opened", false);
        return false;
    }
    while (!s.pending.empty()) {
        auto it = s.pending.begin();
        Failure f = put(s, it->first, it->second);
        if (f.code != SQLITE_OK) {
            raise(s, reasonFor(f, s.file), mayPass(f.code));
            return false;
        }
        s.pending.erase(it);
    }
    if (!s.problem.empty()) {
        Log::line("preference store " + s.file.string() + ": progress is saved again");
        s.problem.clear();
        s.retryable = false;
    }
    return true;
}

void write(std::string_view key, std::optional<Value> v) {
    auto& s = store();
    auto it = s.values.find(key);
    if (v) {
        if (it != s.values.end() && it->second == *v) return;  // nothing new to write
        if (it == s.values.end())
            s.values.emplace(std::string(key), *v);
        else
            it->second = *v;
    } else if (it != s.values.end()) {
        s.values.erase(it);
    }
    if (s.file.empty()) return;  // in memory only
    s.pending.insert_or_assign(std::string(key), std::move(v));
    // A problem that will not pass (a read-only store) fails at once; one that may pass is
    // tried again with every write.
    bool ok = (s.problem.empty() || s.retryable) ? flush(s) : false;
    if (!ok) ++s.failedWrites;
}

template <class T>
const T* lookup(std::string_view key) {
    auto& s = store();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

bool Prefs::open(const fs::path& file) {
    auto& s = store();
    s.closeDb();
    s.file = file;
    s.pending.clear();
    s.problem.clear();
    s.retryable = false;
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    auto size = fs::file_size(file, ec);
    bool heldData = !ec && size > 0;
    bool existed = fs::exists(file, ec);

    Failure err;
    if (tryOpen(s, file, &err)) {
        if (sqlite3_db_readonly(s.db, "main") == 1) raise(s, reasonFor({SQLITE_READONLY, "read-only"}, file), false);
        return true;
    }
    if (err.unreadable()) {
        // Not a store we can use. Keep what held data; an empty file is no loss.
        fs::path aside;
        bool kept = heldData && moveAside(file, &aside);
        if (!heldData) removeStore(file);
        Failure fresh;
        if ((kept || !heldData) && tryOpen(s, file, &fresh)) {
            Log::line("preference store " + file.string() + " could not be read (" + err.message + "); " +
                      (kept ? "kept it as " + aside.string() + " and started" : "started") + " a fresh store");
            return true;
        }
        if (!kept) {
            raise(s, "the store " + file.string() + " could not be read (" + err.message + ") nor set aside", false);
            return false;
        }
        err = fresh;
    }
    // The file cannot be written: read what can be read, and say that progress is not kept.
    if (!existed) removeStore(file);  // only what the failed open itself created
    bool read = existed && tryRead(s, file);
    raise(s, reasonFor(err, file), false);
    Log::line("preference store " + file.string() + (read ? " was read, but" : " cannot be opened;") +
              " values will not be kept after this run");
    return false;
}

void Prefs::openInMemory() {
    auto& s = store();
    s.closeDb();
    s.values.clear();
    s.pending.clear();
    s.file.clear();
    s.problem.clear();
    s.retryable = false;
}

void Prefs::close() { store().closeDb(); }
const fs::path& Prefs::file() { return store().file; }

bool Prefs::hasKey(std::string_view key) { return store().values.count(key) > 0; }

int Prefs::getInt(std::string_view key, int fallback) {
    auto* v = lookup<int>(key);
    return v ? *v : fallback;
}
float Prefs::getFloat(std::string_view key, float fallback) {
    auto* v = lookup<float>(key);
    return v ? *v : fallback;
}
std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    auto* v = lookup<std::string>(key);
    return v ? *v : std::string(fallback);
}
bool Prefs::getBool(std::string_view key, bool fallback) {
    if (!hasKey(key)) return fallback;
    return getInt(key) == 1;
}

void Prefs::setInt(std::string_view key, int value) { write(key, value); }
void Prefs::setFloat(std::string_view key, float value) { write(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

void Prefs::transaction(const std::function<void()>& writes) {
    static int depth = 0;
    auto& s = store();
    bool outer = depth == 0 && s.db && exec(s.db, "BEGIN IMMEDIATE", nullptr);
    struct Guard {
        bool outer;
        ~Guard() {
            --depth;
            if (outer && store().db) exec(store().db, "COMMIT", nullptr);
        }
    } guard{outer};
    ++depth;
    writes();
}

void Prefs::deleteKey(std::string_view key) {
    if (!hasKey(key)) return;
    write(key, std::nullopt);
}

void Prefs::deleteAll() {
    auto& s = store();
    s.values.clear();
    s.pending.clear();
    if (s.db) exec(s.db, "DELETE FROM prefs", nullptr);
}

const std::string& Prefs::problem() { return store().problem; }
std::uint64_t Prefs::failedWrites() { return store().failedWrites; }
std::size_t Prefs::pendingWrites() { return store().pending.size(); }

bool Prefs::retry() {
    auto& s = store();
    if (s.pending.empty()) return true;
    return flush(s);
}

void Prefs::onProblem(std::function<void(const std::string&)> listener) { listeners().push_back(std::move(listener)); }

void Prefs::capPages(int pages) {
    auto& s = store();
    if (!s.db) return;
    // SQLite never sets the cap below the pages in use, and 0 leaves it unchanged, so lifting
    // it asks for the largest cap.
    std::string sql = "PRAGMA max_page_count = " + std::to_string(pages > 0 ? pages : 0x7ffffffe);
    exec(s.db, sql.c_str(), nullptr);
}

}  // namespace eng
