#include "engine/core/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"

namespace eng {
namespace {

using Value = std::variant<int, float, std::string>;
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool writeFailureLogged = false;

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

bool exec(sqlite3* db, const char* sql, std::string* err) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    if (err) *err = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return false;
}

// Opens the file, checks it and reads every value. False with a reason when the file is not
// a sound store.
bool tryOpen(Store& s, const std::filesystem::path& file, std::string* err) {
    s.closeDb();
    s.values.clear();
    if (sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        *err = s.db ? sqlite3_errmsg(s.db) : "cannot open";
        s.closeDb();
        return false;
    }
    sqlite3_busy_timeout(s.db, 2000);
    // WAL with NORMAL sync: a commit survives a killed process and the file never corrupts.
    if (!exec(s.db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", err) ||
        !exec(s.db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
              err)) {
        s.closeDb();
        return false;
    }
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(s.db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        *err = sqlite3_errmsg(s.db);
        s.closeDb();
        return false;
    }
    bool ok = sqlite3_step(check) == SQLITE_ROW &&
              std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) {
        *err = "integrity check failed";
        s.closeDb();
        return false;
    }
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(s.db, "SELECT key, kind, value FROM prefs", -1, &all, nullptr) != SQLITE_OK) {
        *err = sqlite3_errmsg(s.db);
        s.closeDb();
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)));
        switch (sqlite3_column_int(all, 1)) {
            case kInt: s.values[key] = int(sqlite3_column_int64(all, 2)); break;
            case kFloat: s.values[key] = float(sqlite3_column_double(all, 2)); break;
            default: {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(all, 2));
                s.values[key] = std::string(t ? t : "");
            }
        }
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE) {
        *err = sqlite3_errmsg(s.db);
        s.closeDb();
        s.values.clear();
        return false;
    }
    sqlite3_prepare_v2(s.db,
                       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &s.upsert, nullptr);
    sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &s.remove, nullptr);
    return s.upsert && s.remove;
}

void moveAside(const std::filesystem::path& file, std::filesystem::path* movedTo) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::filesystem::path aside = file;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    for (const char* side : {"-wal", "-shm"}) {
        std::filesystem::path extra = file;
        extra += side;
        std::filesystem::path extraAside = aside;
        extraAside += side;
        if (std::filesystem::exists(extra, ec)) std::filesystem::rename(extra, extraAside, ec);
    }
    *movedTo = aside;
}

void write(std::string_view key, const Value& v) {
    auto& s = store();
    auto it = s.values.find(key);
    if (it != s.values.end() && it->second == v) return;  // nothing new to write
    if (it == s.values.end())
        s.values.emplace(std::string(key), v);
    else
        it->second = v;
    if (!s.upsert) return;
    sqlite3_reset(s.upsert);
    sqlite3_bind_text(s.upsert, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(s.upsert, 2, kInt);
        sqlite3_bind_int64(s.upsert, 3, *i);
    } else if (auto* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(s.upsert, 2, kFloat);
        sqlite3_bind_double(s.upsert, 3, double(*f));
    } else {
        auto& str = std::get<std::string>(v);
        sqlite3_bind_int(s.upsert, 2, kString);
        sqlite3_bind_text(s.upsert, 3, str.data(), int(str.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(s.upsert) != SQLITE_DONE && !s.writeFailureLogged) {
        s.writeFailureLogged = true;
        Log::line("preference store: cannot write " + std::string(key) + ": " + sqlite3_errmsg(s.db));
    }
    sqlite3_reset(s.upsert);
}

template <class T>
const T* lookup(std::string_view key) {
    auto& s = store();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

bool Prefs::open(const std::filesystem::path& file) {
    auto& s = store();
    s.file = file;
    s.writeFailureLogged = false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string err;
    if (tryOpen(s, file, &err)) return true;
    std::filesystem::path aside;
    bool existed = std::filesystem::exists(file, ec);
    if (existed) moveAside(file, &aside);
    std::string fresh;
    if (existed && tryOpen(s, file, &fresh)) {
        Log::line("preference store " + file.string() + " could not be read (" + err + "); kept it as " +
                  aside.string() + " and started a fresh store");
        return true;
    }
    Log::line("preference store " + file.string() + " cannot be opened (" + (fresh.empty() ? err : fresh) +
              "); values will not be kept after this run");
    s.closeDb();
    return false;
}

void Prefs::openInMemory() {
    auto& s = store();
    s.closeDb();
    s.values.clear();
    s.file.clear();
}

void Prefs::close() { store().closeDb(); }
const std::filesystem::path& Prefs::file() { return store().file; }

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
    auto& s = store();
    auto it = s.values.find(key);
    if (it != s.values.end()) s.values.erase(it);
    if (!s.remove) return;
    sqlite3_reset(s.remove);
    sqlite3_bind_text(s.remove, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(s.remove);
    sqlite3_reset(s.remove);
}

void Prefs::deleteAll() {
    auto& s = store();
    s.values.clear();
    if (s.db) exec(s.db, "DELETE FROM prefs", nullptr);
}

}  // namespace eng
