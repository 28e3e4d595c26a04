#pragma once
#include <map>
#include <string>

namespace platform {

// The two analytics channels the game reports to. Both hand their events to
// AnalyticsSink::current(); neither ever blocks or fails the caller.

// The engine's analytics service: custom events with text fields (channel "engine").
class EngineAnalytics {
public:
    static void CustomEvent(const std::string& name, const std::map<std::string, std::string>& fields);
};

// The analytics SDK: ad and design events (channel "sdk"), sent only once initialised.
class AnalyticsSdk {
public:
    enum class AdAction { Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
    enum class AdType { RewardedVideo, Interstitial };

    static void Initialize();
    static bool IsInitialized();
    static void NewAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement);
    static void NewDesignEvent(const std::string& eventName, float value);

    static const char* Name(AdAction a);
    static const char* Name(AdType t);
    static void ResetForTests();
};

}  // namespace platform
