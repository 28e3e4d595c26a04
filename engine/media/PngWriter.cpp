/*
 * Turns pixels into PNG files in the background. write queues a job and starts the worker thread
 * if none is running; the worker takes jobs from the front, runs writeNow on each and posts the
 * callback to the main queue. writeNow encodes into memory first, so a picture that cannot be
 * encoded never touches the disk, then fills a temporary file and renames it. The queue, its
 * counters and the stop flag are shared under one mutex, while encoding and disk work run outside
 * it.
 */
#include "engine/media/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/MainQueue.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

struct Job {
    FramePixels pixels;
    fs::path path;
    PngWriter::Naming naming;
    PngWriter::Done done;
};

// One worker for the whole process; it starts with the first request and ends with it.
class Worker {
public:
    ~Worker() { stop(); }
    // The flag is set under the lock, so the worker cannot miss it between testing its condition
    // and going to sleep. The join lasts until the queue has been drained, because run returns
    // only once no job is left.
    void stop() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable()) thread_.join();
        std::lock_guard lock(m_);
        stop_ = false;  // a later write starts the worker again
    }
    void push(Job job) {
        {
            std::lock_guard lock(m_);
            jobs_.push_back(std::move(job));
            ++queued_;
            // The thread is not joinable before the first push and again after stop has joined it;
            // both cases start a new one. It waits on the mutex until this block ends.
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
        cv_.notify_all();
    }
    // Compares counters instead of looking for an empty queue: a job being written has already
    // left the queue but is not finished.
    void waitIdle() {
        std::unique_lock lock(m_);
        idle_.wait(lock, [this] { return finished_ == queued_; });
    }

private:
    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_);
                cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            PngResult r = PngWriter::writeNow(job.pixels, job.path, job.naming);
            // Posted before finished_ goes up, so when waitIdle returns the callback is in the
            // main queue, though it may not have run yet.
            if (job.done) MainQueue::post([done = std::move(job.done), r = std::move(r)] { done(r); });
            {
                std::lock_guard lock(m_);
                ++finished_;
            }
            idle_.notify_all();
        }
    }
    std::mutex m_;
    std::condition_variable cv_, idle_;
    std::deque<Job> jobs_;
    std::uint64_t queued_ = 0, finished_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

Worker& worker() {
    static Worker w;
    return w;
}

// Atomic because writeNow may run on a caller's thread while the worker is in it too. With the
// process id it keeps temporary names apart.
std::atomic<std::uint64_t> tempCounter{0};

// The surface borrows the pixels instead of copying them, so it must be freed before they go. Rows
// are packed with no padding, width * 3 bytes each.
SDL_Surface* surfaceOf(const FramePixels& p) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgb.data()), p.width, p.height, 24,
                                              p.width * 3, SDL_PIXELFORMAT_RGB24);
}

// Only the first "{0}" is replaced: "shot-{0}.png" with 7 gives "shot-7.png". A name without it
// comes back unchanged.
std::string numbered(const std::string& name, int n) {
    std::string out = name;
    auto at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, std::to_string(n));
    return out;
}

}  // namespace

void PngWriter::write(FramePixels pixels, fs::path path, Done done, Naming naming) {
    worker().push({std::move(pixels), std::move(path), naming, std::move(done)});
}

void PngWriter::waitIdle() { worker().waitIdle(); }
void PngWriter::stop() { worker().stop(); }

namespace {
// SDL_image writes to a stream; grow a memory buffer through a custom stream.
bool encodeSurface(SDL_Surface* s, std::string& out, std::string* error) {
    struct Sink {
        std::string* buf;
    } sink{&out};
    SDL_RWops* ops = SDL_AllocRW();
    bool ok = s && ops;
    if (ok) {
        ops->hidden.unknown.data1 = &sink;
        ops->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
            static_cast<Sink*>(c->hidden.unknown.data1)->buf->append(static_cast<const char*>(p), size * n);
            return n;
        };
        ops->size = [](SDL_RWops* c) -> Sint64 { return Sint64(static_cast<Sink*>(c->hidden.unknown.data1)->buf->size()); };
        // The sink can only append, so a seek moves nothing and reports the end of the buffer.
        ops->seek = [](SDL_RWops* c, Sint64, int) -> Sint64 { return Sint64(static_cast<Sink*>(c->hidden.unknown.data1)->buf->size()); };
        ops->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        ops->close = [](SDL_RWops* c) -> int {
            SDL_FreeRW(c);
            return 0;
        };
        // The 1 hands the stream over to be closed, and the close callback frees it. Clearing ops
        // afterwards keeps the SDL_FreeRW below from freeing it twice.
        ok = IMG_SavePNG_RW(s, ops, 1) == 0;
        ops = nullptr;
    }
    if (!ok && error) *error = std::string("cannot encode the picture: ") + SDL_GetError();
    if (ops) SDL_FreeRW(ops);
    return ok;
}
}  // namespace

