/*
 * Attaches itself to the button on its own object at start and reports presses by operation name;
 * without a button it stays idle.
 */
#include "game/ads/SendAnalyticsDetails.h"

#include "engine/ui/Button.h"
#include "game/ads/AssignAdIds_CB.h"

void SendAnalyticsDetails::start() {
    CurrentButton = obj().get<eng::Button>();
    if (CurrentButton) CurrentButton->addListener(this, "ReportClickedEvent");
}

void SendAnalyticsDetails::ReportClickedEvent() {
    if (eventType == EventType::RewardedAd) AssignAdIds_CB::SendAnalytics("RewardedAd", SceneName, ReasonForCallingAd);
}

FS_OPS_LIST(SendAnalyticsDetails, FS_SENDANALYTICSDETAILS_OPS)
