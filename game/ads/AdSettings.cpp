/*
 * Builds the whole advertising configuration in one pass over the game's settings. Every field is
 * assigned, so the struct's own initialisers matter only for an object made without this call.
 * AssignAdIds_CB copies the result when constructed, and its Current() reads it afresh on each
 * call while no instance exists.
 */
#include "game/ads/AdSettings.h"

#include "game/state/Settings.h"

AdSettings AdSettings::FromSettings() {
    AdSettings s;
    // The values passed with the flags and numbers here match the struct's initialisers; change
    // both together.
    s.TestingInEditor = Settings::Flag("TestingInEditor", false);
    s.IsForFamily = Settings::Flag("IsForFamily", false);
    s.SetLowEndDevices = Settings::Flag("SetLowEndDevices", true);
    s.admobRewarded = Settings::Get("admobRewarded");
    s.admobInterstial = Settings::Get("admobInterstial");
    s.LovinID = Settings::Get("LovinID");
    s.LovinRewarded = Settings::Get("LovinRewarded");
    s.LovinInter = Settings::Get("LovinInter");
    s.MediationFillRate = Settings::Number("MediationFillRate", 1, 0, 1);
    s.MediationLatency = Settings::Number("MediationLatency", 0.5, 0, 600);
    s.SecondaryFillRate = Settings::Number("SecondaryFillRate", 1, 0, 1);
    s.SecondaryLatency = Settings::Number("SecondaryLatency", 0.7, 0, 600);
    s.PingAddress = Settings::Get("PingAddress");
    s.timeOut = float(Settings::Number("timeOut", 1.0, 0, 60));
    s.AnalyticsEndpoint = Settings::Get("AnalyticsEndpoint");
    s.SelfCrossPromoUrl = Settings::Get("SelfCrossPromoUrl");
    s.MoreAppsUrl = Settings::Get("MoreAppsUrl");
    s.NativeAdsUrl = Settings::Get("NativeAdsUrl");
    s.gifAdsDropboxLink = Settings::Get("gifAdsDropboxLink");
    s.textToShare = Settings::Get("textToShare");
    s.AppIdentifier = Settings::Get("AppIdentifier");
    // Uses the identifier read just above, so AppIdentifier must be filled in first.
    s.rates_us = Settings::StoreLink("StoreAppPage", s.AppIdentifier);
    s.moreGames = Settings::StoreLink("StoreDeveloperPage", Settings::Get("StoreDeveloperId"));
    s.privacypolicy = Settings::Get("PrivacyPolicyPage");
    return s;
}
