/*
 * Plays the real game binary from outside: it runs in a window on an Xvfb server of its own, and
 * xdotool moves the pointer and presses buttons and keys. A test starts the game with a script,
 * waits for the JSON trees that the script dumps, turns an object's position in a tree into a
 * screen point, clicks there and finally collects the exit status. The game, the server and each
 * xdotool call are child processes started and reaped by the same helpers. They share the test's
 * folder, which holds the script, the dumps and the output, and `pid_`, which is positive only
 * while a game is waiting to be reaped.
 */
#include "tests/window/WindowGame.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/backend/Letterbox.h"

// POSIX leaves this declaration to the program. It has to stand outside the namespace, or it would
// name another variable.
extern char** environ;

namespace wt {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A file that is missing or cannot be read gives an empty string, so callers need no check of
// their own.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts `args` with this environment plus `env` (NAME=VALUE replaces NAME; "NAME=" alone
// removes it), output to `out` (or nowhere). The child dies with the test.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& out,
            int keepFd = -1, const fs::path& cwd = {}) {
    // Names are compared up to and including the '=', so "DISPLAY=:5" replaces DISPLAY but leaves
    // DISPLAY_X alone. Every entry of `env` therefore needs an '='. An entry ending in '=' counts
    // as a removal, whatever comes before it.
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        bool replaced = false;
        for (auto& n : env)
            if (v.compare(0, n.find('=') + 1, n, 0, n.find('=') + 1) == 0) replaced = true;
        if (!replaced) vars.push_back(v);
    }
    for (auto& n : env)
        if (n.back() != '=') vars.push_back(n);
    // The pointers refer to the strings in `args` and `vars`, which must not change from here on.
    // Both arrays are ready before the fork, so the child allocates nothing before it executes the
    // program.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died between the fork and the prctl call, the death signal would never come,
    // so the child gives up by itself.
    if (::getppid() != parent) ::_exit(127);
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(127);
    int null = ::open("/dev/null", O_RDWR);
    int o = out.empty() ? null : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(null, 0);
    ::dup2(o, 1);
    ::dup2(o, 2);
    // Closes inherited descriptors, so that no child holds another's pipe open. `keepFd` is the
    // exception: Xvfb needs the pipe it reports on. When the program cannot be executed the child
    // exits 127, which xdotool() looks for.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd) ::close(fd);
    ::execvpe(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

// Waits for the child up to `timeout`; its exit status, or nothing when it still runs.
std::optional<int> reap(pid_t pid, std::chrono::milliseconds timeout) {
    // Polls every 10 ms and looks at the child before the clock, so even a zero timeout checks
    // once. A child ended by a signal gives 128 plus its number, as in a shell: SIGKILL, 9, gives
    // 137. The result is -1 when there is no such child to wait for, for example because it was
    // already reaped.
    auto until = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (r < 0) return -1;
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(10ms);
    }
}

void stop(pid_t pid) {
    // kill() takes 0 and negative numbers as groups of processes, so a pid that was never set or
    // was cleared must not reach it.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    if (!reap(pid, 3s)) {
        ::kill(pid, SIGKILL);
        // SIGKILL cannot be ignored; this second wait collects the child so that it does not stay
        // a zombie.
        reap(pid, 3s);
    }
}

// Depth first, a node before its children, and the first match wins. An inactive object with the
// right name is passed over, but its children are still searched. The result points into `node`,
// so the tree must outlive it.
const nlohmann::json* findIn(const nlohmann::json& node, const std::string& name) {
    if (node.is_object()) {
        if (node.value("name", "") == name && node.value("activeInHierarchy", false)) return &node;
        for (auto& [key, value] : node.items())
            if (value.is_structured())
                if (auto* f = findIn(value, name)) return f;
    } else if (node.is_array()) {
        for (auto& v : node)
            if (auto* f = findIn(v, name)) return f;
    }
    return nullptr;
}

}  // namespace

