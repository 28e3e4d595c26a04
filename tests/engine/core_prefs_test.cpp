/*
 * Exercises the preference store on real SQLite files, with one test of the random source among
 * them. The store is shared by the whole process, so tests move it between a file, memory and
 * closed, and reopen the file to see what was really kept. Whatever needs a crash, a file size
 * limit or another user runs in a forked child that reports through its exit code or a pipe, after
 * which the parent inspects the folder. The log and the store's problem text are checked as well,
 * because they tell the player and maintainer what went wrong.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Reads in binary, so files can be compared byte for byte. A file that cannot be opened gives an
// empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs SQL on a store file the way another tool would.
void sql(const fs::path& file, const char* statements) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    // SQLite fills `err` only on failure, and freeing a null pointer does nothing.
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

// Runs `body` in a child process and returns its exit code; a root test run drops to an
// unprivileged user first, since root writes through read-only permissions.
template <class F>
int inChild(F body, bool unprivileged = false) {
    auto child = ::fork();
    if (child == 0) {
        // A SQLite connection must not be carried across a fork, so the child turns to a store of
        // its own before the body opens the file.
        Prefs::openInMemory();
        // The group has to go first: once the user is dropped, the process may no longer change
        // its group. Exit code 99 sets a failed drop apart from the codes the bodies return.
        if (unprivileged && ::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives 128 plus the signal number, as in a shell: SIGKILL, 9, reads
    // as 137. It can therefore not pass for a body that returned 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name give each test a folder of its own, so test processes
        // running side by side do not meet.
        dir = fs::temp_directory_path() / ("fs-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.sqlite3";
        Log::clear();
    }
    void TearDown() override {
        // Lets go of the file before its folder is deleted.
        Prefs::openInMemory();
        fs::remove_all(dir);
    }
    fs::path dir, file;
};

TEST_F(PrefsFile, ValuesOfEveryTypeSurviveAReopen) {
    ASSERT_TRUE(Prefs::open(file));
    Prefs::setInt("TotalCoins", 1250);
    Prefs::setFloat("Dress achievement", 3.5f);
    // Quotes, a semicolon and SQL words must come back unchanged, which shows that the value is
    // stored as data and not run as part of a statement.
    Prefs::setString("MyId", "Rosa \"Ruby\" O'Neil; DROP TABLE prefs");
    Prefs::setInt("TotalCoins", 1300);
    Prefs::close();
    // Reading 0 from an empty store in between shows that the values checked next come from the
    // file and not from memory.
    Prefs::openInMemory();
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 0);
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 1300);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Dress achievement"), 3.5f);
    EXPECT_EQ(Prefs::getString("MyId"), "Rosa \"Ruby\" O'Neil; DROP TABLE prefs");
}

TEST_F(PrefsFile, MissingKeysReadDefaultsAndFlagsAreTrueOnlyForOne) {
    Prefs::openInMemory();
    EXPECT_EQ(Prefs::getInt("nothing"), 0);
    EXPECT_EQ(Prefs::getFloat("nothing"), 0.0f);
    EXPECT_EQ(Prefs::getString("nothing"), "");
    EXPECT_FALSE(Prefs::hasKey("nothing"));
    EXPECT_TRUE(Prefs::getBool("nothing", true));
    // A flag is true only when the stored number is 1. Here 2 reads as false even with a default
    // of true, since the default counts only for a missing key.
    Prefs::setInt("flag", 2);
    EXPECT_FALSE(Prefs::getBool("flag", true));
    Prefs::setBool("flag", true);
    EXPECT_TRUE(Prefs::getBool("flag"));
    EXPECT_EQ(Prefs::getInt("Key"), 0) << "keys are case-sensitive";
}

TEST_F(PrefsFile, ACorruptFileIsKeptAsideAndAFreshStoreStarts) {
    // Two in the same second: the second is kept beside the first, not over it.
    for (int round = 1; round <= 2; ++round) {
        {
            // The store is closed before its file is overwritten. In the second round that file is
            // the fresh store the first round started.
            Prefs::close();
            std::ofstream out(file, std::ios::binary);
            out << "this is not a database, just some bytes that happen to sit here: " << round;
        }
        EXPECT_TRUE(Prefs::open(file));
        EXPECT_TRUE(Log::contains("could not be read"));
    }
    // Cuts the fixed text off each kept file and leaves the round number. Had the second file
    // replaced the first, the set would hold only "2".
    std::set<std::string> aside;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos)
            aside.insert(slurp(e.path()).substr(std::string("this is not a database, just some bytes that happen to sit here: ").size()));
    EXPECT_EQ(aside, (std::set<std::string>{"1", "2"}));
    Prefs::setInt("TotalCoins", 5);
    Prefs::close();
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 5);
}

TEST_F(PrefsFile, AWriteIsOnDiskBeforeTheCallReturns) {
    ASSERT_TRUE(Prefs::open(file));
    Prefs::setInt("TotalCoins", 42);
    // A second connection sees the committed value while the first is still open, as a
    // restarted process after a kill would.
    auto child = ::fork();
    if (child == 0) {
        Prefs::openInMemory();
        bool ok = Prefs::open(file) && Prefs::getInt("TotalCoins") == 42;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status means something only if the child ended normally, so that is asked first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(RandomSource, DrawExcludesTheUpperBoundRangeIncludesBothEnds) {
    Random::seed(3);
    bool sawLow = false, sawHigh = false;
    // Draws are 2, 3 or 4. Over 2000 of them both ends are all but certain to turn up, and the
    // fixed seed makes each run the same.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::draw(2, 5);
        ASSERT_TRUE(v >= 2 && v < 5);
        sawLow |= v == 2;
        sawHigh |= v == 4;
        float f = Random::range(0.5f, 1.0f);
        ASSERT_TRUE(f >= 0.5f && f <= 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::draw(4, 4), 4);
    Random::seed(11);
    int a = Random::draw(0, 1000000);
    Random::seed(11);
    EXPECT_EQ(Random::draw(0, 1000000), a) << "a seed repeats a run";
}

TEST_F(PrefsFile, RowsThatCannotBeReadAreSkippedAndTheRestLoads) {
    // A table from another tool: a primary key that lets NULL in (SQLite allows it), no types.
    sql(file,
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind, value);"
        "INSERT INTO prefs VALUES (NULL, 0, 5), ('TotalCoins', 0, 777), ('Huge', 0, 1099511627776),"
        " ('Far', 1, 1e300), ('NoKind', NULL, 3), ('Name', 2, 'Ava'), ('Ratio', 1, 0.25);");
    // Of seven rows four are skipped: the NULL key, 'Huge' at 2 to the power 40, which is beyond a
    // 32-bit int, 'Far', which is beyond a float, and the row without a kind. The other three
    // load.
    EXPECT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 777);
    EXPECT_EQ(Prefs::getString("Name"), "Ava");
    EXPECT_FLOAT_EQ(Prefs::getFloat("Ratio"), 0.25f);
    for (const char* skipped : {"Huge", "Far", "NoKind"}) EXPECT_FALSE(Prefs::hasKey(skipped)) << skipped;
    EXPECT_TRUE(Log::contains("skipped 4 rows that could not be read")) << Log::lines().back();
    // Skipped rows are logged but do not count as a problem with the store.
    EXPECT_EQ(Prefs::problem(), "");
}

// Values a player would lose without a word: each says so in the log.
TEST_F(PrefsFile, ValuesThatCannotBeReadAreLoggedNotReadAsZero) {
    // Kind 0 is an int, 1 a float and 2 a string. Two rows hold text where a number belongs, and 7
    // is none of the known kinds.
    sql(file,
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
        "INSERT INTO prefs VALUES ('TotalCoins', 0, 'lots'), ('Ratio', 1, 'half'), ('Name', 2, 'Ava'),"
        " ('Strange', 7, 3);");
    EXPECT_TRUE(Prefs::open(file));
    EXPECT_FALSE(Prefs::hasKey("TotalCoins")) << "text is not a number of coins";
    EXPECT_FALSE(Prefs::hasKey("Ratio"));
    EXPECT_FALSE(Prefs::hasKey("Strange"));
    EXPECT_EQ(Prefs::getString("Name"), "Ava");
    EXPECT_TRUE(Log::contains("skipped 3 rows that could not be read")) << Log::lines().back();
    // The skipped keys are named, in the order of their rows.
    EXPECT_TRUE(Log::contains("TotalCoins, Ratio, Strange")) << Log::lines().back();
    Prefs::close();

    // Another tool took the table away and left the rest of the file.
    sql(file, "DROP TABLE prefs; CREATE TABLE lookbook (id INTEGER PRIMARY KEY);");
    // Cleared so that a line from the first half cannot satisfy the check below.
    Log::clear();
    EXPECT_TRUE(Prefs::open(file));
    EXPECT_TRUE(Log::contains("holds no prefs table")) << (Log::lines().empty() ? "" : Log::lines().back());
    Prefs::close();
    // A brand-new store has nothing to say.
    Log::clear();
    fs::remove(file);
    EXPECT_TRUE(Prefs::open(file));
    EXPECT_TRUE(Log::lines().empty());
}

// The write-ahead file of a damaged store may hold its last writes: it goes aside with it.
TEST_F(PrefsFile, ADamagedStoreIsSetAsideWithItsWriteAheadFile) {
    // The child leaves through `_exit`, so nothing closes the store on the way out. A normal close
    // would move the writes into the main file and remove the write-ahead file this test needs.
    int code = inChild([&] {
        if (!Prefs::open(file)) return 1;
        Prefs::setInt("TotalCoins", 10);
        Prefs::close();  // on disk in the store file itself
        if (!Prefs::open(file)) return 1;
        for (int i = 0; i < 50; ++i) Prefs::setInt("Key" + std::to_string(i), i);
        return 0;  // gone without closing: these writes are in the write-ahead file only
    });
    ASSERT_EQ(code, 0);
    fs::path wal = file;
    wal += "-wal";
    ASSERT_GT(fs::file_size(wal), 0u);
    // Read before the store is opened again, since opening may change or move the file.
    std::string walBytes = slurp(wal);
    {
        // Opening for both reading and writing keeps the rest of the file. The 16 bytes cover
        // exactly the signature at the start of a SQLite file, without which it is no longer taken
        // for a database.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.write("damaged header!!", 16);
    }
    EXPECT_TRUE(Prefs::open(file));
    ASSERT_TRUE(Log::contains("could not be read"));
    fs::path aside;
    for (auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        // The length is checked first because `size() - 4` would wrap round to a huge number for a
        // shorter name.
        if (name.find(".corrupt-") != std::string::npos && name.size() > 4 && name.substr(name.size() - 4) == "-wal")
            aside = e.path();
    }
    ASSERT_FALSE(aside.empty()) << "the write-ahead file was not kept";
    EXPECT_EQ(slurp(aside), walBytes);
    // No file with a working name may be left in the folder either.
    for (auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".opening"), std::string::npos) << e.path();
}

// A store opened while nothing can be written (a full disk) keeps the run's values in memory and
// writes them once there is room, as a write that fails mid-run does.
TEST_F(PrefsFile, AStoreOpenedOnAFullDiskIsWrittenOnceThereIsRoom) {
    int code = inChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is 0. The hard limit stays open, so the child can raise the soft one
        // again below. With SIGXFSZ ignored, a write over the limit fails with an error instead of
        // ending the process.
        rlimit none{0, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &none);
        if (Prefs::open(file) || Prefs::problem().empty()) return 1;
        std::string why = Prefs::problem();
        // Cannot reach the disk yet, so it has to wait as the one pending write.
        Prefs::setInt("TotalCoins", 40);
        if (Prefs::pendingWrites() != 1) return 2;
        rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &room);
        // An ordinary write is enough to recover: it reaches the file, clears the problem and
        // leaves nothing pending, without a call to `retry`.
        Prefs::setInt("TotalCoins", 45);
        if (!Prefs::problem().empty() || Prefs::pendingWrites() != 0) return 3;
        return 0;
    });
    EXPECT_EQ(code, 0) << "1: the open did not say why; 2: the write was not kept; 3: not written once there was room";
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 45);
}

TEST_F(PrefsFile, AStoreWhosePrefsIsAViewSaysWhyItIsKeptAside) {
    // The view has the right columns and would answer a query like a table, so the store has to
    // look at what kind of thing `prefs` is.
    sql(file, "CREATE TABLE t (a); CREATE VIEW prefs AS SELECT 'TotalCoins' AS key, 0 AS kind, 5 AS value;");
    EXPECT_TRUE(Prefs::open(file));
    EXPECT_TRUE(Log::contains("could not be read (prefs is a view, not a table); kept it as")) << Log::lines().back();
    Prefs::setInt("TotalCoins", 9);
    Prefs::close();
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 9);
}

TEST_F(PrefsFile, AFullDiskIsToldOnceAndTheWritesAreTriedAgainWhenThereIsRoom) {
    std::vector<std::string> heard;
    // The listener stays registered after the test ends, so it writes through this static pointer
    // and not straight to the local vector. `listening` keeps a repeated run in the same process
    // from registering it twice.
    static std::vector<std::string>* sink = nullptr;
    sink = &heard;
    static bool listening = false;
    if (!listening) Prefs::onProblem([](const std::string& why) { if (sink) sink->push_back(why); });
    listening = true;

    ASSERT_TRUE(Prefs::open(file));
    Prefs::setInt("TotalCoins", 10);
    Prefs::capPages(1);  // no page beyond those in use
    // Each of these values needs more pages than the capped file has.
    std::string big(20000, 'x');
    for (int i = 0; i < 5; ++i) Prefs::setString("Look" + std::to_string(i), big);
    Prefs::setInt("TotalCoins", 20);
    EXPECT_EQ(Prefs::problem(), "the disk is full");
    EXPECT_EQ(heard, (std::vector<std::string>{"the disk is full"})) << "once, not per write";
    // Five looks and the coins make six writes that did not reach the file.
    EXPECT_GE(Prefs::failedWrites(), 6u);
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 20) << "play goes on with the value in memory";
    EXPECT_GT(Prefs::pendingWrites(), 0u);

    // 0 lifts the cap again.
    Prefs::capPages(0);
    EXPECT_TRUE(Prefs::retry());
    EXPECT_EQ(Prefs::problem(), "");
    EXPECT_EQ(Prefs::pendingWrites(), 0u);
    Prefs::close();
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 20);
    EXPECT_EQ(Prefs::getString("Look4"), big);
    // `heard` is about to go out of scope, so the listener must stop writing to it.
    sink = nullptr;
}

TEST_F(PrefsFile, AFreshStoreThatCannotBeWrittenLeavesNothingBehind) {
    // No byte may be written: as on a full disk, the open creates the file and then fails.
    int code = inChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Here the hard limit is 0 too, so there is no way back for this child. The limit belongs
        // to the child alone and leaves the parent's later tests untouched.
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        bool opened = Prefs::open(file);
        return !opened && !Prefs::problem().empty() ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    std::vector<std::string> left;
    for (auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    // `front()` is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(left.empty()) << "left behind: " << left.front();
}

TEST_F(PrefsFile, AReadOnlyStoreOrFolderIsReadAndSaysProgressIsNotKept) {
    struct Case {
        const char* what;
        fs::perms folder, store;
        const char* reason;
    };
    using P = fs::perms;
    const P open = P::owner_all | P::group_all | P::others_all, readOnly = P::owner_read | P::group_read | P::others_read;
    // The folder keeps its execute bits: without them the files inside could not be reached at
    // all, and the test would no longer be about writing.
    for (const Case& c : {Case{"read-only folder", readOnly | P::owner_exec | P::group_exec | P::others_exec, readOnly,
                               "is read-only"},
                          Case{"read-only store file", open, readOnly, "is read-only"}}) {
        SCOPED_TRACE(c.what);
        // Deleting what is in the folder needs write permission on it, so that is granted first.
        fs::permissions(dir, open);
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(Prefs::open(file));
        Prefs::setInt("TotalCoins", 777);
        Prefs::close();
        // The parent lets go of the file before its permissions change.
        Prefs::openInMemory();
        fs::permissions(file, c.store);
        fs::permissions(dir, c.folder);
        int code = inChild(
            [&] {
                // The result is not tested; what counts is that the stored value can be read and
                // the reason is given.
                Prefs::open(file);
                if (Prefs::getInt("TotalCoins") != 777) return 1;
                if (Prefs::problem().find(c.reason) == std::string::npos) return 2;
                // Compared as a difference, because opening the store may already have counted
                // failures.
                auto before = Prefs::failedWrites();
                Prefs::setInt("TotalCoins", 800);
                if (Prefs::failedWrites() != before + 1 || Prefs::getInt("TotalCoins") != 800) return 3;
                return 0;
            },
            true);
        EXPECT_EQ(code, 0) << "1: the stored value was not read; 2: no reason; 3: the failed write went unseen";
        // Write permission is given back so that the next row and TearDown can delete the folder.
        fs::permissions(dir, open);
        fs::permissions(file, open);
    }
}

TEST_F(PrefsFile, AProcessKilledBetweenWritesLosesNoAcknowledgedValue) {
    // The seed repeats the number of writes waited for in each round; the exact moment of the kill
    // still varies.
    Random::seed(11);
    for (int round = 0; round < 12; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        auto child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            Prefs::openInMemory();
            if (!Prefs::open(file)) ::_exit(1);
            // Goes on from the stored counter, so the values only rise from round to round and a
            // lost write shows as a number below `acked`.
            for (int v = Prefs::getInt("Counter") + 1;; ++v) {
                Prefs::setInt("Counter", v);
                Prefs::setString("Echo", std::to_string(v));
                // Acknowledged only once both writes returned.
                if (::write(pipeFds[1], &v, sizeof v) != sizeof v) ::_exit(2);
            }
        }
        ::close(pipeFds[1]);
        int acked = 0, v = 0;
        // Waits for 5 to 204 reports before the kill. Afterwards the pipe is read until it ends,
        // which it does only because the parent closed its own writing end above.
        int wanted = 5 + Random::draw(0, 200);
        for (int n = 0; n < wanted && ::read(pipeFds[0], &v, sizeof v) == sizeof v; ++n) acked = v;
        ::kill(child, SIGKILL);
        while (::read(pipeFds[0], &v, sizeof v) == sizeof v) acked = v;  // what it said before dying
        ::close(pipeFds[0]);
        ::waitpid(child, nullptr, 0);

        Prefs::openInMemory();
        ASSERT_TRUE(Prefs::open(file)) << "round " << round;
        EXPECT_EQ(Prefs::problem(), "");
        // At least, not equal: the child may die after a write and before reporting it. With 57
        // acknowledged and the kill between the next two writes, the counter reads 58 and the echo
        // 57.
        EXPECT_GE(Prefs::getInt("Counter"), acked) << "round " << round;
        EXPECT_GE(std::stoi(Prefs::getString("Echo", "0")), acked) << "round " << round;
        // The log is cleared once per test, so this covers the earlier rounds as well.
        EXPECT_FALSE(Log::contains("could not be read")) << "round " << round;
        Prefs::close();
    }
}

}  // namespace

namespace {

// A process killed inside a transaction leaves none of its writes; a finished one leaves all.
TEST_F(PrefsFile, ATransactionReachesTheFileWholeOrNotAtAll) {
    auto child = ::fork();
    if (child == 0) {
        Prefs::openInMemory();
        Prefs::open(file);
        // Written outside the transaction, so it must survive. It shows that the child did reach
        // the file, and that the missing keys below are due to the transaction.
        Prefs::setInt("Before", 1);
        Prefs::transaction([] {
            // When the child exits, the inner transaction has ended and the outer one has not.
            // Both values must be gone, so the end of the inner one commits nothing by itself.
            Prefs::setInt("TotalCoins", 100);
            Prefs::transaction([] { Prefs::setInt("LastReward", 1); });  // nested: still one
            ::_exit(0);  // killed before the claim is stored with it
        });
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Status 0 comes only from the exit inside the transaction; getting past it would give 1.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("Before"), 1);
    EXPECT_FALSE(Prefs::hasKey("TotalCoins"));
    EXPECT_FALSE(Prefs::hasKey("LastReward"));

    Prefs::transaction([] {
        Prefs::setInt("TotalCoins", 100);
        Prefs::setString("LastRewardTime", "now");
    });
    // Leaves the file and reopens it, so the values are read from disk.
    Prefs::openInMemory();
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 100);
    EXPECT_EQ(Prefs::getString("LastRewardTime"), "now");
}

}  // namespace
