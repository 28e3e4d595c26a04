// The lookbook's table: names, the limit, faults of the store, a newer schema.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Prefs.h"
#include "game/lookbook/LookbookStore.h"

namespace {

namespace fs = std::filesystem;
using lookbook::LookbookStore;

// Each test gets its own empty folder and a path for a database that does not exist yet. The
// fixture opens no store itself: a test builds its LookbookStore objects on that path, often
// several in turn, to see what really reached the file.
class Lookbook : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps tests running at the same time in separate processes out
        // of each other's folder.
        dir = fs::temp_directory_path() / ("fs-lookbook-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have died before TearDown, so leftovers go
        // first; an old table would upset the expected names and counts.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.sqlite3";
    }
    void TearDown() override {
        // Removing entries needs write and search rights on the folder, so they are put back
        // whatever the test set.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    // Uses a plain SQLite connection beside the store, so a test can plant rows and tables that
    // the store itself would not write. A failed ASSERT here leaves only this helper; the test
    // goes on.
    void sql(const char* s) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, s, nullptr, nullptr, nullptr), SQLITE_OK) << s;
        sqlite3_close(db);
    }
    // Keeps the order of list(), which the tests expect to be newest first: front() is the latest
    // look and back() the oldest.
    static std::vector<std::string> names(LookbookStore& s, const std::string& event) {
        std::vector<std::string> out;
        for (auto& l : s.list(event)) out.push_back(l.name);
        return out;
    }
    fs::path dir, file;
};

