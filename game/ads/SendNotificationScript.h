#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct TimeToFire {
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    long long TotalSeconds() const;
};

struct NotificationData {
    std::string Title;
    std::string Discription;
    TimeToFire NotificationTime;
};

// SendNotificationScript's operations by name: declared in the class, registered in its .cpp.
#define FS_SENDNOTIFICATIONSCRIPT_OPS(OP, INT, TEXT) \
    OP(ScheduleReminders)

// Schedules the reminders the first time the player leaves the game (focus lost, minimised,
// sent to the background, or the window closed outright): once per installation.
class SendNotificationScript : public eng::Behaviour {
    FS_BEHAVIOUR(SendNotificationScript)
public:
    std::vector<NotificationData> Data;

    // The reminders of assets/data/reminders.json.
    static std::vector<NotificationData> FromDataFile();
    FS_DECLARE_OPS(FS_SENDNOTIFICATIONSCRIPT_OPS)

protected:
    void start() override;
    void onAppEvent(eng::AppEvent e) override;
};