VirtualScreen::VirtualScreen(int width, int height) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error_ = "no pipe";
        return;
    }
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // With -displayfd the server picks a free display itself and writes its number to the pipe, so
    // tests running side by side do not collide. Once the parent has closed its own write end, a
    // server that dies early shows as end of file instead of using up the 20 seconds.
    pid_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp",
                  "-noreset"},
                 {}, {}, fds[1]);
    ::close(fds[1]);
    // The server writes its display number once it takes connections.
    std::string got;
    pollfd p{fds[0], POLLIN, 0};
    auto until = std::chrono::steady_clock::now() + 20s;
    // The number may arrive in pieces, so only the newline marks it as complete: "12" could still
    // become "123".
    while (got.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[32];
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, std::size_t(n));
    }
    ::close(fds[0]);
    if (got.find('\n') == std::string::npos) {
        error_ = "Xvfb did not start (is the xvfb package installed? ./test installs it)";
        return;
    }
    display_ = std::atoi(got.c_str());
}

VirtualScreen::~VirtualScreen() { stop(pid_); }

// The screen is sized from `options_`, so `options_` must be declared before `screen_` in the
// class: members are initialised in the order of declaration. The folder is named after the
// process and the running test and is emptied first, so a second WindowGame alive in the same test
// would wipe the first one's files.
WindowGame::WindowGame(WindowOptions options)
    : options_(std::move(options)), screen_(options_.screenWidth, options_.screenHeight) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "window";
    dir_ = fs::path(::testing::TempDir()) / ("fs-window-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

// The game is stopped before its folder goes, and the screen, being a member, ends after both. A
// failed test keeps its folder for inspection.
WindowGame::~WindowGame() {
    stop(pid_);
    if (!::testing::Test::HasFailure()) fs::remove_all(dir_);
}

bool WindowGame::start(const std::string& script) {
    if (!screen_.ok()) {
        ADD_FAILURE() << screen_.error();
        return false;
    }
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(dir_ / "test.fss") << script;
    std::vector<std::string> args{FS_GAME_BINARY,
                                  "--window",
                                  std::to_string(options_.windowWidth) + "x" + std::to_string(options_.windowHeight),
                                  "--seed",
                                  "7",
                                  "--log",
                                  "--data-dir",
                                  (dir_ / "data").string(),
                                  "--pictures-dir",
                                  (dir_ / "Pictures").string(),
                                  "--fast",
                                  "--script",
                                  (dir_ / "test.fss").string()};
    // Extra arguments come after the fixed ones. In the environment below, SDL_VIDEODRIVER and
    // WAYLAND_DISPLAY are removed so that SDL opens its window on the test's X server and not in
    // the desktop session of whoever runs the test.
    args.insert(args.end(), options_.extraArgs.begin(), options_.extraArgs.end());
    // The script's relative paths (dumps, screenshots) start in the test's folder.
    pid_ = spawn(args,
                 {"DISPLAY=" + screen_.display(), "SDL_VIDEODRIVER=", "WAYLAND_DISPLAY=", "SDL_AUDIODRIVER=dummy",
                  "XDG_CACHE_HOME=" + (dir_ / "cache").string()},
                 dir_ / "output.txt", -1, dir_);
    // Only a failed fork shows here. A binary that cannot be executed ends with 127, which
    // waitForDump() or finish() then reports.
    if (pid_ <= 0) ADD_FAILURE() << "the game did not start";
    return pid_ > 0;
}

nlohmann::json WindowGame::waitForDump(const std::string& file, std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    const fs::path path = dir_ / file;
    while (std::chrono::steady_clock::now() < until) {
        if (fs::exists(path)) {
            // Parsed without exceptions: a dump that is still being written is discarded and read
            // again 5 ms later. Nothing deletes a dump, so each one a test waits for needs its own
            // name, or the earlier tree comes back at once.
            auto j = nlohmann::json::parse(slurp(path), nullptr, false);
            if (!j.is_discarded()) return j;
        }
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
            // This waitpid has reaped the game, so its number may be given to another process.
            // Clearing it keeps stop() from signalling that one, and makes finish() say that the
            // game was not running.
            pid_ = -1;
            ADD_FAILURE() << "the game ended before it wrote " << file << ":\n" << slurp(dir_ / "output.txt");
            return {};
        }
        std::this_thread::sleep_for(5ms);
    }
    ADD_FAILURE() << "no " << file << " after " << timeout.count() << " ms:\n" << slurp(dir_ / "output.txt");
    return {};
}