TEST_F(Lookbook, NamesAreTrimmedCheckedAndMadeUnique) {
    // The limit of 40 counts characters, not bytes: 38 letters and two emoji of four bytes each
    // take 46 bytes but make 40 characters and are kept, while 41 letters are refused.
    struct Case {
        std::string typed;
        const char* kept;  // nullptr: refused
    } cases[] = {
        {"", nullptr},
        {"   \t ", nullptr},
        {std::string(41, 'a'), nullptr},
        {std::string(40, 'a'), "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {"  Gala night  ", "Gala night"},
        {"Prom \xF0\x9F\x91\x97\xE2\x9C\xA8", "Prom \xF0\x9F\x91\x97\xE2\x9C\xA8"},  // emoji count as one each
        {std::string(38, 'b') + "\xF0\x9F\x91\x97\xF0\x9F\x91\x97", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\xF0\x9F\x91\x97\xF0\x9F\x91\x97"},
        {"bad \xC3", nullptr},     // cut UTF-8
        {"tab\x01in", nullptr},    // a control character
        {"over\xC0\xAFlong", nullptr},       // an overlong "/"
        {"half \xED\xA0\x80 pair", nullptr},  // a surrogate
        {"past \xF4\x90\x80\x80", nullptr},   // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        std::string why;
        auto got = lookbook::cleanName(c.typed, &why);
        if (!c.kept) {
            EXPECT_FALSE(got) << c.typed;
            EXPECT_FALSE(why.empty()) << c.typed;
        } else {
            // Must stop the test here, as the next line reads the value.
            ASSERT_TRUE(got) << c.typed << ": " << why;
            EXPECT_EQ(*got, c.kept);
        }
    }
    LookbookStore s(file);
    // The names are trimmed before they are compared, and the number is added to the whole typed
    // name. "Gala" is kept, " Gala " becomes "Gala (2)", the next "Gala" finds that taken and
    // becomes "Gala (3)", and a typed "Gala (2)" clashes in turn and becomes "Gala (2) (2)".
    for (const char* n : {"Gala", " Gala ", "Gala", "Gala (2)"}) EXPECT_TRUE(s.save("CollegeEvent", n, "look1").ok);
    EXPECT_TRUE(s.save("BeachEvent", "Gala", "look1").ok);
    EXPECT_EQ(names(s, "CollegeEvent"), (std::vector<std::string>{"Gala (2) (2)", "Gala (3)", "Gala (2)", "Gala"}))
        << "newest first; a name is unique within its event";
    EXPECT_EQ(names(s, "BeachEvent"), std::vector<std::string>{"Gala"});
    // A rename is unique among the event's other looks: its own name is no clash.
    const std::int64_t first = s.list("CollegeEvent").back().id;  // "Gala"
    // The cases run in order on one look, so each starts from the name the one before left. "Gala
    // (3)" belongs to another look and gives "Gala (3) (2)"; typing that again changes nothing.
    // For "Gala (2)" the first free number is 3, because "Gala (2) (2)" exists already.
    struct Rename {
        const char* typed;
        const char* kept;  // nullptr: refused, the name stays
    } renames[] = {
        {"Gala", "Gala"},
        {"  Gala ", "Gala"},
        {"Gala (3)", "Gala (3) (2)"},
        {"Gala (3) (2)", "Gala (3) (2)"},
        {"Picnic", "Picnic"},
        {"Gala (2)", "Gala (2) (3)"},
        {"  ", nullptr},
    };
    std::string now = "Gala";
    for (const Rename& c : renames) {
        auto r = s.rename(first, c.typed);
        EXPECT_EQ(r.ok, c.kept != nullptr) << c.typed;
        if (c.kept) {
            EXPECT_EQ(r.name, c.kept) << c.typed;
            now = c.kept;
        }
        // The look is still last in the list, so a rename does not make it count as newer, and a
        // refused one leaves the former name.
        EXPECT_EQ(names(s, "CollegeEvent").back(), now) << c.typed;
    }
}

// A long name the event has already: the number takes the place of its last characters, so the
// look is kept under a name the lookbook can read back.
TEST_F(Lookbook, ANumberedLongNameStaysWithinFortyCharactersAndIsListed) {
    LookbookStore s(file);
    // " (2)" takes four characters, leaving 36 for the name. The second name has 37 characters,
    // the last of them three bytes long, so with a number it would reach 41 and that last
    // character has to go as a whole.
    std::string forty(40, 'n'), thirtySeven = std::string(36, 'm') + "\xE2\x9C\xA8";
    std::vector<std::string> saved;
    for (const std::string& n : {forty, forty, forty, thirtySeven, thirtySeven, std::string(35, 'k') + "    x"}) {
        auto r = s.save("CollegeEvent", n, "look1");
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_FALSE(lookbook::nameProblem(r.name)) << r.name;
        // Inserting at the front gives the newest-first order of the list: saved[4] and saved[3]
        // are the second and third save of the n name, saved[1] the second of the m name.
        saved.insert(saved.begin(), r.name);
    }
    s.save("CollegeEvent", std::string(35, 'k') + "    x", "look1");
    EXPECT_EQ(saved[4], std::string(36, 'n') + " (2)");
    EXPECT_EQ(saved[3], std::string(36, 'n') + " (3)");
    EXPECT_EQ(saved[1], std::string(36, 'm') + " (2)") << "a whole character gives way";
    auto listed = names(s, "CollegeEvent");
    EXPECT_EQ(s.skippedRows(), 0);
    ASSERT_EQ(listed.size(), 7u);
    // Cut to 36 characters, this name would end in a blank, and the number brings its own; the
    // blank is dropped, leaving 35 letters and " (2)".
    EXPECT_EQ(listed[0], std::string(35, 'k') + " (2)") << "no blank before the number";
}

// The lookbook opened while nothing can be written says why, in the words the preference store
// uses, and saves once there is room.
TEST_F(Lookbook, OpenedOnAFullDiskItSavesOnceThereIsRoom) {
    { LookbookStore first(file); }
    // The file size limit holds for a whole process, so a child takes it and the test process can
    // still write. With SIGXFSZ ignored, a write over the limit fails with an error instead of
    // ending the child. The child leaves through _exit, so it never runs the fixture's TearDown on
    // the shared folder.
    pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The store now has to be created from nothing while not one byte can be written.
        fs::remove(file);
        // Only the soft limit is zero; the hard one stays unlimited, so the child may raise it
        // again later.
        rlimit none{0, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &none);
        LookbookStore s(file);
        if (s.problem().find("read-only") != std::string::npos || s.problem().empty()) ::_exit(1);
        auto r = s.save("CollegeEvent", "Now", "look1");
        if (r.ok || r.message.find("largest file size") == std::string::npos) ::_exit(2);
        rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &room);
        // The same object has to recover without being reopened, and its problem text has to
        // clear.
        if (!s.save("CollegeEvent", "Later", "look1").ok || !s.problem().empty()) ::_exit(3);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "1: said read-only or nothing; 2: the save was not refused with the reason; 3: no save once there was room ("
        << status << ")";
    // Read by a new store from the file: the refused "Now" must not turn up later.
    LookbookStore after(file);
    EXPECT_EQ(names(after, "CollegeEvent"), std::vector<std::string>{"Later"});
}

TEST_F(Lookbook, TheLimitIsClearAndTheLooksSurviveAReopen) {
    {
        LookbookStore s(file);
        // The looks alternate between two events, 100 each, which shows that the limit of 200 is
        // for the whole lookbook and not for one event.
        for (int i = 0; i < LookbookStore::kMaxLooks; ++i)
            ASSERT_TRUE(s.save(i % 2 ? "CollegeEvent" : "BeachEvent", "Look " + std::to_string(i), "look1").ok) << i;
        auto full = s.save("CollegeEvent", "One more", "look1");
        EXPECT_FALSE(full.ok);
        EXPECT_NE(full.message.find("full (200 looks)"), std::string::npos) << full.message;
        // One removal frees exactly the place that the next save needs.
        EXPECT_TRUE(s.remove(s.list("CollegeEvent").front().id).ok);
        EXPECT_TRUE(s.save("CollegeEvent", "One more", "look1").ok);
    }
    LookbookStore again(file);
    EXPECT_EQ(again.count(), LookbookStore::kMaxLooks);
    EXPECT_EQ(again.list("CollegeEvent").front().name, "One more");
}

TEST_F(Lookbook, ACorruptRowIsSkippedAndKeptAndTheOthersStillLoad) {
    { LookbookStore s(file); ASSERT_TRUE(s.save("CollegeEvent", "Good", "look1;DressChange=x").ok); }
    // Four rows that cannot be listed: a name stored as a blob, a look given as a number, a look
    // that does not parse, and one in a later format.
    sql("INSERT INTO lookbook (event, name, look, saved_at) VALUES ('CollegeEvent', X'00FF', 'look1', 5);"
        "INSERT INTO lookbook (event, name, look, saved_at) VALUES ('CollegeEvent', 'Odd', 42, 6);"
        "INSERT INTO lookbook (event, name, look, saved_at) VALUES ('CollegeEvent', 'Junk', 'garbage', 7);"
        "INSERT INTO lookbook (event, name, look, saved_at) VALUES ('CollegeEvent', 'Later', 'look2;DressChange=2', 8);");
    LookbookStore s(file);
    EXPECT_EQ(names(s, "CollegeEvent"), std::vector<std::string>{"Good"}) << "a look of a later format is not ours to read";
    EXPECT_EQ(s.skippedRows(), 4);
    // The count takes in the four skipped rows beside "Good", so it differs from the length of the
    // list.
    EXPECT_EQ(s.count(), 5) << "nothing is dropped";
    EXPECT_TRUE(s.save("CollegeEvent", "After", "look1").ok);
}

TEST_F(Lookbook, ANewerSchemaIsLeftUntouched) {
    // The planted table has a column and a schema number from a later format, and it is there
    // before the store first opens the file.
    sql("CREATE TABLE lookbook_meta (key TEXT PRIMARY KEY NOT NULL, value);"
        "INSERT INTO lookbook_meta VALUES ('schema', 2);"
        "CREATE TABLE lookbook (id INTEGER PRIMARY KEY, payload BLOB, event TEXT, name TEXT, look TEXT, saved_at INTEGER);"
        "INSERT INTO lookbook (payload, event, name, look, saved_at) VALUES (X'01', 'CollegeEvent', 'Future', 'look9', 1);");
    {
        LookbookStore s(file);
        EXPECT_NE(s.problem().find("newer version"), std::string::npos) << s.problem();
        EXPECT_TRUE(s.list("CollegeEvent").empty());
        auto r = s.save("CollegeEvent", "Mine", "look1");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find("newer version"), std::string::npos) << r.message;
    }
    // The store lists nothing from this file, so only a direct query can show that the row is
    // still there. A count of 1 with "Future" as the smallest name means no row was added, removed
    // or renamed.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*), MIN(name) FROM lookbook", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(q, 0), 1);
    // The text belongs to the statement and is gone after sqlite3_finalize, so it is compared
    // first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)), "Future");
    sqlite3_finalize(q);
    sqlite3_close(db);
}

