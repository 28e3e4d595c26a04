#include "platform/Analytics.h"

namespace platform {
namespace {
std::unique_ptr<AnalyticsSink>& sink() {
    static std::unique_ptr<AnalyticsSink> s = std::make_unique<RecordingAnalytics>();
    return s;
}
}  // namespace

std::string AnalyticsEvent::jsonLine() const {
    // In this key order, so a line reads as when, where, what.
    nlohmann::ordered_json j;
    j["time"] = time;
    j["channel"] = channel;
    j["name"] = name;
    j["fields"] = fields;
    // Names come from scene data; replace rather than throw on text that is not UTF-8.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

AnalyticsSink& AnalyticsSink::current() { return *sink(); }
void AnalyticsSink::set(std::unique_ptr<AnalyticsSink> s) {
    sink() = s ? std::move(s) : std::make_unique<RecordingAnalytics>();
}

std::vector<std::string> RecordingAnalytics::names(const std::string& channel) const {
    std::vector<std::string> out;
    for (auto& e : events)
        if (channel.empty() || e.channel == channel) out.push_back(e.name);
    return out;
}

}  // namespace platform
