#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Work posted from other threads (SDK callbacks, decoders, web responses) runs here, on the
// main thread, once per frame.
class MainQueue {
public:
    static void post(std::function<void()> work);
    static void drain();

private:
    static std::mutex& mutex();
    static std::vector<std::function<void()>>& pending();
};

}  // namespace eng
