#include "platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "platform/Service.h"
#include "platform/Toast.h"

extern char** environ;

namespace platform {
#ifdef __EMSCRIPTEN__
std::unique_ptr<UrlOpener> makeBrowserUrlOpener();
#endif
namespace {
std::unique_ptr<UrlOpener> platformOpener() {
#ifdef __EMSCRIPTEN__
    return makeBrowserUrlOpener();
#else
    return std::make_unique<DesktopUrlOpener>();
#endif
}

// The handler's full path from PATH, or empty.
std::string findOnPath(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string{};
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        auto colon = rest.find(':');
        std::string dir(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (dir.empty()) continue;
        std::string full = dir + "/" + name;
        if (access(full.c_str(), X_OK) == 0) return full;
    }
    return {};
}

// A page that did not open is not silent: the player is told, with the address to open by hand.
// Posted, since the handler's end is seen on its reaper thread.
void tellNotOpened(const std::string& url) {
    eng::MainQueue::post([url] { Toast::show("The page could not be opened. Its address: " + url); });
}
}  // namespace

UrlOpener& UrlOpener::current() { return currentService<UrlOpener>(platformOpener); }
void UrlOpener::set(std::unique_ptr<UrlOpener> opener) { setService(std::move(opener)); }

bool DesktopUrlOpener::open(const std::string& url) {
    std::string exe = findOnPath(handler_);
    if (exe.empty()) {
        eng::Log::line("cannot open " + url + ": no " + handler_ + " found");
        tellNotOpened(url);
        return false;
    }
    std::vector<char*> argv{const_cast<char*>(exe.c_str()), const_cast<char*>(url.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        eng::Log::line("cannot open " + url + ": " + handler_ + " did not start");
        tellNotOpened(url);
        return false;
    }
    // Reap the handler when it ends so it leaves no zombie; the game does not wait for it. A
    // handler that fails (no browser for the page) ends with a non-zero status.
    std::lock_guard lock(m_);
    reapers_.emplace_back([this, pid, url] { reap(pid, url); });
    return true;
}

void DesktopUrlOpener::reap(int pid, const std::string& url) {
    std::unique_lock lock(m_);
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) tellNotOpened(url);
            return;
        }
        if (r < 0 && errno != EINTR) return;
        // Looked at again every 50 ms, and at once when the opener goes.
        if (stop_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping_; })) return;
    }
}

DesktopUrlOpener::~DesktopUrlOpener() {
    {
        std::lock_guard lock(m_);
        stopping_ = true;
    }
    stop_.notify_all();
    for (auto& t : reapers_) t.join();
}

std::string urlEncode(std::string_view value, std::string_view alsoKept) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || alsoKept.find(char(c)) != std::string_view::npos) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace platform