bool PngWriter::encode(const FramePixels& pixels, std::string& out, std::string* error) {
    out.clear();
    // SDL will read height rows of width * 3 bytes, so a shorter buffer is refused here: 4x2
    // pixels need 24 bytes.
    if (pixels.empty() || pixels.rgb.size() < std::size_t(pixels.width) * std::size_t(pixels.height) * 3) {
        if (error) *error = "the picture is empty";
        return false;
    }
    SDL_Surface* s = surfaceOf(pixels);
    bool ok = encodeSurface(s, out, error);
    if (s) SDL_FreeSurface(s);
    return ok;
}

bool PngWriter::encodeRgba(int width, int height, const std::uint8_t* rgba, std::string& out, std::string* error) {
    out.clear();
    if (width <= 0 || height <= 0 || !rgba) {
        if (error) *error = "the picture is empty";
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    bool ok = encodeSurface(s, out, error);
    if (s) SDL_FreeSurface(s);
    return ok;
}

PngResult PngWriter::writeNow(const FramePixels& pixels, const fs::path& path, Naming naming) {
    PngResult r;
    r.path = path;
    std::string png;
    if (!encode(pixels, png, &r.error)) return r;
    std::error_code ec;
    fs::path dir = path.parent_path();
    if (!dir.empty()) fs::create_directories(dir, ec);
    if (ec) {
        r.error = "cannot create the folder " + dir.string() + ": " + ec.message();
        return r;
    }
    // The temporary name starts with a dot, so a gallery or file manager does not show it.
    fs::path temp = dir / ("." + path.filename().string() + ".part-" + std::to_string(getpid()) + "-" +
                           std::to_string(++tempCounter));
    // O_EXCL makes the open fail if the name already exists, so another file is never overwritten.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        r.error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return r;
    }
    const char* p = png.data();
    std::size_t left = png.size();
    int failure = 0;
    while (left > 0) {
        // A write may take only part of the data; the loop goes on from where it stopped, and
        // repeats a call that a signal interrupted.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            failure = errno;
            break;
        }
        p += n;
        left -= std::size_t(n);
    }
    // The data is flushed before the rename, so that a crash cannot leave the final name on a file
    // whose contents never reached the disk.
    if (!failure && ::fsync(fd) != 0) failure = errno;
    // The descriptor is closed even after a failure, but the first error is the one reported.
    if (::close(fd) != 0 && !failure) failure = errno;
    if (failure) {
        ::unlink(temp.c_str());
        r.error = "cannot write " + path.string() + ": " + std::strerror(failure);
        return r;
    }
    if (naming == Naming::Replace) {
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            // Saved first, since unlink may overwrite errno.
            int e = errno;
            ::unlink(temp.c_str());
            r.error = "cannot write " + path.string() + ": " + std::strerror(e);
            return r;
        }
        r.ok = true;
        return r;
    }
    // A rename that never replaces (or, where the file system has none, a hard link): the
    // first free number wins, even against another program writing into the same folder.
    const std::string name = path.filename().string();
    // With numbers 1 and 2 taken, both tries end in EEXIST and n = 3 gets the file.
    for (int n = 1; n < 100000; ++n) {
        fs::path target = dir / numbered(name, n);
#ifdef __EMSCRIPTEN__
        // The page's file system has neither renameat2 nor hard links, and it is the page's
        // alone, written by this one worker: a name that is not there yet is free.
        struct stat st;
        if (::lstat(target.c_str(), &st) == 0) {
            errno = EEXIST;
        } else if (errno == ENOENT && ::rename(temp.c_str(), target.c_str()) == 0) {
            r.ok = true;
            r.path = target;
            return r;
        }
#else
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            r.ok = true;
            r.path = target;
            return r;
        }
        // The rename flag is not supported here. link also refuses an existing name, and if it
        // fails, its errno is the one tested below.
        if (errno == EINVAL || errno == ENOSYS) {
            if (::link(temp.c_str(), target.c_str()) == 0) {
                ::unlink(temp.c_str());
                r.ok = true;
                r.path = target;
                return r;
            }
        }
#endif
        // Only a taken name is worth another number; other errors end the attempt and remove the
        // temporary file.
        if (errno != EEXIST) {
            int e = errno;
            ::unlink(temp.c_str());
            r.error = "cannot write " + target.string() + ": " + std::strerror(e);
            return r;
        }
        // Without a placeholder every number would give the same name, so one try is enough.
        if (name.find("{0}") == std::string::npos) break;
    }
    ::unlink(temp.c_str());
    r.error = "cannot write " + path.string() + ": every name is taken";
    return r;
}

}  // namespace eng
