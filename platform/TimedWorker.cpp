/*
 * Runs delayed work on one thread per worker, from a map sorted by due time. post() adds an entry
 * and wakes run(), which sleeps until the earliest is due and runs it with the mutex released, so
 * work may itself post. A registry of live workers lets holdAll() freeze them together; its mutex
 * is taken before a worker's own, never after.
 */
#include "platform/TimedWorker.h"

#include <algorithm>

namespace platform {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<TimedWorker*> workers;
    bool held = false;
};
// Never destroyed: a worker held by another static (the ad network's) ends after this file's
// statics at exit, and still takes itself off the list.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

}  // namespace

TimedWorker::TimedWorker() {
    {
        // Joining the list and reading held under one lock means a concurrent holdAll() cannot
        // miss this worker.
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        r.workers.push_back(this);
        if (r.held) held_ = true, heldSince_ = Clock::now();
    }
    thread_ = std::thread([this] { run(); });
}

// Leaves the list first, so holdAll() cannot reach a dying worker. Must not run on the worker's
// own thread, which cannot join itself.
TimedWorker::~TimedWorker() {
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        r.workers.erase(std::remove(r.workers.begin(), r.workers.end(), this), r.workers.end());
    }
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
        due_.emplace(at, std::move(work));
    }
    wake_.notify_all();
}

void TimedWorker::holdAll(bool held) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.held = held;
    for (TimedWorker* w : r.workers) w->hold(held);
}

void TimedWorker::hold(bool held) {
    {
        std::lock_guard lock(mutex_);
        // A repeated hold must not restart heldSince_.
        if (held == held_) return;
        held_ = held;
        if (held) {
            heldSince_ = Clock::now();
        } else {
            // Work due at 12 s, held from 10 to 15, moves to 17: still 2 s away.
            auto away = Clock::now() - heldSince_;
            std::multimap<Clock::time_point, std::function<void()>> moved;
            for (auto& [at, work] : due_) moved.emplace(at + away, std::move(work));
            due_ = std::move(moved);
        }
    }
    wake_.notify_all();
}

// Never returns if called from the worker's own work, as running_ stays true.
void TimedWorker::drain(double horizonSeconds) {
    auto limit = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(horizonSeconds));
    std::unique_lock lock(mutex_);
    // (held, nothing is due: what waits runs only once let go)
    idle_.wait(lock, [&] { return !running_ && (held_ || due_.empty() || due_.begin()->first > limit); });
}

void TimedWorker::run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (due_.empty() || held_) {
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        auto next = due_.begin()->first;
        if (Clock::now() < next) {
            idle_.notify_all();
            wake_.wait_until(lock, next);
            continue;
        }
        // Taken out before unlocking, because post() may change due_ meanwhile.
        auto work = std::move(due_.begin()->second);
        due_.erase(due_.begin());
        running_ = true;
        lock.unlock();
        // An exception escaping here would end the program.
        work();
        lock.lock();
        running_ = false;
    }
    idle_.notify_all();
}

}  // namespace platform
