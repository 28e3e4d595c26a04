/*
 * Passes events to one worker thread through a queue guarded by `mutex_`. record() appends and
 * wakes the worker; run() swaps the whole queue out, releases the lock and has writeBatch()
 * rotate, append and upload. flush() blocks its caller until the queue is empty and no batch is in
 * progress. The destructor joins the worker only after what was queued has been handled.
 */
#include "platform/EventLog.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace platform {

EventLog::EventLog(Options options) : options_(std::move(options)) { worker_ = std::thread([this] { run(); }); }

EventLog::~EventLog() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void EventLog::record(AnalyticsEvent event) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(event));
    }
    wake_.notify_one();
}

void EventLog::flush() {
    std::unique_lock lock(mutex_);
    // `busy_` covers a batch that has left the queue but is not written yet.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void EventLog::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // A stop request alone does not end the loop: events still queued get one more batch.
        if (queue_.empty() && stop_) break;
        std::deque<AnalyticsEvent> batch;
        batch.swap(queue_);
        busy_ = true;
        // Unlocked while writing, so record() never waits on the disk or the upload.
        lock.unlock();
        writeBatch(batch);
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

void EventLog::writeBatch(std::deque<AnalyticsEvent>& events) {
    std::string text;
    for (auto& e : events) text += e.jsonLine() + '\n';
    std::error_code ec;
    std::filesystem::create_directories(options_.folder, ec);
    auto size = std::filesystem::file_size(file(), ec);
    // Rotates before the write: with a limit of 1048576, a file of 1048000 bytes and a batch of
    // 600 rotates first. A missing file sets `ec` and skips this.
    if (!ec && size + text.size() > options_.maxBytes) {
        std::filesystem::rename(file(), rotatedFile(), ec);
        if (ec) report(writeReported_, "cannot rotate " + file().string() + ": " + ec.message());
    }
    {
        std::ofstream out(file(), std::ios::binary | std::ios::app);
        out << text;
        // Pushes the buffered text out now, so that a full disk shows in the check below.
        out.flush();
        if (!out)
            report(writeReported_, "cannot write " + file().string() + " (folder not writable or disk full); events dropped");
        else
            writeReported_ = false;
    }
    if (!options_.uploadEndpoint.empty() && options_.upload) {
        if (options_.upload(options_.uploadEndpoint, text))
            uploadReported_ = false;
        else
            report(uploadReported_, "upload to " + options_.uploadEndpoint + " failed; the events stay in the local log");
    }
}

// The engine log belongs to the main thread; one line per run of failures is enough.
void EventLog::report(bool& reported, const std::string& why) {
    if (reported) return;
    reported = true;
    eng::MainQueue::post([why] { eng::Log::line("analytics: " + why); });
}

}  // namespace platform
