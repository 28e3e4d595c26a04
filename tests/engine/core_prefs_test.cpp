/*
 * Writes settings, closes or abandons the store, and reads the file again to see what really
 * reached the disk; a last group of checks covers the bounds and repeatability of random draws.
 * The store is reached through static calls, so its state outlives a single test. The fixture
 * therefore gives each test its own directory and moves the store back to memory afterwards. Two
 * tests fork: in one the child reads what the parent wrote, in the other the child writes and ends
 * midway, and the parent reads what is left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs side by side out of each other's files. Ids
        // are reused in time, so a leftover directory is removed first.
        dir = fs::temp_directory_path() / ("fs-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.sqlite3";
        Log::clear();
    }
    void TearDown() override {
        // Lets go of the file before its directory is deleted; the other way round the store would
        // still be open on a file that is gone.
        Prefs::openInMemory();
        fs::remove_all(dir);
    }
    fs::path dir, file;
};

TEST_F(PrefsFile, ValuesOfEveryTypeSurviveAReopen) {
    ASSERT_TRUE(Prefs::open(file));
    Prefs::setInt("TotalCoins", 1250);
    Prefs::setFloat("Dress achievement", 3.5f);
    // The quotes and the semicolon must come back as plain text, so the value may not be read as
    // part of a statement.
    Prefs::setString("MyId", "Rosa \"Ruby\" O'Neil; DROP TABLE prefs");
    // Writing an existing key replaces its value: the reopened file must give 1300, not 1250.
    Prefs::setInt("TotalCoins", 1300);
    Prefs::close();
    // An empty store in between, confirmed by the 0 below, proves that the later values come from
    // the file and not from memory.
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
    Prefs::setInt("flag", 2);
    // The key exists, so the default of true is not used, and a stored 2 does not count as true.
    EXPECT_FALSE(Prefs::getBool("flag", true));
    Prefs::setBool("flag", true);
    EXPECT_TRUE(Prefs::getBool("flag"));
    EXPECT_EQ(Prefs::getInt("Key"), 0) << "keys are case-sensitive";
}

TEST_F(PrefsFile, ACorruptFileIsKeptAsideAndAFreshStoreStarts) {
    {
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, just some bytes that happen to sit here";
    }
    // Opening still succeeds on unreadable bytes: the old file is renamed with ".corrupt-" in its
    // name and a new store takes its place.
    EXPECT_TRUE(Prefs::open(file));
    EXPECT_TRUE(Log::contains("could not be read"));
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 1);
    // Written, closed and read back to show that the replacement is a real file and not a store in
    // memory.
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
        // The child inherits the parent's open store through fork. It changes to memory first, so
        // that the 42 it then reads has to come from the file.
        Prefs::openInMemory();
        bool ok = Prefs::open(file) && Prefs::getInt("TotalCoins") == 42;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status is meaningful only if the child ended normally; a child killed by a signal
    // fails the first half.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(RandomSource, DrawExcludesTheUpperBoundRangeIncludesBothEnds) {
    Random::seed(3);
    bool sawLow = false, sawHigh = false;
    // draw(2, 5) can give 2, 3 or 4. With 2000 draws, missing either end by chance is practically
    // impossible.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::draw(2, 5);
        ASSERT_TRUE(v >= 2 && v < 5);
        sawLow |= v == 2;
        sawHigh |= v == 4;
        float f = Random::range(0.5f, 1.0f);
        ASSERT_TRUE(f >= 0.5f && f <= 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // With equal bounds there is nothing to choose from, and the bound itself comes back.
    EXPECT_EQ(Random::draw(4, 4), 4);
    Random::seed(11);
    int a = Random::draw(0, 1000000);
    Random::seed(11);
    EXPECT_EQ(Random::draw(0, 1000000), a) << "a seed repeats a run";
}

}  // namespace

namespace {

// A process killed inside a transaction leaves none of its writes; a finished one leaves all.
TEST_F(PrefsFile, ATransactionReachesTheFileWholeOrNotAtAll) {
    auto child = ::fork();
    if (child == 0) {
        Prefs::openInMemory();
        Prefs::open(file);
        // Stored outside the transaction, so it must survive. It also shows that the child reached
        // the file at all.
        Prefs::setInt("Before", 1);
        Prefs::transaction([] {
            Prefs::setInt("TotalCoins", 100);
            // The inner call has finished when the process ends. If it committed by itself,
            // LastReward would be found in the file without TotalCoins.
            Prefs::transaction([] { Prefs::setInt("LastReward", 1); });  // nested: still one
            ::_exit(0);  // killed before the claim is stored with it
        });
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child returns 0 only from inside the transaction; getting past it would give 1 and stop
    // the test here.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("Before"), 1);
    EXPECT_FALSE(Prefs::hasKey("TotalCoins"));
    EXPECT_FALSE(Prefs::hasKey("LastReward"));

    Prefs::transaction([] {
        Prefs::setInt("TotalCoins", 100);
        Prefs::setString("LastRewardTime", "now");
    });
    Prefs::openInMemory();
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 100);
    EXPECT_EQ(Prefs::getString("LastRewardTime"), "now");
}

}  // namespace
