#include "engine/core/MainQueue.h"

#include <mutex>
#include <vector>

namespace eng {
namespace {
struct Queue {
    std::mutex m;
    std::vector<std::function<void()>> pending;
    bool closed = false;
};
// Never destroyed: a worker that posts while the process runs its exit handlers finds it whole.
Queue& queue() {
    static auto* q = new Queue;
    return *q;
}
}  // namespace

void MainQueue::post(std::function<void()> work) {
    auto& q = queue();
    std::unique_lock lock(q.m);
    if (q.closed) {
        lock.unlock();
        work = nullptr;  // what it holds goes here, outside the lock
        return;
    }
    q.pending.push_back(std::move(work));
}
void MainQueue::drain() {
    std::vector<std::function<void()>> now;
    {
        auto& q = queue();
        std::lock_guard lock(q.m);
        now.swap(q.pending);
    }
    for (auto& w : now) w();
}
void MainQueue::close() {
    std::vector<std::function<void()>> dropped;
    auto& q = queue();
    std::lock_guard lock(q.m);
    q.closed = true;
    dropped.swap(q.pending);
}
void MainQueue::reopen() {
    auto& q = queue();
    std::lock_guard lock(q.m);
    q.closed = false;
}

}  // namespace eng
