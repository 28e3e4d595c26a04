#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Analytics.h"

namespace platform {

// The desktop's analytics: every event becomes one JSON line in events.jsonl in a folder of
// the data folder, written by a worker thread so that the frame never waits on the disk. When
// the file passes `maxBytes` it is rotated to events.1.jsonl (the older one is dropped), so the
// log never holds more than about twice that. When an upload endpoint is set, the lines are
// also posted there in batches by the same worker. A folder that cannot be written or a full
// disk is reported once to the engine log (through the main-thread queue) and the events are
// dropped: the game plays on.
class EventLog : public AnalyticsSink {
public:
    struct Options {
        std::filesystem::path folder;
        std::uintmax_t maxBytes = 1 << 20;
        std::string uploadEndpoint;  // empty: keep the events on this machine
        // Posts one batch of lines; answers whether the server took them. Set by the game
        // (the desktop uses the web-request facility); empty: no uploads.
        std::function<bool(const std::string& endpoint, const std::string& body)> upload;
    };
    explicit EventLog(Options options);
    ~EventLog() override;

    void record(AnalyticsEvent event) override;
    void flush() override;

    std::filesystem::path file() const { return options_.folder / "events.jsonl"; }
    std::filesystem::path rotatedFile() const { return options_.folder / "events.1.jsonl"; }

private:
    void run();
    void writeBatch(std::deque<AnalyticsEvent>& events);
    void report(bool& reported, const std::string& why);

    Options options_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<AnalyticsEvent> queue_;
    bool stop_ = false;
    bool busy_ = false;
    // Failures already told, so a full disk gives one line, not one per batch (worker only).
    bool writeReported_ = false, uploadReported_ = false;
    std::thread worker_;
};

}  // namespace platform
