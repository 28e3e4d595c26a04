/*
 * Sends an ad event to the analytics SDK and writes the same four values to the log as one line;
 * the chooser's step labels are accepted and dropped.
 */
#include "game/ads/EventReporting.h"

#include "engine/core/Log.h"

void EventReporting::ReportAdEvent(AdAction adAction, AdType adType, const std::string& sdkName,
                                   const std::string& placement) {
    platform::AnalyticsSdk::NewAdEvent(adAction, adType, sdkName, placement);
    eng::Log::line(std::string("Ads : ") + platform::AnalyticsSdk::Name(adAction) + " " +
                   platform::AnalyticsSdk::Name(adType) + " " + sdkName + " " + placement);
}

void EventReporting::MaxOrAdmob(AdType, const std::string&) {}
