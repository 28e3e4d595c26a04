#pragma once
// The lookbook: looks the player saved by name, per event, in a table of its own in the
// preference store's SQLite file, with a schema version. Each save is one transaction; at most
// kMaxLooks looks in all. A table written by a newer version of the game is left untouched
// (and not read), a row that cannot be read is skipped (and kept), and a store that cannot be
// written (read-only, a full disk) says why; none of them loses another look.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace lookbook {

struct SavedLook {
    std::int64_t id = 0;
    std::string event;  // the scene it was saved in (an event's scene)
    std::string name;
    std::string look;   // the kept form of the outfit
    std::int64_t savedAt = 0;  // ordering: larger is newer
};

// A typed name as the lookbook keeps it: blanks trimmed from both ends, 1 to 40 characters
// (of UTF-8, an emoji is one), valid UTF-8 without control characters. nullopt and `why`
// when it cannot be a name.
std::optional<std::string> cleanName(const std::string& typed, std::string* why);
// The one rule for a kept name, for the names saved and the names read back alike: why `name`
// cannot be one, or nullptr when it can.
const char* nameProblem(std::string_view name);
// `name`, or "name (2)", "name (3)" … when the event has one of that name already; the number
// takes the place of the name's last characters where both would pass 40.
std::string uniqueName(const std::string& name, const std::vector<std::string>& taken);

class LookbookStore {
public:
    static constexpr int kSchemaVersion = 1;
    static constexpr int kMaxLooks = 200;
    static constexpr int kMaxNameChars = 40;

    // Opens the lookbook in `file` (the preference store's file); an empty path keeps it in
    // memory (tests, a store that could not be opened).
    explicit LookbookStore(const std::filesystem::path& file);
    ~LookbookStore();
    LookbookStore(const LookbookStore&) = delete;
    LookbookStore& operator=(const LookbookStore&) = delete;

    // Why looks cannot be saved now ("" while they can), in words for the player.
    const std::string& problem() const { return problem_; }
    bool readable() const { return db_ && !newer_; }

    // The event's looks, newest first. Rows that cannot be read are skipped and counted.
    std::vector<SavedLook> list(const std::string& event);
    int skippedRows() const { return skipped_; }
    int count();

    struct Result {
        bool ok = false;
        std::string name;     // as saved (trimmed, de-duplicated)
        std::string message;  // what the player reads
        std::int64_t id = 0;
    };
    Result save(const std::string& event, const std::string& typedName, const std::string& look);
    Result rename(std::int64_t id, const std::string& typedName);
    Result remove(std::int64_t id);  // its picture too

    // The small picture of a saved look (PNG bytes), kept beside it so the lookbook opens
    // without drawing every look again; empty when there is none. Setting one is best effort:
    // a picture that cannot be kept is made again the next time.
    std::string picture(std::int64_t id);
    bool setPicture(std::int64_t id, const std::string& png);

    // For tests: the file may grow by no more than this many pages (a full disk).
    void capPages(int pages);

private:
    bool exec(const char* sql);
    bool prepare();  // the tables; false (and a problem) when they cannot be made
    bool writable(Result& r);
    std::string failure(const char* doing) const;
    std::vector<std::string> namesIn(const std::string& event, std::int64_t except);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool newer_ = false, readOnly_ = false;
    bool unprepared_ = false;  // the tables could not be made on a fault that may pass
    int skipped_ = 0;
    std::string problem_;
};

}  // namespace lookbook
