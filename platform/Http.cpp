#include "platform/Http.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/threading.h>
#else
#include <curl/curl.h>
#endif

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/MainQueue.h"

namespace platform {
namespace {

#ifndef __EMSCRIPTEN__
// Lives on the stack of Http::get for one transfer; `body` points at the result's own string and
// `cap` is in bytes.
struct Sink {
    std::string* body;
    std::size_t cap;
    bool overflow = false;
};

// libcurl calls this once per chunk, and taking fewer bytes than offered aborts the transfer. With
// a cap of 65536 and 60000 bytes held, a chunk of 16384 would make 76384, so none of it is kept; a
// body of exactly 65536 passes.
std::size_t onData(char* data, std::size_t size, std::size_t n, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::size_t bytes = size * n;
    if (sink->body->size() + bytes > sink->cap) {
        sink->overflow = true;
        return 0;  // ends the transfer with a write error
    }
    sink->body->append(data, bytes);
    return bytes;
}

// A non-zero answer makes libcurl abort, so a slow download does not hold up the join in ~Pool
// until its time-out.
int onProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return Background::stopping() ? 1 : 0; }
#endif

class Pool {
public:
    Pool() {
        // The main queue must outlive the workers that post into it at exit.
        eng::MainQueue::drain();
#ifndef __EMSCRIPTEN__
        curl_global_init(CURL_GLOBAL_DEFAULT);
#endif
        unsigned n = 2;
        for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { loop(); });
    }
    ~Pool() { stop(); }
    // Long jobs give up (stopping() turns true), queued ones still run and end quickly, and the
    // workers are joined. A job posted after is dropped.
    void stop() {
        {
            std::lock_guard lock(m_);
            stopping_ = true;
        }
        cv_.notify_all();
        for (auto& t : threads_) t.join();
        threads_.clear();
    }
    void post(std::function<void()> job) {
        {
            std::lock_guard lock(m_);
            if (stopping_) return;
            jobs_.push_back(std::move(job));
            ++unfinished_;
        }
        cv_.notify_one();
    }
    void waitIdle() {
        std::unique_lock lock(m_);
        idle_.wait(lock, [this] { return unfinished_ == 0; });
    }
    bool stopping() const { return stopping_.load(); }

private:
    void loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_);
                cv_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                // Awake with an empty queue means the pool is stopping; with work left, the loop
                // carries on even then.
                if (jobs_.empty()) break;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Runs without the mutex, so a job may post further jobs and the other worker keeps
            // going. An exception must not escape from a job: it would end the process.
            job();
            std::lock_guard lock(m_);
            if (--unfinished_ == 0) idle_.notify_all();
        }
        // A failed decode leaves SDL's error text in this thread's storage, which SDL frees
        // only for its own threads.
        SDL_TLSCleanup();
    }
    std::mutex m_;
    std::condition_variable cv_, idle_;
    std::deque<std::function<void()>> jobs_;
    std::size_t unfinished_ = 0;
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

std::atomic<bool> g_poolMade{false};
Pool& pool() {
    static Pool p;
    g_poolMade = true;
    return p;
}

}  // namespace

