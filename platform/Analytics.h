#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// One analytics event as both channels record it: when, which channel ("engine" for the
// engine's analytics service, "sdk" for the analytics SDK), its name and its fields.
struct AnalyticsEvent {
    double time = 0;  // seconds since 1970 (UTC)
    std::string channel;
    std::string name;
    nlohmann::json fields = nlohmann::json::object();

    std::string jsonLine() const;
};

// Where analytics events go. record() is called on the main thread and must never block it.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void record(AnalyticsEvent event) = 0;
    // Waits until everything recorded so far is written (tests, benchmarks, shutdown).
    virtual void flush() {}

    static AnalyticsSink& current();
    static void set(std::unique_ptr<AnalyticsSink> sink);
};

// Keeps events in memory (the default before a data folder is known, and the tests' recorder).
class RecordingAnalytics : public AnalyticsSink {
public:
    void record(AnalyticsEvent event) override { events.push_back(std::move(event)); }
    std::vector<AnalyticsEvent> events;
    // Names of the events of one channel, in order.
    std::vector<std::string> names(const std::string& channel = {}) const;
};

}  // namespace platform
