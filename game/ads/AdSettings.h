#pragma once
#include <string>

// The advertising configuration read from the game's settings (keys as named in docs/settings.md):
// unit ids, the SDK key, the flags, the simulated services' fill rates and latencies, the ping,
// the analytics endpoint, the promotion descriptor addresses, the share text and the outward
// links built from the running app's identifier.
struct AdSettings {
    bool TestingInEditor = false;
    bool IsForFamily = false;
    bool SetLowEndDevices = true;

    std::string admobRewarded, admobInterstial;  // secondary service's unit ids
    std::string LovinID;                         // the default mediation SDK key
    std::string LovinRewarded, LovinInter;       // mediation unit ids

    // The desktop house-ad services: chance that a load fills (0..1) and how long it takes (s).
    double MediationFillRate = 1, MediationLatency = 0.5;
    double SecondaryFillRate = 1, SecondaryLatency = 0.7;

    std::string PingAddress;  // "host:port"; empty takes the time-out path
    float timeOut = 1.0f;

    std::string AnalyticsEndpoint;  // empty: events stay in the local log
    std::string SelfCrossPromoUrl, MoreAppsUrl, NativeAdsUrl, gifAdsDropboxLink;

    std::string textToShare;
    std::string AppIdentifier;
    std::string rates_us;       // the store's app-details page for AppIdentifier
    std::string moreGames;      // the store's developer page
    std::string privacypolicy;  // the privacy-policy page

    static AdSettings FromSettings();
};
