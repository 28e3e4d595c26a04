// The game binary's command line, run as a user would run it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FolderLock.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// code stays -1 when the child could not be started. A child that ran cannot give that value: an
// exit code is 0 to 255, and death by a signal becomes 128 plus the signal number.
struct Result {
    int code = -1;
    std::string out, err;
};

// Reads in binary, so PNG bytes and line ends arrive unchanged. A file that cannot be opened gives
// an empty string, so a missing output shows up as a failed comparison in the caller.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs of the suite at the same time out of each other's folders,
        // and the test name does the same for tests within one process.
        dir = fs::path(::testing::TempDir()) /
              ("fs-cli-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an earlier run that was cut short could
        // otherwise be taken for this test's save data.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The unnamed stream closes at the end of its statement, so the text is in the file before the
    // path is handed to a child process.
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }

    // Runs the game with an environment that has no display, unless the test gives one.
    // `fileLimit` caps the size of every file the game writes, as a full disk would.
    // `pathFirst` is put in front of PATH (a stand-in for a system program).
    Result run(std::vector<std::string> args, rlim_t fileLimit = RLIM_INFINITY, const std::string& pathFirst = {}) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string_view v = *e;
            if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0) continue;
            // Folders in PATH are searched from left to right, so the added one wins. With
            // pathFirst "/t/bin", "PATH=/usr/bin" becomes "PATH=/t/bin:/usr/bin"; substr(5) drops
            // the old "PATH=".
            if (!pathFirst.empty() && v.rfind("PATH=", 0) == 0) {
                env.push_back("PATH=" + pathFirst + ":" + std::string(v.substr(5)));
                continue;
            }
            env.emplace_back(v);
        }
        env.emplace_back("SDL_VIDEODRIVER=dummy");
        env.emplace_back("SDL_AUDIODRIVER=dummy");
        args.insert(args.begin(), binary);
        // posix_spawn takes arrays of char* that end in a null pointer. These pointers lead into
        // the strings of args and env, so neither vector may be changed from here until the child
        // has been started.
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);

        fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Files are used rather than pipes, because a child that prints a lot would block on a
        // full pipe while the parent only waits for it to end. O_TRUNC clears the output of an
        // earlier run in the same test.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Reading standard input gives end of file at once, so the child cannot sit waiting for a
        // terminal.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        pid_t pid = 0;
        Result r;
        // The child inherits the limit and the ignored signal, so that it sees failed writes
        // instead of being killed by them.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        auto savedSignal = signal(SIGXFSZ, fileLimit == RLIM_INFINITY ? SIG_DFL : SIG_IGN);
        // Only the soft limit is lowered. An ordinary process may not raise its hard limit again,
        // so lowering that too would make the restore below fail.
        rlimit limit{std::min(fileLimit, saved.rlim_max), saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        // The limit and the signal setting belong to the whole process, so they are put back
        // before rc is looked at; otherwise a failed start would leave them in place for the tests
        // that follow.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, savedSignal);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return r;
        }
        // A run that hangs is a failure in itself, not a stuck test suite.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child is still running, which lets the loop
        // check the deadline between polls.
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                // The killed child still has to be collected: this call waits for its end and
                // fills in status, which is decoded below.
                waitpid(pid, &status, 0);
                ADD_FAILURE() << "the game did not finish within 60 s";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The shell's convention for a death by signal: SIGKILL, number 9, gives 137. A crash
        // therefore cannot be mistaken for the codes 0, 1 and 2 that the tests expect.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }

    fs::path dir;
    // A member rather than a constant, because one test points it at another copy of the game
    // before calling run().
    std::string binary = FS_GAME_BINARY;
};

