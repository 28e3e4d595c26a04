/*
 * Reads reminders from a data file and hands those held in Data to the notification scheduler when
 * the player leaves. FromDataFile only returns a list, empty when the file cannot be read, while
 * ScheduleReminders works from Data. A stored mark, tested in onAppEvent, keeps this to one time.
 */
#include "game/ads/SendNotificationScript.h"

#include "engine/core/OutsideJson.h"
#include "engine/core/AppState.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/ads/AdsGuard.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/state/Keys.h"
#include "platform/JsonFile.h"
#include "platform/Notifications.h"

long long TimeToFire::TotalSeconds() const {
    // The cast makes the whole sum 64-bit. 1 day, 2 hours, 3 minutes and 4 seconds give ((24 + 2)
    // * 60 + 3) * 60 + 4 = 93784.
    return ((static_cast<long long>(Days) * 24 + Hours) * 60 + Minutes) * 60 + Seconds;
}

std::vector<NotificationData> SendNotificationScript::FromDataFile() {
    std::vector<NotificationData> out;
    auto j = platform::readJsonObject(eng::Assets::dir() / "data" / "reminders.json", false);
    if (!j) return out;
    auto list = j->value("reminders", nlohmann::json::array());
    if (!list.is_array()) return out;
    for (auto& r : list) {
        if (!r.is_object()) continue;
        NotificationData d;
        d.Title = eng::jsonText(r, "title");
        d.Discription = eng::jsonText(r, "text");
        // Each limit is 366 days in that part's unit; the largest, 31,622,400 seconds, still fits
        // an int.
        auto part = [&](const char* key, long long most) { return int(eng::jsonWhole(r, key, 0, 0, most)); };
        d.NotificationTime = {part("days", 366), part("hours", 366 * 24), part("minutes", 366 * 24 * 60),
                              part("seconds", 366 * 24 * 3600)};
        if (d.Title.empty() || d.NotificationTime.TotalSeconds() <= 0) {
            eng::Log::line("reminders.json: a reminder without a title or a delay is left out");
            continue;
        }
        out.push_back(std::move(d));
    }
    return out;
}

void SendNotificationScript::start() {
    ads::Guarded("SendNotificationScript.start", [&] {
        if (!AssignAdIds_CB::Current().SetLowEndDevices) platform::NotificationScheduler::current().initialize(false);
    });
}

void SendNotificationScript::onAppEvent(eng::AppEvent e) {
    using eng::AppEvent;
    // Leaving: every way out counts, a closed window that never lost focus included.
    if (e != AppEvent::FocusLost && e != AppEvent::Minimised && e != AppEvent::Background && e != AppEvent::Quitting)
        return;
    if (eng::Prefs::getInt(keys::NotificationSent) != 0) return;
    // Marked before scheduling, because one exit can raise several of these events and the later
    // ones must find the mark set.
    eng::Prefs::setInt(keys::NotificationSent, 1);
    ScheduleReminders();
}

// Does not look at the NotificationSent mark itself, so calling it by name schedules again.
void SendNotificationScript::ScheduleReminders() {
    ads::Guarded("ScheduleReminders", [&] {
        for (auto& d : Data)
            platform::NotificationScheduler::current().schedule(
                {d.Title, d.Discription, d.NotificationTime.TotalSeconds(), "icon_0", "icon_1",
                 "Opened from Minimized Notification"});
    });
}

FS_OPS_LIST(SendNotificationScript, FS_SENDNOTIFICATIONSCRIPT_OPS)
