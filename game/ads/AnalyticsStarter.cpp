/*
 * Initializes the analytics SDK from the component's start step.
 */
#include "game/ads/AnalyticsStarter.h"

#include "platform/AnalyticsServices.h"

void AnalyticsStarter::start() { platform::AnalyticsSdk::Initialize(); }

FS_OPS(AnalyticsStarter, )
