#pragma once
#include <functional>

namespace eng {

// Work posted from other threads (SDK callbacks, decoders, web responses) runs here, on the
// main thread, once per frame.
class MainQueue {
public:
    static void post(std::function<void()> work);
    static void drain();
    // At exit, once every worker is joined: what is still queued is dropped, and so is anything
    // posted after (the queue itself lives as long as the process, so a late post is harmless).
    static void close();
    // Opens it again (tests that play a whole exit in one process).
    static void reopen();
};

}  // namespace eng
