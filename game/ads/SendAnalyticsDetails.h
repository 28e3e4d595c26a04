#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Button;
}

// SendAnalyticsDetails's operations by name: declared in the class, registered in its .cpp.
#define FS_SENDANALYTICSDETAILS_OPS(OP, INT, TEXT) \
    OP(ReportClickedEvent)

// On a video button that asks for coins: each press reports "RewardedAd" with the field
// SceneName = ReasonForCallingAd ("MainMenu" = "Get Coins" as shipped).
class SendAnalyticsDetails : public eng::Behaviour {
    FS_BEHAVIOUR(SendAnalyticsDetails)
public:
    enum class EventType { RewardedAd = 0 };
    EventType eventType = EventType::RewardedAd;
    std::string SceneName = "MainMenu";
    std::string ReasonForCallingAd = "Get Coins";
    eng::Button* CurrentButton = nullptr;

    FS_DECLARE_OPS(FS_SENDANALYTICSDETAILS_OPS)
    void remapRefs(const eng::RefMap& m) override { m(CurrentButton); }

protected:
    void start() override;
};