TEST_F(Lookbook, AFullDiskOrAReadOnlyFolderFailsTheSaveWithAReasonAndLosesNothing) {
    {
        LookbookStore s(file);
        auto kept = s.save("CollegeEvent", "Kept", "look1");
        ASSERT_TRUE(kept.ok);
        ASSERT_TRUE(s.setPicture(kept.id, "small picture"));
        s.capPages(1);  // nowhere to grow
        // Big enough to need new pages; a short row might still fit into space left in the
        // existing ones and be saved in spite of the cap.
        std::string big(20000, 'x');
        auto r = s.save("CollegeEvent", "Too big", "look1;" + big);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find("disk is full"), std::string::npos) << r.message;
        EXPECT_FALSE(s.setPicture(kept.id, big)) << "a picture that finds no room is not kept";
        EXPECT_EQ(s.picture(kept.id), "small picture") << "and the one before stays";
        // Zero lifts the cap, as the save below shows.
        s.capPages(0);
        EXPECT_EQ(names(s, "CollegeEvent"), std::vector<std::string>{"Kept"});
        EXPECT_TRUE(s.save("CollegeEvent", "Later", "look1").ok) << "room again: saving works again";
    }
    // Another user's folder, as the game sees it: readable, not writable.
    using P = fs::perms;
    fs::permissions(dir, P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec);
    for (auto& e : fs::directory_iterator(dir)) fs::permissions(e.path(), P::owner_all | P::group_read | P::others_read);
    pid_t child = ::fork();
    if (child == 0) {
        // Root is not held back by permission bits, so the child gives up root first. The group
        // has to change before the user, since setgid would be refused afterwards. Exit code 99
        // means that this step failed.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        LookbookStore s(file);
        if (s.problem().find("read-only") == std::string::npos) ::_exit(1);
        auto r = s.save("CollegeEvent", "Nope", "look1");
        if (r.ok || r.message.find("read-only") == std::string::npos) ::_exit(2);
        auto looks = s.list("CollegeEvent");
        // "Kept" and "Later" are there; back() is "Kept", the one with the picture.
        if (looks.size() != 2) ::_exit(3);
        if (s.picture(looks.back().id) != "small picture") ::_exit(5);
        if (s.setPicture(looks.back().id, "other") || s.remove(looks.back().id).ok) ::_exit(4);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "1: no reason given; 2: the save was not refused with one; 3: the looks could not be read; 4: something "
           "was changed; 5: the pictures could not be read (" << status << ")";
    LookbookStore after(file);
    EXPECT_EQ(names(after, "CollegeEvent"), (std::vector<std::string>{"Later", "Kept"}));
}

