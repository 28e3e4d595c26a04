/*
 * Keeps named looks and their small pictures in SQLite tables and turns faults into sentences for
 * the player. The constructor settles what the store may do: write, only read, or neither when the
 * file will not open or has a newer schema. save(), rename() and remove() consult those findings
 * through writable() before touching a row. A typed name passes cleanName() and then uniqueName(),
 * and list() holds rows to the same name rule on the way back. Saving and deleting each run in one
 * transaction.
 */
#include "game/lookbook/LookbookStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/StoreReason.h"
#include "engine/core/Utf8.h"

namespace lookbook {
namespace {

// Owns one prepared statement for the length of a scope. SQL that does not compile, for example
// because its table is missing, leaves `st` null, which callers test through the bool; finalizing
// null does nothing. Do not copy one, as both copies would finalize the same statement, and let it
// end before the connection closes, since sqlite3_close refuses while statements are open.
struct Statement {
    sqlite3_stmt* st = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
    ~Statement() { sqlite3_finalize(st); }
    explicit operator bool() const { return st != nullptr; }
};

// Copies the column, because SQLite's pointer dies with the next step or the finalize. NULL
// becomes an empty string.
std::string text(sqlite3_stmt* st, int col) {
    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    // The length comes from SQLite and not from a terminator, so a zero byte inside the text does
    // not cut it short.
    return t ? std::string(t, std::size_t(sqlite3_column_bytes(st, col))) : std::string();
}

// Opening a connection does not yet read the file, so this forces a first read. The probe is
// finalized on return, which lets the constructor close the connection straight after a failure.
bool canRead(sqlite3* db) {
    Statement probe(db, "SELECT COUNT(*) FROM sqlite_master");
    return probe && sqlite3_step(probe.st) == SQLITE_ROW;
}

// `path` as an SQLite file name that is opened as never changing (no locks, no index file).
std::string unchangingUri(const std::string& path) {
    // In a URI '?' starts the parameters, '#' ends the name and '%' starts an escape, so these
    // three are written as hex: "a#1%.db" becomes "file:a%231%25.db?immutable=1".
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[static_cast<unsigned char>(c) >> 4];
            uri += hex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Microseconds of the system clock. The clock can be set back, so a later save may carry a smaller
// value; list() settles equal values by id.
std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

const char* nameProblem(std::string_view name) {
    // The checks run in order: the UTF-8 must be valid before its characters are counted.
    if (name.empty()) return "Give the look a name first.";
    if (!eng::utf8::valid(name)) return "That name has characters a name cannot hold.";
    // The bytes are read as unsigned: where char is signed, the bytes of "é" would be negative and
    // pass for control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return "That name has characters a name cannot hold.";
    if (eng::utf8::length(name) > std::size_t(LookbookStore::kMaxNameChars)) return "A name has at most 40 characters.";
    return nullptr;
}

// Trims first and judges afterwards, so "  Ball \n" becomes "Ball", while a name of blanks alone
// ends up empty and is refused. Blanks inside stay, but a tab or line break there is refused as a
// control character. `why` may be null.
std::optional<std::string> cleanName(const std::string& typed, std::string* why) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t from = 0, to = typed.size();
    while (from < to && blank(typed[from])) ++from;
    while (to > from && blank(typed[to - 1])) --to;
    std::string name = typed.substr(from, to - from);
    if (const char* problem = nameProblem(name)) {
        if (why) *why = problem;
        return std::nullopt;
    }
    return name;
}

// Names are compared byte for byte, so "ball" and "Ball" are different names. The loop ends
// because `taken` is finite and each number gives a new candidate.
std::string uniqueName(const std::string& name, const std::vector<std::string>& taken) {
    auto used = [&](const std::string& n) {
        for (const auto& t : taken)
            if (t == n) return true;
        return false;
    };
    if (!used(name)) return name;
    for (int k = 2;; ++k) {
        // The number fits within the longest name: the name gives up its last characters for it.
        std::string suffix = " (" + std::to_string(k) + ")";
        // The suffix is plain ASCII, so its bytes are its characters: " (2)" takes 4, which leaves
        // a name of 40 characters its first 36.
        std::size_t room = std::size_t(LookbookStore::kMaxNameChars) - suffix.size();
        std::string base(eng::utf8::prefix(name, room));
        while (!base.empty() && base.back() == ' ') base.pop_back();
        // Spaces left at the cut were removed above, so the name and its number stay one space
        // apart.
        std::string candidate = base + suffix;
        if (!used(candidate)) return candidate;
    }
}

LookbookStore::LookbookStore(const std::filesystem::path& file) : file_(file) {
    const std::string where = file.empty() ? std::string(":memory:") : file.string();
    if (sqlite3_open_v2(where.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle that has to be closed. Closing null does nothing.
        sqlite3_close(db_);
        db_ = nullptr;
        if (sqlite3_open_v2(where.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            problem_ = "The lookbook cannot be opened.";
            return;
        }
        readOnly_ = true;
    }
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // SQLite may grant a read-write request as read-only without an error when the file is
    // write-protected, so the connection itself is asked.
    if (!readOnly_ && sqlite3_db_readonly(db_, "main") == 1) readOnly_ = true;
    // A file in a folder we cannot write (another user's) opens for reading only; in WAL mode
    // such a connection cannot read either, as it cannot make the file's shared-memory index
    // beside it. Read it as a file that does not change instead: the looks still show.
    if (readOnly_ && !file.empty() && !canRead(db_)) {
        sqlite3_close(db_);
        db_ = nullptr;
        if (sqlite3_open_v2(unchangingUri(where).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            problem_ = "The lookbook cannot be opened.";
            return;
        }
    }
    // As the preference store: a commit survives a killed process, and costs no fsync.
    if (!readOnly_) exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");

    // What a newer game wrote is not ours to read or change.
    {
        // In a new file the table does not exist yet: the statement stays null and the code goes
        // on to create the tables. The block finalizes this read before prepare() writes.
        Statement meta(db_, "SELECT value FROM lookbook_meta WHERE key = 'schema'");
        if (meta && sqlite3_step(meta.st) == SQLITE_ROW && sqlite3_column_int(meta.st, 0) > kSchemaVersion) {
            newer_ = true;
            problem_ = "The lookbook was saved by a newer version of the game: it is kept as it is, and looks "
                       "cannot be saved here until you update.";
            eng::Log::line("lookbook: schema " + std::to_string(sqlite3_column_int(meta.st, 0)) +
                           " is newer than this game's; left untouched");
            return;
        }
    }
    if (!readOnly_) prepare();
    // Tested after prepare(), which sets `readOnly_` itself on a fault that will not pass.
    if (readOnly_) problem_ = "The save folder is read-only: looks can be opened but not saved.";
}

// Runs at opening and again from writable() while `unprepared_` is set. Each statement leaves
// existing tables and rows alone, so a run that stopped halfway can simply be repeated.
bool LookbookStore::prepare() {
    if (exec("CREATE TABLE IF NOT EXISTS lookbook_meta (key TEXT PRIMARY KEY NOT NULL, value);"
             "INSERT OR IGNORE INTO lookbook_meta (key, value) VALUES ('schema', 1);"
             "CREATE TABLE IF NOT EXISTS lookbook (id INTEGER PRIMARY KEY, event TEXT NOT NULL, name TEXT NOT NULL, "
             "look TEXT NOT NULL, saved_at INTEGER NOT NULL);"
             "CREATE INDEX IF NOT EXISTS lookbook_by_event ON lookbook (event, saved_at);"
             // Added beside schema 1: a game without it reads the looks as before.
             "CREATE TABLE IF NOT EXISTS lookbook_pictures (id INTEGER PRIMARY KEY, png BLOB NOT NULL);")) {
        // Clears only the message that an earlier failed attempt left here.
        if (unprepared_) problem_.clear();
        unprepared_ = false;
        return true;
    }
    // A full disk may pass: the next save tries again, as a write that fails mid-run does.
    if (eng::storeFaultMayPass(sqlite3_errcode(db_))) {
        unprepared_ = true;
        problem_ = "Looks cannot be saved right now: " + eng::storeReason(db_, file_) + ".";
    } else {
        readOnly_ = true;
    }
    return false;
}

// The gate for save(), rename() and remove(). On false, `r.message` already holds the reason, so
// the caller returns `r` as it is. The lasting states are tested first, so prepare() is retried
// only on a connection that may write.
bool LookbookStore::writable(Result& r) {
    if (!readable() || readOnly_) {
        r.message = problem_.empty() ? "The lookbook cannot be used right now." : problem_;
        return false;
    }
    if (unprepared_ && !prepare()) {
        r.message = problem_;
        return false;
    }
    return true;
}

LookbookStore::~LookbookStore() { sqlite3_close(db_); }

bool LookbookStore::exec(const char* sql) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) eng::Log::line(std::string("lookbook: ") + (msg ? msg : sqlite3_errstr(rc)));
    sqlite3_free(msg);
    return rc == SQLITE_OK;
}

// `doing` is a participle such as "saved". The reason is taken from the connection's latest error,
// so call this before running another statement, a ROLLBACK included.
std::string LookbookStore::failure(const char* doing) const {
    // The reason the preference store gives for the same fault.
    return std::string("The look could not be ") + doing + ": " + eng::storeReason(db_, file_) +
           ". Your other looks are safe.";
}

std::vector<SavedLook> LookbookStore::list(const std::string& event) {
    std::vector<SavedLook> out;
    // Reset on each call, so skippedRows() speaks of the latest list() alone.
    skipped_ = 0;
    if (!readable()) return out;
    // SQLite lets a column hold a value of another type and text() would convert it silently, so
    // typeof() reports what is really stored. Saves with the same time are ordered by id, the
    // larger first.
    Statement q(db_, "SELECT id, name, look, saved_at, typeof(name), typeof(look) FROM lookbook WHERE event = ?1 "
                     "ORDER BY saved_at DESC, id DESC");
    if (!q) {
        eng::Log::line(std::string("lookbook: cannot read the looks: ") + sqlite3_errmsg(db_));
        return out;
    }
    sqlite3_bind_text(q.st, 1, event.data(), int(event.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(q.st) == SQLITE_ROW) {
        SavedLook l;
        l.id = sqlite3_column_int64(q.st, 0);
        l.name = text(q.st, 1);
        l.look = text(q.st, 2);
        l.savedAt = sqlite3_column_int64(q.st, 3);
        l.event = event;
        // A row another tool or damage left in a shape we cannot show is skipped, not dropped.
        if (text(q.st, 4) != "text" || text(q.st, 5) != "text" || nameProblem(l.name) ||
            l.look.rfind("look1", 0) != 0) {
            ++skipped_;
            continue;
        }
        out.push_back(std::move(l));
    }
    if (skipped_ > 0) eng::Log::line("lookbook: skipped " + std::to_string(skipped_) + " row(s) that cannot be read");
    return out;
}

int LookbookStore::count() {
    if (!readable()) return 0;
    Statement q(db_, "SELECT COUNT(*) FROM lookbook");
    return q && sqlite3_step(q.st) == SQLITE_ROW ? sqlite3_column_int(q.st, 0) : 0;
}

// `except` leaves one look out. rename() passes its own id, so a look given the name it already
// has does not become "name (2)"; save() passes 0, as SQLite numbers new rows from 1.
std::vector<std::string> LookbookStore::namesIn(const std::string& event, std::int64_t except) {
    std::vector<std::string> names;
    Statement q(db_, "SELECT name FROM lookbook WHERE event = ?1 AND id != ?2");
    if (!q) return names;
    sqlite3_bind_text(q.st, 1, event.data(), int(event.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(q.st, 2, except);
    while (sqlite3_step(q.st) == SQLITE_ROW) names.push_back(text(q.st, 0));
    return names;
}

LookbookStore::Result LookbookStore::save(const std::string& event, const std::string& typedName,
                                          const std::string& look) {
    Result r;
    auto name = cleanName(typedName, &r.message);
    if (!name || !writable(r)) return r;
    // Takes the write lock before anything is read, so no other connection can add a look between
    // the count, the choice of a free name and the insert.
    if (!exec("BEGIN IMMEDIATE")) {
        r.message = failure("saved");
        return r;
    }
    if (count() >= kMaxLooks) {
        // Each exit after BEGIN has to end the transaction, or the next BEGIN on this connection
        // would fail.
        exec("ROLLBACK");
        r.message = "The lookbook is full (200 looks). Delete a look to make room.";
        return r;
    }
    r.name = uniqueName(*name, namesIn(event, 0));
    Statement ins(db_, "INSERT INTO lookbook (event, name, look, saved_at) VALUES (?1, ?2, ?3, ?4)");
    bool ok = bool(ins);
    if (ok) {
        sqlite3_bind_text(ins.st, 1, event.data(), int(event.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ins.st, 2, r.name.data(), int(r.name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ins.st, 3, look.data(), int(look.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(ins.st, 4, now());
        ok = sqlite3_step(ins.st) == SQLITE_DONE;
    }
    // COMMIT can fail too, for example on a full disk, so the look counts as saved only after it.
    if (!ok || !exec("COMMIT")) {
        // The message is built before the ROLLBACK, which would replace the error it reports.
        r.message = failure("saved");
        exec("ROLLBACK");
        r.name.clear();
        return r;
    }
    r.ok = true;
    r.id = sqlite3_last_insert_rowid(db_);
    r.message = "Saved \"" + r.name + "\" in the lookbook.";
    return r;
}

LookbookStore::Result LookbookStore::rename(std::int64_t id, const std::string& typedName) {
    Result r;
    auto name = cleanName(typedName, &r.message);
    if (!name || !writable(r)) return r;
    std::string event;
    {
        // Names are unique per event, so the look's event is needed to know which names are taken.
        Statement q(db_, "SELECT event FROM lookbook WHERE id = ?1");
        sqlite3_bind_int64(q.st, 1, id);
        if (!q || sqlite3_step(q.st) != SQLITE_ROW) {
            r.message = "That look is no longer in the lookbook.";
            return r;
        }
        event = text(q.st, 0);
    }
    r.name = uniqueName(*name, namesIn(event, id));
    Statement up(db_, "UPDATE lookbook SET name = ?1 WHERE id = ?2");
    if (!up) return r;
    sqlite3_bind_text(up.st, 1, r.name.data(), int(r.name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(up.st, 2, id);
    if (sqlite3_step(up.st) != SQLITE_DONE) {
        r.message = failure("renamed");
        return r;
    }
    r.ok = true;
    r.id = id;
    r.message = "Renamed to \"" + r.name + "\".";
    return r;
}

LookbookStore::Result LookbookStore::remove(std::int64_t id) {
    Result r;
    if (!writable(r)) return r;
    if (!exec("BEGIN IMMEDIATE")) {
        r.message = failure("deleted");
        return r;
    }
    bool ok = true;
    // Both rows go in one transaction. SQLite may give a deleted look's id to a new one, which
    // would then show a picture left behind.
    for (const char* sql : {"DELETE FROM lookbook WHERE id = ?1", "DELETE FROM lookbook_pictures WHERE id = ?1"}) {
        Statement del(db_, sql);
        if (!del) continue;  // a lookbook made before its pictures were kept
        sqlite3_bind_int64(del.st, 1, id);
        ok = ok && sqlite3_step(del.st) == SQLITE_DONE;
    }
    if (!ok || !exec("COMMIT")) {
        r.message = failure("deleted");
        exec("ROLLBACK");
        return r;
    }
    r.ok = true;
    r.id = id;
    r.message = "The look is deleted.";
    return r;
}

std::string LookbookStore::picture(std::int64_t id) {
    if (!readable()) return {};
    Statement q(db_, "SELECT png FROM lookbook_pictures WHERE id = ?1 AND typeof(png) = 'blob'");
    if (!q) return {};
    sqlite3_bind_int64(q.st, 1, id);
    if (sqlite3_step(q.st) != SQLITE_ROW) return {};
    auto* bytes = static_cast<const char*>(sqlite3_column_blob(q.st, 0));
    // SQLite returns null for a blob of no length, which reads here as no picture.
    return bytes ? std::string(bytes, std::size_t(sqlite3_column_bytes(q.st, 0))) : std::string();
}

// Does not retry prepare(): while the tables are missing the picture is simply not kept.
bool LookbookStore::setPicture(std::int64_t id, const std::string& png) {
    if (!readable() || readOnly_ || unprepared_ || png.empty()) return false;
    // Only for a look that is there: a picture never outlives its look.
    Statement up(db_, "INSERT OR REPLACE INTO lookbook_pictures (id, png) SELECT ?1, ?2 WHERE EXISTS "
                      "(SELECT 1 FROM lookbook WHERE id = ?1)");
    if (!up) return false;
    sqlite3_bind_int64(up.st, 1, id);
    sqlite3_bind_blob(up.st, 2, png.data(), int(png.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(up.st) != SQLITE_DONE) {
        eng::Log::line("lookbook: the picture of look " + std::to_string(id) + " is not kept: " + sqlite3_errmsg(db_));
        return false;
    }
    // The insert also succeeds when the look is gone, but then changes no row, and the answer is
    // false.
    return sqlite3_changes(db_) > 0;
}

// Zero or less lifts the cap. SQLite does not set the limit below the pages the file already has.
void LookbookStore::capPages(int pages) {
    if (!db_) return;
    std::string sql = "PRAGMA max_page_count = " + std::to_string(pages > 0 ? pages : 0x7ffffffe);
    exec(sql.c_str());
}

}  // namespace lookbook
