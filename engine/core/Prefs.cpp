#include "engine/core/Prefs.h"

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PrefsFile.h"
#include "engine/core/StoreReason.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using prefs::Failure;
using prefs::Value;

struct Store {
    prefs::Connection conn;
    fs::path file;
    prefs::Values values;
    // Writes that did not reach the file yet, in key order; nullopt is a delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    std::string problem;
    bool retryable = false;  // the problem may pass (a full disk), so pending writes are retried
    bool reopen = false;     // the file could not be opened for writing on a fault that may pass
    std::uint64_t failedWrites = 0;
    std::uint64_t opened = 0;  // counts open() and openInMemory()
};

Store& store() {
    static Store s;
    return s;
}

std::vector<std::function<void(const std::string&)>>& listeners() {
    static std::vector<std::function<void(const std::string&)>> l;
    return l;
}

std::string reasonFor(const Failure& f, const fs::path& file) { return storeReason(f.code, f.sysErrno, f.message, file); }

void raise(Store& s, const std::string& why, bool retryable) {
    s.retryable = retryable;
    if (s.problem == why) return;
    s.problem = why;
    Log::line("preference store " + s.file.string() + ": progress cannot be saved: " + why);
    for (auto& l : listeners()) l(why);
}

// The file could not be opened for writing (a full disk at the start): tried again as a failed
// write is. What this run holds in memory stays the truth; the file's rows are what it held when
// the run began, and this run's writes are pending on top of them.
bool reopen(Store& s) {
    std::error_code ec;
    bool existed = fs::exists(s.file, ec);
    prefs::Values onDisk;
    Failure err;
    if (!prefs::tryOpen(s.conn, s.file, onDisk, &err)) {
        if (!existed) prefs::removeStore(s.file);
        raise(s, reasonFor(err, s.file), storeFaultMayPass(err.code));
        return false;
    }
    s.reopen = false;
    Log::line("preference store " + s.file.string() + " could be opened for writing after all");
    return true;
}

// Writes every pending value, oldest key first; stops at the first failure.
bool flush(Store& s) {
    if (s.reopen && !reopen(s)) return false;
    if (!s.conn.upsert) {
        if (s.problem.empty()) raise(s, "the store could not be opened", false);
        return false;
    }
    while (!s.pending.empty()) {
        auto it = s.pending.begin();
        Failure f = prefs::put(s.conn, it->first, it->second);
        if (f.code != SQLITE_OK) {
            raise(s, reasonFor(f, s.file), storeFaultMayPass(f.code));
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
    ++s.opened;
    s.conn.close();
    s.file = file;
    s.pending.clear();
    s.problem.clear();
    s.retryable = s.reopen = false;
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    auto size = fs::file_size(file, ec);
    bool heldData = !ec && size > 0;
    bool existed = fs::exists(file, ec);
    // A failed open's close deletes the write-ahead file, which may hold the last writes.
    fs::path walKept = prefs::keepWal(file);
    struct DropKept {
        const fs::path& p;
        ~DropKept() {
            std::error_code e;
            if (!p.empty()) fs::remove(p, e);
        }
    } dropKept{walKept};

    Failure err;
    if (prefs::tryOpen(s.conn, file, s.values, &err)) {
        if (sqlite3_db_readonly(s.conn.db, "main") == 1) raise(s, reasonFor({SQLITE_READONLY, "read-only"}, file), false);
        return true;
    }
    if (err.unreadable()) {
        // Not a store we can use. Keep what held data; an empty file is no loss.
        fs::path aside;
        bool kept = heldData && prefs::moveAside(file, walKept, &aside);
        if (!heldData) prefs::removeStore(file);
        Failure fresh;
        if ((kept || !heldData) && prefs::tryOpen(s.conn, file, s.values, &fresh)) {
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
    // The file cannot be written: read what can be read, and say that progress is not kept. A
    // fault that may pass (a full disk) is tried again with the next write.
    if (!existed) prefs::removeStore(file);  // only what the failed open itself created
    bool read = existed && prefs::tryRead(file, s.values);
    s.reopen = storeFaultMayPass(err.code);
    raise(s, reasonFor(err, file), s.reopen);
    Log::line("preference store " + file.string() + (read ? " was read, but" : " cannot be opened;") +
              (s.reopen ? " values are kept in memory until it can be written" : " values will not be kept after this run"));
    return false;
}

void Prefs::openInMemory() {
    auto& s = store();
    ++s.opened;
    s.conn.close();
    s.values.clear();
    s.pending.clear();
    s.file.clear();
    s.problem.clear();
    s.retryable = s.reopen = false;
}

void Prefs::close() {
    store().conn.close();
    store().reopen = false;
}
const fs::path& Prefs::file() { return store().file; }

std::uint64_t Prefs::openings() { return store().opened; }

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
    bool outer = depth == 0 && s.conn.db && prefs::exec(s.conn.db, "BEGIN IMMEDIATE", nullptr);
    struct Guard {
        bool outer;
        ~Guard() {
            --depth;
            if (outer && store().conn.db) prefs::exec(store().conn.db, "COMMIT", nullptr);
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
    if (s.conn.db) prefs::exec(s.conn.db, "DELETE FROM prefs", nullptr);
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
    if (!s.conn.db) return;
    // SQLite never sets the cap below the pages in use, and 0 leaves it unchanged, so lifting
    // it asks for the largest cap.
    std::string sql = "PRAGMA max_page_count = " + std::to_string(pages > 0 ? pages : 0x7ffffffe);
    prefs::exec(s.conn.db, sql.c_str(), nullptr);
}

}  // namespace eng
