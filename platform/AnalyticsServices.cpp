/*
 * Turns the game's calls on both analytics channels into timestamped events and hands them to the
 * current sink. The public methods differ only in the channel, name and fields they pass to
 * send(), which stamps the time at the moment of the call.
 */
#include "platform/AnalyticsServices.h"

#include <chrono>

#include "platform/Analytics.h"

namespace platform {
namespace {
bool g_initialized = false;

// Wall-clock time, so it can jump if the system clock is changed; do not measure durations with
// it.
double now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
// The sink is looked up for each event, so one set later receives the events that follow.
void send(const char* channel, std::string name, nlohmann::json fields) {
    AnalyticsSink::current().record({now(), channel, std::move(name), std::move(fields)});
}
}  // namespace

void EngineAnalytics::CustomEvent(const std::string& name, const std::map<std::string, std::string>& fields) {
    send("engine", name, nlohmann::json(fields));
}

void AnalyticsSdk::Initialize() { g_initialized = true; }
bool AnalyticsSdk::IsInitialized() { return g_initialized; }
void AnalyticsSdk::ResetForTests() { g_initialized = false; }

void AnalyticsSdk::NewAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement) {
    // Ad events are not held back until initialisation: the SDK queues them itself.
    send("sdk", "Ad",
         {{"action", Name(action)}, {"adType", Name(type)}, {"sdkName", sdkName}, {"placement", placement}});
}

void AnalyticsSdk::NewDesignEvent(const std::string& eventName, float value) {
    send("sdk", eventName, {{"value", value}});
}

const char* AnalyticsSdk::Name(AdAction a) {
    switch (a) {
        case AdAction::Request: return "Request";
        case AdAction::Loaded: return "Loaded";
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
        case AdAction::Clicked: return "Clicked";
        case AdAction::RewardReceived: return "RewardReceived";
    }
    // Reached only by a value outside the enum; empty text, not null, because the result becomes a
    // JSON string.
    return "";
}
const char* AnalyticsSdk::Name(AdType t) { return t == AdType::RewardedVideo ? "RewardedVideo" : "Interstitial"; }

}  // namespace platform