#ifdef __EMSCRIPTEN__
namespace {
// One request the page's fetch makes for a worker that waits for it. The page answers each one
// exactly once (fs_http_done); a worker that stops waiting first (the game is quitting) leaves
// the request to the answer to free.
struct PageFetch {
    std::string url;
    std::mutex m;
    std::condition_variable cv;
    bool done = false, abandoned = false;
    long status = 0;
    std::string body, error;
};
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void fs_http_done(void* request, int status, const char* body, int length,
                                                  const char* error) {
    auto* f = static_cast<PageFetch*>(request);
    std::unique_lock lock(f->m);
    if (f->abandoned) {
        lock.unlock();
        delete f;
        return;
    }
    f->status = status;
    if (body && length > 0) f->body.assign(body, std::size_t(length));
    f->error = error ? error : "";
    f->done = true;
    f->cv.notify_all();
}

// In the browser the page's own fetch makes the request, on the page's thread, while the worker
// waits for it as it waits for libcurl on the desktop. The body is read as it arrives and the
// request stopped once it passes the size cap (a length announced beyond it stops it before
// anything is read); the time-out stops it too. The browser follows redirects itself, only to
// http and https and at most twenty of them (a page cannot count them): none at all when the
// limits allow none.
HttpResult Http::get(const std::string& url, const HttpLimits& limits) {
    HttpResult r;
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        r.error = "only http and https addresses are fetched";
        return r;
    }
    if (emscripten_is_main_browser_thread()) {
        r.error = "a web request cannot wait on the page's own thread";
        return r;
    }
    auto* f = new PageFetch;
    f->url = url;
    // The page's fetch (web/shell.html, fsHttpGet) answers through fs_http_done; it is handed the
    // runtime's own helpers for putting the answer into the game's memory.
    MAIN_THREAD_ASYNC_EM_ASM(
        {
            Module.fsHttpGet({request: $0, url: UTF8ToString($1), cap: $2, ms: $3, follow: !!$4}, function(status, bytes, error) {
                var body = bytes && bytes.length ? _malloc(bytes.length) : 0;
                if (body) writeArrayToMemory(bytes, body);
                var why = error ? allocateUTF8(error) : 0;
                _fs_http_done($0, status, body, body ? bytes.length : 0, why);
                if (body) _free(body);
                if (why) _free(why);
            });
        },
        f, f->url.c_str(), double(limits.maxBytes), limits.timeoutSeconds * 1000.0, limits.maxRedirects > 0 ? 1 : 0);
    {
        std::unique_lock lock(f->m);
        while (!f->done) {
            if (Background::stopping()) {
                f->abandoned = true;
                r.error = "the game is quitting";
                return r;
            }
            f->cv.wait_for(lock, std::chrono::milliseconds(100));
        }
    }
    r.status = f->status;
    if (f->error == "too big") {
        r.error = "response larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (f->error == "timed out") {
        r.error = "no answer within " + std::to_string(int(limits.timeoutSeconds)) + " s";
    } else if (!f->error.empty() && f->status == 0) {
        r.error = "no answer (the address cannot be reached or the server does not allow this page: " + f->error + ")";
    } else if (!f->error.empty()) {
        r.error = "the transfer broke off (" + f->error + ")";
    } else if (f->status < 200 || f->status >= 300) {
        r.error = "HTTP/1.1 " + std::to_string(f->status);
    } else {
        r.body = std::move(f->body);
        r.ok = true;
    }
    delete f;
    return r;
}
#else
HttpResult Http::get(const std::string& url, const HttpLimits& limits) {
    HttpResult r;
    pool();  // curl's global set-up happens once, there
    CURL* c = curl_easy_init();
    if (!c) {
        r.error = "cannot start a web request";
        return r;
    }
    Sink sink{&r.body, limits.maxBytes};
    char why[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, long(limits.maxRedirects));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(limits.timeoutSeconds * 1000));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(limits.timeoutSeconds * 1000));
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, why);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "fashion-stage/" FS_VERSION);
    CURLcode rc = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(c);

    if (sink.overflow || rc == CURLE_FILESIZE_EXCEEDED) {
        r.error = "response larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (rc != CURLE_OK) {
        r.error = *why ? why : curl_easy_strerror(rc);
    } else if (r.status < 200 || r.status >= 300) {
        r.error = "HTTP/1.1 " + std::to_string(r.status);
    } else {
        r.ok = true;
        return r;
    }
    r.body.clear();
    return r;
}
#endif

void Background::post(std::function<void()> job) { pool().post(std::move(job)); }
void Background::waitIdle() { pool().waitIdle(); }
bool Background::stopping() { return pool().stopping(); }
void Background::stop() {
    if (g_poolMade) pool().stop();
}

}  // namespace platform
