#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// One thread that runs posted work after a delay, in due order. Stopping (or destroying) it
// drops what has not run yet and waits for what is running.
class TimedWorker {
public:
    TimedWorker();
    ~TimedWorker();
    TimedWorker(const TimedWorker&) = delete;
    TimedWorker& operator=(const TimedWorker&) = delete;

    void post(double delaySeconds, std::function<void()> work);
    // Held (the browser's game while the phone is upright), no worker runs what is posted, and
    // the time held counts toward no delay: let go, every due time has moved on by it. Work
    // running when the hold begins finishes. A worker made while held starts held.
    static void holdAll(bool held);
    // Waits until nothing is due within `horizonSeconds` (tests and benchmarks).
    void drain(double horizonSeconds = 0);

private:
    using Clock = std::chrono::steady_clock;
    void run();
    void hold(bool held);

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::multimap<Clock::time_point, std::function<void()>> due_;
    bool stop_ = false;
    bool running_ = false;
    bool held_ = false;
    Clock::time_point heldSince_;
    std::thread thread_;
};

}  // namespace platform