TEST_F(Cli, ABadFlagOrValuePrintsTheUsageAndExits2) {
    // Each inner list is one command line. Between them they cover unknown flags, missing values,
    // values that are not numbers, values out of range, a value given to a flag that takes none,
    // and a stray word.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},          {"--window", "12x"}, {"--window", "0x600"}, {"--window"}, {"--seed", "abc"},
        {"--seed", "-3"},     {"--frames", "0"},   {"--headless=yes"},    {"stray"},
        {"--fps", "-1"},      {"--fps", "sixty"},  {"--fps"},             {"--renderer", "vulkan"},
        {"--renderer"},
    };
    for (auto& args : cases) {
        Result r = run(args);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_NE(r.err.find("usage: fashion-stage"), std::string::npos) << args[0] << ": " << r.err;
        // rfind with position 0 can match only at the very start, so the result 0 means that the
        // text begins with this prefix.
        EXPECT_EQ(r.err.rfind("fashion-stage: ", 0), 0u) << "the reason comes first: " << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(Cli, VersionAndHelp) {
    Result v = run({"--version"});
    EXPECT_EQ(v.code, 0);
    // FS_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
    // The whole output is compared, so an extra line would fail.
    EXPECT_EQ(v.out, "fashion-stage " FS_VERSION "\n");
    Result h = run({"--help"});
    EXPECT_EQ(h.code, 0);
    EXPECT_NE(h.out.find("--script FILE"), std::string::npos);
}

TEST_F(Cli, AMissingOrMalformedScriptIsReportedBeforeAnythingStarts) {
    std::string missing = (dir / "none.fss").string();
    Result r = run({"--headless", "--data-dir", (dir / "data").string(), "--script", missing});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, missing + ": cannot open\n");

    std::string bad = write("bad.fss", "frames 1\njump\nwait x\n").string();
    r = run({"--headless", "--data-dir", (dir / "data").string(), "--script", bad});
    EXPECT_EQ(r.code, 1);
    // Both bad lines are reported by a single run, in file order and counted from 1. The valid
    // first line goes unmentioned.
    EXPECT_EQ(r.err, bad + ":2: unknown verb \"jump\"\n" + bad + ":3: \"x\" is not a number of seconds (wait SECONDS)\n");
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing starts for a malformed script";

    // What reads without end is read no further than a script could be.
    r = run({"--headless", "--data-dir", (dir / "data").string(), "--script", "/dev/zero"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "/dev/zero: larger than 16 MB; not a script\n");
}

TEST_F(Cli, WithoutADisplayItSaysSoInOneLineAndExits1) {
    Result r = run({"--data-dir", (dir / "data").string()});
    EXPECT_EQ(r.code, 1);
    // Messages end in a line break, so counting the breaks counts the lines.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("./run --headless --script FILE"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(dir / "data"));
}

// The three runs share one data folder. The first stores the values, the second reads them back in
// a new process, and the third checks for values that are not there.
TEST_F(Cli, AHeadlessScriptExitsByItsStepsAndItsWritesReachTheDataFolder) {
    std::string data = (dir / "data").string();
    Result r = run({"--headless", "--seed", "7", "--data-dir", data, "--script",
                    write("set.fss", "set int Coins 250\nset string Name \"Ava Rose\"\nframes 2\n").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite3"));

    r = run({"--headless", "--data-dir", data, "--script",
             write("check.fss", "expect int Coins 250\nexpect string Name \"Ava Rose\"\n").string()});
    EXPECT_EQ(r.code, 0) << r.err;

    std::string failing = write("fail.fss", "frames 1\nexpect int Coins 0..10\nexpect scene Nowhere\n").string();
    r = run({"--headless", "--data-dir", data, "--script", failing});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(failing + ":2: expected int Coins in 0..10, got 250\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(failing + ":3: expected scene Nowhere, got "), std::string::npos) << r.err;
}

TEST_F(Cli, AHeadlessScriptWritesScreenshotsAndDumps) {
    // Nothing here creates "shots", so the screenshot step has to make the missing folder itself.
    fs::path png = dir / "shots" / "first.png", json = dir / "tree.json";
    Result r = run({"--headless", "--data-dir", (dir / "data").string(), "--script",
                    write("shot.fss", "frames 3\nscreenshot " + png.string() + "\ndump " + json.string() + "\n").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    // These eight bytes are the fixed signature that opens a PNG file. None of them is zero, so
    // comparing with a plain literal covers all eight.
    EXPECT_EQ(slurp(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(slurp(json).find("\"objects\""), std::string::npos);
}

// The game exits while a link's launcher is still running: whenever the launcher ends, before,
// during or after the exit, the run ends cleanly (one run in 25 used to abort at exit, its
// launcher's thread posting to a queue already freed). The launcher's times are spread across the
// exit.
TEST_F(Cli, ExitingWhileALinksLauncherRunsEndsCleanly) {
    fs::create_directories(dir / "bin");
    std::ofstream(dir / "bin" / "xdg-open") << "#!/bin/sh\nsleep \"$FS_TEST_LAUNCH_SECONDS\"\nexit 1\n";
    fs::permissions(dir / "bin" / "xdg-open", fs::perms::owner_all);
    std::string script = write("link.fss", "load MainSelection\nframes 2\ncall MainSelection.VistSite\n").string();
    // Runs 25 times, with launcher times from 0 to 96 ms. The variable is set in this process
    // because run() copies the environment afresh on each call; 4 ms is passed as "0.004000".
    for (int ms = 0; ms < 100; ms += 4) {
        ::setenv("FS_TEST_LAUNCH_SECONDS", std::to_string(ms / 1000.0).c_str(), 1);
        Result r = run({"--headless", "--data-dir", (dir / "data").string(), "--script", script}, RLIM_INFINITY,
                       (dir / "bin").string());
        EXPECT_EQ(r.code, 0) << "launcher of " << ms << " ms: " << r.err;
    }
    ::unsetenv("FS_TEST_LAUNCH_SECONDS");
}

TEST_F(Cli, HeadlessWithoutAScriptRunsTheFirstSceneAndExits0) {
    Result r = run({"--headless", "--data-dir", (dir / "data").string(), "--frames", "5"});
    EXPECT_EQ(r.code, 0) << r.err;
    // The scene's name is left open, so this test does not depend on which scene comes first.
    EXPECT_NE(r.out.find("headless run of 5 frames ended in scene "), std::string::npos) << r.out;
}

TEST_F(Cli, ACorruptStoreIsToldInOneLineAndTheGameStillRuns) {
    fs::create_directories(dir / "data");
    // An SQLite file opens with a fixed header, which this text lacks, so it cannot be read as a
    // database.
    std::ofstream(dir / "data" / "prefs.sqlite3") << "these bytes are not a database, whatever the name says";
    Result r = run({"--headless", "--data-dir", (dir / "data").string(), "--frames", "1"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("kept it as"), std::string::npos) << r.err;
}

TEST_F(Cli, ASecondCopyOnTheSameSaveFolderSaysSoAndExits1) {
    fs::path data = dir / "data";
    fs::create_directories(data);
    std::string script = write("coins.fss", "set int Coins 5\nframes 1\n").string();
    {
        eng::FolderLock first;  // the copy already running
        ASSERT_EQ(first.acquire(data), eng::FolderLock::Result::Held);
        // Both ways of running are tried, with a frame count and with a script, and both have to
        // be refused with the same words.
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"--headless", "--data-dir", data.string(), "--frames", "1"},
                 {"--headless", "--data-dir", data.string(), "--script", script}}) {
            Result r = run(args);
            EXPECT_EQ(r.code, 1) << args.back();
            EXPECT_EQ(r.err, "fashion-stage: the game is already running with the save folder " + data.string() + "\n");
            EXPECT_EQ(r.out, "");
        }
        EXPECT_FALSE(fs::exists(data / "prefs.sqlite3")) << "the second copy touched nothing";
    }
    // The lock went away with the block above, so the script that was just refused now runs on the
    // same folder.
    Result r = run({"--headless", "--data-dir", data.string(), "--script", script});
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(Cli, AFullDiskDuringAScriptFailsTheStepAndSaysWhyOnce) {
    // The store cannot grow: a file size limit, inherited by the game, stands in for the disk.
    // SQLite calls it a disk I/O error; the player is told the system's own cause.
    fs::path data = dir / "data";
    // This run has no limit. It creates the store, so the next one fails while adding to an
    // existing file and not while making a new one.
    Result r = run({"--headless", "--data-dir", data.string(), "--script", write("a.fss", "set int Coins 1\n").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    std::string big(200000, 'x');
    std::string script = write("full.fss", "set string Look \"" + big + "\"\nset int Coins 2\nexpect int Coins 2\n").string();
    r = run({"--headless", "--data-dir", data.string(), "--script", script}, 64 * 1024);
    EXPECT_EQ(r.code, 1);
    const std::string why = "the store file has reached the largest file size this system allows\n";
    EXPECT_NE(r.err.find("fashion-stage: progress cannot be saved: " + why), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(script + ":1: progress could not be saved: " + why), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(script + ":2: progress could not be saved: " + why), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 3) << "one line for the problem, one per failed step: " << r.err;
}

TEST_F(Cli, TheDailyGiftsTestingButtonsShowOnlyWithTheDebugRewardsFlag) {
    std::string script = write("gift.fss", "load MainSelection\nframes 2\ncall DailyRewardsInterface.OpenWindow\nframes 1\nexpect active panelDebug yes\n").string();
    for (bool flag : {true, false}) {
        std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--script", script};
        if (flag) args.insert(args.begin(), "--debug-rewards");
        Result r = run(args);
        // The same script serves both runs. Without the flag its last line does not hold, and a
        // failed expectation gives exit code 1.
        EXPECT_EQ(r.code, flag ? 0 : 1) << r.err;
    }
}

TEST_F(Cli, ABrokenDataFileStopsTheGameBeforeTheFirstSceneAndNamesIt) {
    // A copy of the install beside a link to the binary: the game takes its files from there.
    fs::path game = dir / "game", shipped = FS_ASSETS_DIR;
    fs::create_directories(game / "assets");
    std::error_code ec;
    // A hard link has a path of its own, while a symbolic link could be resolved back to the
    // original folder. Hard links cannot cross file systems, so an error here leads to a plain
    // copy.
    fs::create_hard_link(FS_GAME_BINARY, game / "fashion-stage", ec);
    if (ec) fs::copy_file(FS_GAME_BINARY, game / "fashion-stage");
    for (const char* sub : {"pictures", "sounds", "fonts"})
        fs::create_directory_symlink(fs::canonical(shipped / sub), game / "assets" / sub);
    // The data folder is copied, not linked like the others, because a file in it is overwritten
    // next; through a link that would change the shipped file.
    fs::copy(shipped / "data", game / "assets" / "data", fs::copy_options::recursive);
    std::ofstream(game / "assets" / "data" / "events.json") << "{\"events\": [{\"number\": 1, \"title\": \"Prom\"}]}";
    binary = (game / "fashion-stage").string();
    Result r = run({"--headless", "--data-dir", (dir / "data").string(), "--frames", "1"});
    EXPECT_EQ(r.code, 1);
    // The record has a number and a title but no scene. The message gives the file, the record's
    // index counted from 0, and the field.
    EXPECT_EQ(r.err, "fashion-stage: broken data file " + (game / "assets" / "data" / "events.json").string() +
                         ": events[0].scene: missing\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing started";
}

}  // namespace
