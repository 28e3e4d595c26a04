#pragma once
#include <string>

#include "platform/AnalyticsServices.h"

// Ad events for the analytics SDK.
class EventReporting {
public:
    using AdAction = platform::AnalyticsSdk::AdAction;
    using AdType = platform::AnalyticsSdk::AdType;

    static void ReportAdEvent(AdAction adAction, AdType adType, const std::string& sdkName, const std::string& placement);
    // Labels the chooser's steps under "MaxAdsThroughRemote"; they go to no channel.
    static void MaxOrAdmob(AdType adType, const std::string& failOrSHow);
};
