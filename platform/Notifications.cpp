/*
 * Delivers reminders by one of two routes. schedule() starts a thread that hands the reminder to
 * systemd-run, or calls keep(), which adds it to reminders.json; a failed hand-over ends in keep()
 * as well. initialize() later takes the due ones out of that file and shows them as toasts.
 * Hand-over threads and the calling thread can both reach the file, so keep() and takeDue() hold
 * fileMutex across the whole read and rewrite. Without a data folder keep() stores nothing and
 * takeDue() finds nothing.
 */
#include "platform/Notifications.h"

#include <climits>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/OutsideJson.h"
#include "engine/core/MainQueue.h"
#include "platform/DataFolder.h"
#include "platform/Service.h"
#include "platform/Toast.h"

extern char** environ;

namespace platform {
namespace {

std::mutex& fileMutex() {
    static std::mutex m;
    return m;
}
// Wall-clock time, because due times are written to a file and must still mean the same after a
// restart; a steady clock has no such fixed origin.
long long nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string p = path;
    // With "/usr/bin:/bin" (13 characters) start goes 0, 9, 14, and 14 ends the loop. Empty
    // entries are skipped, not read as the current folder.
    for (std::size_t start = 0; start <= p.size();) {
        std::size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::string dir = p.substr(start, end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A user session with systemd's user manager and a notifier.
bool desktopHasTimerAndNotifier() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    bool session = (bus && *bus) || (runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0);
    return session && onPath("systemd-run") && onPath("notify-send");
}

// Runs a program with its arguments (no shell) and answers whether it ended well.
bool run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // posix_spawnp wants non-const pointers. They point into the strings of args, which must stay
    // unchanged until the call is over.
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
#ifdef __EMSCRIPTEN__
    // A browser starts no programs: the reminders stay in the data folder.
    (void)argv;
    return false;
#else
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // Blocks until the program ends, which is why schedule() calls this from a thread.
    if (waitpid(pid, &status, 0) != pid) return false;
    // A program killed by a signal counts as failed, just like one with a non-zero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

// Takes no lock itself: the callers already hold fileMutex, and locking it again on the same
// thread would be undefined.
nlohmann::json readKept() {
    std::string why;
    auto j = eng::readOutsideJson(DesktopNotifications::file(), eng::kMaxSettingsBytes, &why);
    if (!j && why != "missing") eng::Log::line("reminders kept for later: " + DesktopNotifications::file().string() + " is " + why);
    return j && j->is_array() ? *j : nlohmann::json::array();
}

}  // namespace

NotificationScheduler& NotificationScheduler::current() {
    // Only the game's own windowed run hands reminders to the desktop (main sets it); tests
    // and scripts keep them in the data folder.
    return currentService<NotificationScheduler>([] { return std::make_unique<DesktopNotifications>(false); });
}
void NotificationScheduler::set(std::unique_ptr<NotificationScheduler> s) { setService(std::move(s)); }

DesktopNotifications::~DesktopNotifications() {
    // Destroying a std::thread that is still joinable terminates the process, so each hand-over is
    // waited for here.
    for (auto& t : handOvers_)
        if (t->joinable()) t->join();
}

std::filesystem::path DesktopNotifications::file() { return DataFolder::file("reminders.json"); }

void DesktopNotifications::initialize(bool) {
    // takeDue has rewritten the file before the first toast is shown.
    for (auto& n : takeDue(nowSeconds())) Toast::show(n.title + ": " + n.text, ToastLength::Long);
}

void DesktopNotifications::schedule(const Notification& n) {
    if (!useDesktop_ || !desktopHasTimerAndNotifier()) {
        keep(n);
        return;
    }
    // systemd-run waits for the user manager; that is no work for the frame.
    handOvers_.push_back(std::make_shared<std::thread>([n] {
        // No shell sees these arguments, so quotes in a title stay plain text, and "--" keeps a
        // title starting with a dash from being read as an option. A delay of 0 or less becomes
        // "1s".
        bool ok = run({"systemd-run", "--user", "--quiet", "--collect",
                       "--on-active=" + std::to_string(n.delaySeconds > 0 ? n.delaySeconds : 1) + "s",
                       "--timer-property=AccuracySec=1s", "notify-send", "--app-name=Fashion Stage",
                       "--icon=org.fashionstage.FashionStage", "--", n.title, n.text});
        if (!ok) {
            keep(n);
            eng::MainQueue::post([] { eng::Log::line("the desktop did not take a reminder; it is kept for the next start"); });
        }
    }));
}

void DesktopNotifications::keep(const Notification& n) {
    if (!DataFolder::isSet()) return;
    std::lock_guard lock(fileMutex());
    auto kept = readKept();
    // The due time is absolute: a delay of 3600 scheduled at second 1000 is stored as 4600.
    kept.push_back({{"due", nowSeconds() + n.delaySeconds}, {"title", n.title}, {"text", n.text}});
    std::ofstream out(file(), std::ios::binary | std::ios::trunc);
    // By default dump throws on text that is not valid UTF-8; replace substitutes the bad bytes,
    // so an exception cannot escape a hand-over thread here.
    out << kept.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::vector<Notification> DesktopNotifications::takeDue(long long now) {
    std::vector<Notification> due;
    if (!DataFolder::isSet()) return due;
    std::lock_guard lock(fileMutex());
    auto kept = readKept();
    // Returning here leaves the file untouched, and does not create one where none existed.
    if (kept.empty()) return due;
    auto later = nlohmann::json::array();
    for (auto& k : kept) {
        // An entry that is not an object goes into neither list, so the rewrite below drops it.
        if (!k.is_object()) continue;
        long long at = eng::jsonWhole(k, "due", 0, LLONG_MIN, LLONG_MAX);
        Notification n{eng::jsonText(k, "title"), eng::jsonText(k, "text"), 0, {}, {}, {}};
        if (at <= now)
            due.push_back(std::move(n));
        else
            later.push_back(k);
    }
    std::ofstream out(file(), std::ios::binary | std::ios::trunc);
    out << later.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return due;
}

}  // namespace platform
