/*
 * Runs delayed work on one thread from a map ordered by due time. The mutex guards the map and
 * both flags; wake_ tells the thread that these changed, and idle_ tells drain() that the thread
 * is about to sleep or has stopped.
 */
#include "platform/TimedWorker.h"

namespace platform {

TimedWorker::TimedWorker() { thread_ = std::thread([this] { run(); }); }

TimedWorker::~TimedWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        due_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void TimedWorker::post(double delaySeconds, std::function<void()> work) {
    auto at = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(delaySeconds > 0 ? delaySeconds : 0));
    {
        std::lock_guard lock(mutex_);
        // Entries with equal due times keep their posting order.
        due_.emplace(at, std::move(work));
    }
    wake_.notify_all();
}

// Must not be called from posted work: running_ stays true until that work returns, so the wait
// would not end.
void TimedWorker::drain(double horizonSeconds) {
    auto limit = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(horizonSeconds));
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return !running_ && (due_.empty() || due_.begin()->first > limit); });
}

void TimedWorker::run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (due_.empty()) {
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        // A copy, since the map can change while the wait below has released the mutex.
        auto next = due_.begin()->first;
        if (Clock::now() < next) {
            idle_.notify_all();
            wake_.wait_until(lock, next);
            continue;
        }
        auto work = std::move(due_.begin()->second);
        due_.erase(due_.begin());
        running_ = true;
        // Work runs unlocked so that it can call post() itself.
        lock.unlock();
        work();
        lock.lock();
        running_ = false;
    }
    idle_.notify_all();
}

}  // namespace platform
