/*
 * Passes work from posting threads to whichever thread drains, through one locked list.
 */
#include "engine/core/MainQueue.h"

namespace eng {

std::mutex& MainQueue::mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& MainQueue::pending() {
    static std::vector<std::function<void()>> p;
    return p;
}
void MainQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex());
    pending().push_back(std::move(work));
}
void MainQueue::drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mutex());
        // Swapped out so work runs unlocked: it may post again, and that waits for the next drain.
        now.swap(pending());
    }
    for (auto& w : now) w();
}

}  // namespace eng