const nlohmann::json* WindowGame::find(const nlohmann::json& tree, const std::string& name) {
    return findIn(tree, name);
}

std::optional<WindowGame::Geometry> WindowGame::geometry() {
    // The only window on the screen; without a window manager it stays where it opened.
    std::string id = xdotool({"search", "--sync", "--onlyvisible", "--name", "Fashion Stage"});
    id = id.substr(0, id.find('\n'));
    if (id.empty()) return std::nullopt;
    std::istringstream in(xdotool({"getwindowgeometry", "--shell", id}));
    Geometry g;
    for (std::string line; std::getline(in, line);) {
        // Takes the number after a matching prefix: "X=320" sets x to 320. Other lines of the
        // output match no key and are skipped.
        auto value = [&](const char* key, int& out) {
            if (line.rfind(key, 0) == 0) out = std::atoi(line.c_str() + std::strlen(key));
        };
        value("X=", g.x), value("Y=", g.y), value("WIDTH=", g.width), value("HEIGHT=", g.height);
    }
    return g;
}

// Goes from the dumped world position to a pixel in the window, then adds the window's corner.
// With the window at 100,50, a place at 400.6,299.5 becomes 501,350. The geometry is asked for on
// every call, so a moved or resized window is followed. Each empty result has already been
// reported as a test failure.
std::optional<Point> WindowGame::centre(const nlohmann::json& tree, const std::string& name) {
    const nlohmann::json* o = find(tree, name);
    if (!o) {
        ADD_FAILURE() << "no active " << name << " in the dumped tree";
        return std::nullopt;
    }
    auto g = geometry();
    if (!g) {
        ADD_FAILURE() << "the game's window is not on the screen";
        return std::nullopt;
    }
    // Where the game draws it in a window of the size X gives it.
    auto box = eng::Letterbox::fit(g->width, g->height);
    const auto& w = (*o)["worldPosition"];
    eng::Vec2 at = box.toWindow({w[0].get<float>(), w[1].get<float>()});
    return Point{g->x + int(std::lround(at.x)), g->y + int(std::lround(at.y))};
}

// Returns when the command has ended, so calls take effect in the order they are made. Each call
// overwrites the output file of the one before. An exit status other than 127 is not reported
// here; the caller judges by the text.
std::string WindowGame::xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> all{"xdotool"};
    all.insert(all.end(), args.begin(), args.end());
    fs::path out = dir_ / "xdotool.txt";
    pid_t pid = spawn(all, {"DISPLAY=" + screen_.display()}, out);
    auto code = reap(pid, 20s);
    if (!code) stop(pid);
    if (!code || *code == 127) ADD_FAILURE() << "xdotool did not run (is the xdotool package installed? ./test installs it)";
    return slurp(out);
}

// Without --sync, which waits for good when the pointer is already there; the server keeps the
// move and the button after it in order anyway.
void WindowGame::moveTo(Point p) { xdotool({"mousemove", std::to_string(p.x), std::to_string(p.y)}); }

void WindowGame::press(Point p) {
    moveTo(p);
    xdotool({"mousedown", "1"});
}

void WindowGame::release() { xdotool({"mouseup", "1"}); }

void WindowGame::click(Point p) {
    press(p);
    // Holds the button for about five frames at 60 a second, so that the game can see the press
    // and the release apart.
    std::this_thread::sleep_for(80ms);
    release();
}

void WindowGame::key(const std::string& keysym) { xdotool({"key", keysym}); }

::testing::AssertionResult WindowGame::finish(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return ::testing::AssertionFailure() << "the game was not running";
    auto code = reap(pid_, timeout);
    if (!code) stop(pid_);
    pid_ = -1;
    // Read only after the game has ended, so the log is complete; it is kept on success too. A
    // crash counts as a non-zero exit: SIGSEGV, 11, is reported as 139.
    output_ = slurp(dir_ / "output.txt");
    if (!code) return ::testing::AssertionFailure() << "the game did not end in time:\n" << output_;
    if (*code != 0) return ::testing::AssertionFailure() << "the game exited " << *code << ":\n" << output_;
    return ::testing::AssertionSuccess();
}

}  // namespace wt
