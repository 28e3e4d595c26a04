#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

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
    // Waits until nothing is due within `horizonSeconds` (tests and benchmarks).
    void drain(double horizonSeconds = 0);

private:
    using Clock = std::chrono::steady_clock;
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::multimap<Clock::time_point, std::function<void()>> due_;
    bool stop_ = false;
    bool running_ = false;
    std::thread thread_;
};

}  // namespace platform
