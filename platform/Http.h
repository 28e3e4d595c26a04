#pragma once
#include <functional>
#include <string>

namespace platform {

// Bounds a download may not cross, whatever the server sends.
struct HttpLimits {
    std::size_t maxBytes = 64 * 1024;
    int maxRedirects = 3;
    double timeoutSeconds = 10;
};

struct HttpResult {
    bool ok = false;  // the transfer finished with a 2xx status inside the limits
    long status = 0;  // the last response's status, 0 when none arrived
    std::string body;
    std::string error;  // why it failed, for the log
};

// Web requests over libcurl: only http and https (redirects too), a bounded number of
// redirects, a whole-transfer time-out and a size cap. `get` blocks: call it on a worker.
class Http {
public:
    static HttpResult get(const std::string& url, const HttpLimits& limits);
};

// Background work off the main thread. Jobs run in order of posting on a small pool; a job
// hands its result back with eng::MainQueue::post.
class Background {
public:
    static void post(std::function<void()> job);
    // Blocks until every posted job has finished (tests, benchmarks).
    static void waitIdle();
    // True once the process is shutting down: long jobs give up early.
    static bool stopping();
    // At exit: long jobs give up, the workers are joined; later jobs are dropped.
    static void stop();
};

}  // namespace platform