// Killed at any point while it saves looks under a long name the event has already, and while
// every other start finds no room to write at first: no acknowledged look or value is lost, and
// every row reads back. FS_KILL_ROUNDS sets how many kills (a deeper check: 1000).
TEST_F(Lookbook, KillsWhileSavingLongNamesAndOpeningOnAFullDiskLoseNothing) {
    const char* wanted = std::getenv("FS_KILL_ROUNDS");
    // Unset means 12 rounds; zero, a negative number or text that is no number gives one round.
    const int rounds = wanted ? std::max(1, std::atoi(wanted)) : 12;
    const std::string name(40, 'n');
    // A fixed seed repeats the same acknowledgement counts on each run, though the exact moment of
    // a kill still varies.
    std::srand(11);
    // The highest number the parent has read from the pipe. It carries over between rounds,
    // because all rounds work on the same file.
    int lastAcked = 0;
    for (int round = 0; round < rounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            ::signal(SIGXFSZ, SIG_IGN);
            // Every other start finds no room to write (the first one on a store not made yet): what
            // it tries then is refused, and kept or done once room comes back.
            bool full = round % 2 == 0;
            rlimit none{0, RLIM_INFINITY}, room{RLIM_INFINITY, RLIM_INFINITY};
            if (full) ::setrlimit(RLIMIT_FSIZE, &none);
            eng::Prefs::openInMemory();
            // Preferences and lookbook share one database file here, so a kill can hit the writes
            // of either.
            eng::Prefs::open(file);
            LookbookStore s(file);
            if (full) {
                // The result is ignored on purpose: without room this save may be refused.
                s.save("CollegeEvent", name, "look1");
                eng::Prefs::setInt("Tried", round);
                ::setrlimit(RLIMIT_FSIZE, &room);
            }
            // Goes on from the number stored in the file, not from the acknowledged one, and has
            // no end of its own: the child stops only by the kill or by an _exit that reports a
            // failure.
            for (int i = eng::Prefs::getInt("Saved") + 1;; ++i) {
                auto looks = s.list("CollegeEvent");
                // Keeps the table below its limit of 200, however many rounds run. Above 150 looks
                // all but the two newest go. Two stay because a kill between save and transaction
                // leaves a newest look that "Last" does not name yet. The list is a copy, so its
                // size stays the same while rows are removed.
                for (std::size_t k = 2; looks.size() > 150 && k < looks.size(); ++k) s.remove(looks[k].id);
                auto r = s.save("CollegeEvent", name, "look1");
                if (!r.ok) ::_exit(3);
                // Number and name change together, so a kill cannot leave "Saved" from one look
                // beside "Last" from another.
                eng::Prefs::transaction([&] {
                    eng::Prefs::setInt("Saved", i);
                    eng::Prefs::setString("Last", r.name);
                });
                if (!eng::Prefs::problem().empty()) ::_exit(4);
                // The acknowledgement is sent only after both the look and the values are written;
                // sent earlier, it would promise something a kill could still undo.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(2);
            }
        }
        ::close(pipeFds[1]);
        int v = 0, wantedAcks = 1 + std::rand() % 20;
        // Waits for 1 to 20 acknowledgements before the kill. What is still in the pipe after it
        // is read too, since those saves were also promised. That second loop ends only because
        // the parent closed its own writing end, so the child's death gives end of file.
        for (int n = 0; n < wantedAcks && ::read(pipeFds[0], &v, sizeof v) == sizeof v; ++n) lastAcked = v;
        ::kill(child, SIGKILL);
        while (::read(pipeFds[0], &v, sizeof v) == sizeof v) lastAcked = v;
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself (" << status << ")";

        eng::Prefs::openInMemory();
        ASSERT_TRUE(eng::Prefs::open(file)) << "round " << round;
        // The file may be ahead of the pipe: killed after storing 8 but before sending it, the
        // child leaves "Saved" at 8 while the parent has read 7. Being behind would mean a loss.
        EXPECT_GE(eng::Prefs::getInt("Saved"), lastAcked) << "round " << round;
        LookbookStore s(file);
        auto looks = s.list("CollegeEvent");
        EXPECT_EQ(s.skippedRows(), 0) << "round " << round;
        bool found = false;
        for (auto& l : looks) found |= l.name == eng::Prefs::getString("Last");
        EXPECT_TRUE(found) << "round " << round << ": the last saved look " << eng::Prefs::getString("Last");
        eng::Prefs::close();
        // The parent lets go of the file before the next fork, because a SQLite connection must
        // not be carried into a child.
        eng::Prefs::openInMemory();
        // Later rounds build on the same file, so after a failure they would only repeat it.
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
