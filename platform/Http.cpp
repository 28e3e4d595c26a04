/*
 * Answers a web request with one blocking call and runs queued jobs on two worker threads. On the
 * desktop, a libcurl handle writes straight into the result while its callbacks stop it at the
 * size cap or at shutdown; in the browser, a synchronous fetch is judged once it has ended. Jobs
 * pass through one mutex-guarded queue, with a count of unfinished work beside it for callers that
 * wait. The pool comes to life on first use, also by the desktop request, and its destructor
 * finishes the queue before the process exits.
 */
#include "platform/Http.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>
#include <emscripten/threading.h>
#else
#include <curl/curl.h>
#endif

#include <atomic>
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
    // Jobs still queued are run, not dropped, because a worker leaves only once the queue is
    // empty. The flag is set under the mutex so that a worker about to sleep cannot miss the
    // wake-up.
    ~Pool() {
        {
            std::lock_guard lock(m_);
            stopping_ = true;
        }
        cv_.notify_all();
        for (auto& t : threads_) t.join();
    }
    void post(std::function<void()> job) {
        {
            std::lock_guard lock(m_);
            jobs_.push_back(std::move(job));
            // Counted at posting, not at the start of the run, so waitIdle also waits for jobs no
            // worker has picked up yet.
            ++unfinished_;
        }
        cv_.notify_one();
    }
    // Must not be called from inside a job: that job is itself counted until it returns, so the
    // count could not reach zero.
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

Pool& pool() {
    // The language guarantees one construction even when several threads arrive at once, which
    // also keeps curl_global_init to a single call.
    static Pool p;
    return p;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// In the browser the page's own fetch makes the request, and the worker waits for it as it waits
// for libcurl on the desktop. The browser follows redirects itself (http and https only, at most
// twenty) and hands over the whole body, so the size cap applies to what is kept.
HttpResult Http::get(const std::string& url, const HttpLimits& limits) {
    HttpResult r;
    // rfind with position 0 tests only the start of the string, so this is a case-sensitive prefix
    // check.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        r.error = "only http and https addresses are fetched";
        return r;
    }
    if (emscripten_is_main_browser_thread()) {
        r.error = "a web request cannot wait on the page's own thread";
        return r;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    // SYNCHRONOUS makes the call return only when the request is over, so status and data can be
    // read right below; LOAD_TO_MEMORY puts the body in `data`.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = unsigned(limits.timeoutSeconds * 1000);
    emscripten_fetch_t* f = emscripten_fetch(&attr, url.c_str());
    if (!f) {
        r.error = "cannot start a web request";
        return r;
    }
    r.status = f->status;
    // Size is tested before status, so an oversized error page is reported as too large.
    if (f->numBytes > limits.maxBytes) {
        r.error = "response larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (f->status == 0) {
        r.error = "no answer (the address cannot be reached, the time ran out or the server does not allow this page)";
    } else if (f->status < 200 || f->status >= 300) {
        r.error = "HTTP/1.1 " + std::to_string(f->status);
    } else {
        // The bytes are copied because closing the fetch frees them.
        r.body.assign(f->data, std::size_t(f->numBytes));
        r.ok = true;
    }
    emscripten_fetch_close(f);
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
    // Seconds become whole milliseconds, 10 giving 10000. The limit has to be at least 0.001,
    // since libcurl reads 0 as no time-out.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(limits.timeoutSeconds * 1000));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(limits.timeoutSeconds * 1000));
    // Refuses a body whose announced length is over the cap; onData covers replies that announce
    // none.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    // Keeps libcurl from using signals for time-outs, which is needed when transfers run on
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    // libcurl calls the progress function only while NOPROGRESS is 0.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, why);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "fashion-stage/" FS_VERSION);
    CURLcode rc = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(c);

    // Tested before the general failure, because an overflow reaches `rc` as a mere write error
    // that would not mention the limit.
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
    // Every failure after the transfer ends here, so a partial download or an error page does not
    // reach the caller as a body.
    r.body.clear();
    return r;
}
#endif

void Background::post(std::function<void()> job) { pool().post(std::move(job)); }
void Background::waitIdle() { pool().waitIdle(); }
bool Background::stopping() { return pool().stopping(); }

}  // namespace platform
