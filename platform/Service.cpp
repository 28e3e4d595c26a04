#include "platform/Service.h"

#include <mutex>
#include <vector>

namespace platform {
namespace {
struct Slots {
    std::mutex m;
    std::vector<std::function<void()>> release;
};
Slots& slots() {
    static auto* s = new Slots;
    return *s;
}
}  // namespace

void rememberServiceSlot(std::function<void()> release) {
    auto& s = slots();
    std::lock_guard lock(s.m);
    s.release.push_back(std::move(release));
}

void stopServices() {
    std::vector<std::function<void()>> release;
    {
        auto& s = slots();
        std::lock_guard lock(s.m);
        release = s.release;
    }
    // A service's destructor may use another service: the one made later goes first.
    for (auto it = release.rbegin(); it != release.rend(); ++it) (*it)();
}

}  // namespace platform
