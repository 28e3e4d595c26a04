#include "game/ads/AssignAdIds_CB.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "game/ads/StartDate.h"
#include "game/state/Keys.h"
#include "platform/AnalyticsServices.h"
#include "platform/DeviceInfo.h"
#include "platform/RemoteSettings.h"
#include "platform/ScreenSleep.h"

using eng::Prefs;

void AssignAdIds_CB::awake() {
    // One per process: a second copy (the first scene opened again) stays inert and goes with
    // its scene.
    if (instance && instance != this) return;
    instance = this;
    live_ = this;
    platform::ScreenSleep::keepAwake();
    obj().dontDestroyOnLoad();

    _lovinid = Prefs::getString(keys::LovinID, LovinID);
    if (platform::DeviceInfo::SystemMemoryMB() >= kLowEndMemoryMB) SetLowEndDevices = false;
    if (!SetLowEndDevices) {
        SendRetentionAnalytics();
        startRoutine(CallForUpdateAdIds());
    }
    // Built from the settings before the steps above can fail, so the store link is always
    // there (the rate popups use it).
    rates_us = AdSettings::FromSettings().rates_us;
}

void AssignAdIds_CB::onDestroy() {
    if (instance == this) instance = nullptr;
}

const AdSettings& AssignAdIds_CB::Current() {
    if (instance) return *instance;
    static AdSettings fallback;
    fallback = AdSettings::FromSettings();
    return fallback;
}

void AssignAdIds_CB::SendAnalytics(const std::string& eventName, const std::string& callingFrom,
                                   const std::string& anyValue) {
    platform::EngineAnalytics::CustomEvent(eventName, {{callingFrom, anyValue}});
}

void AssignAdIds_CB::SendRetentionAnalytics() {
    auto now = std::chrono::system_clock::now();
    if (!Prefs::hasKey(keys::StartDate)) Prefs::setString(keys::StartDate, start_date::Encode(now));
    auto old = start_date::Decode(Prefs::getString(keys::StartDate));
    if (!old) {
        // A mangled date would otherwise fail every start for ever: start counting again from
        // today and skip only this start's figure.
        eng::Log::line("StartDate \"" + Prefs::getString(keys::StartDate) +
                       "\" cannot be read; it is reset to now and this start's retention is not sent");
        Prefs::setString(keys::StartDate, start_date::Encode(now));
        return;
    }
    char days[32];
    std::snprintf(days, sizeof days, "%.6f", start_date::DaysBetween(*old, now));
    SendAnalytics("Self Retention", "AssignAdIds", days);
}

eng::Routine AssignAdIds_CB::CallForUpdateAdIds() {
    co_await eng::WaitRealSeconds{3.0f};
    UpdateAdIds();
}

void AssignAdIds_CB::UpdateAdIds() {
    int remote = platform::RemoteSettings::GetInt(keys::updateCounter, 0);
    if (remote > Prefs::getInt(keys::updateCounter, 0)) {
        Prefs::setInt(keys::updateCounter, remote);
        // Takes effect at the next start.
        Prefs::setString(keys::LovinID, platform::RemoteSettings::GetString(keys::LovinID, LovinID));
    }
}

FS_OPS_LIST(AssignAdIds_CB, FS_ASSIGNADIDS_CB_OPS)
