#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

namespace platform {

struct Notification {
    std::string title, text;
    long long delaySeconds = 0;  // from the moment it is scheduled
    std::string smallIcon, largeIcon, data;
};

// The local-notification package.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;
    virtual void initialize(bool cancelPending) = 0;
    virtual void schedule(const Notification& n) = 0;

    static NotificationScheduler& current();
    static void set(std::unique_ptr<NotificationScheduler> s);
};

// The desktop: a reminder is handed to the desktop's user timer and notifier when it has both
// (systemd's user manager and notify-send), started as a process with an argument vector. A
// desktop without them, or a hand-over that fails, keeps the reminder in reminders.json in the
// data folder; initialising shows every kept reminder that fell due as a toast and forgets it.
class DesktopNotifications : public NotificationScheduler {
public:
    // `useDesktop` false keeps every reminder in the file (tests: no real timers).
    explicit DesktopNotifications(bool useDesktop = true) : useDesktop_(useDesktop) {}
    ~DesktopNotifications() override;
    void initialize(bool cancelPending) override;
    void schedule(const Notification& n) override;

    static std::filesystem::path file();
    // Kept reminders due at `now` (seconds since 1970) come out of the file.
    static std::vector<Notification> takeDue(long long now);

private:
    static void keep(const Notification& n);
    bool useDesktop_;
    std::vector<std::shared_ptr<std::thread>> handOvers_;
};

// Records what was scheduled (tests).
class RecordingNotifications : public NotificationScheduler {
public:
    void initialize(bool cancelPending) override {
        ++initialized;
        cancelledPending = cancelPending;
    }
    void schedule(const Notification& n) override { scheduled.push_back(n); }
    int initialized = 0;
    bool cancelledPending = false;
    std::vector<Notification> scheduled;
};

}  // namespace platform
