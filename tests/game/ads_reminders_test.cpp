/*
 * Checks when reminder notifications are handed to the platform, by swapping in a scheduler that
 * records them. Tests start the kit, post app events such as FocusLost or Quitting, run a frame
 * and compare the recorder with the list read from the data file; the NotificationSent preference
 * marks that leaving has been handled. The last test instead drives the desktop scheduler itself,
 * whose entries wait in a file until they are due.
 */
#include "engine/core/AppState.h"
#include "engine/core/Prefs.h"
#include "game/ads/SendNotificationScript.h"
#include "platform/Notifications.h"
#include "tests/game/ads_kit_fixture.h"

class Reminders : public AdsKitTest {
protected:
    void SetUp() override {
        AdsKitTest::SetUp();
        // The scheduler takes ownership, so the raw pointer is kept first. It is valid only until
        // another scheduler is set, which is why SetUp assigns it afresh.
        auto r = std::make_unique<platform::RecordingNotifications>();
        recorder = r.get();
        platform::NotificationScheduler::set(std::move(r));
    }
    void TearDown() override {
        AdsKitTest::TearDown();
        platform::NotificationScheduler::set(nullptr);
    }
    void app(eng::AppEvent e) {
        eng::Engine::get().app.post(e);
        frames(1);
    }
    platform::RecordingNotifications* recorder = nullptr;
};

TEST_F(Reminders, ScheduledOnceOnTheFirstLeaving) {
    startKit();
    EXPECT_EQ(recorder->initialized, 1);
    EXPECT_FALSE(recorder->cancelledPending);
    app(eng::AppEvent::FocusGained);
    EXPECT_TRUE(recorder->scheduled.empty());
    app(eng::AppEvent::FocusLost);
    auto expected = SendNotificationScript::FromDataFile();
    ASSERT_EQ(recorder->scheduled.size(), expected.size());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(recorder->scheduled[0].title, expected[0].Title);
    EXPECT_EQ(recorder->scheduled[0].text, expected[0].Discription);
    EXPECT_EQ(recorder->scheduled[0].delaySeconds, expected[0].NotificationTime.TotalSeconds());
    EXPECT_EQ(recorder->scheduled[0].smallIcon, "icon_0");
    EXPECT_EQ(recorder->scheduled[0].largeIcon, "icon_1");
    EXPECT_EQ(recorder->scheduled[0].data, "Opened from Minimized Notification");
    EXPECT_EQ(eng::Prefs::getInt("NotificationSent"), 1);
    // Another round of focus changes and a quit must add nothing: the count stays at
    // expected.size().
    app(eng::AppEvent::FocusGained);
    app(eng::AppEvent::FocusLost);
    app(eng::AppEvent::Quitting);
    EXPECT_EQ(recorder->scheduled.size(), expected.size());
}

TEST_F(Reminders, WaysOfLeavingAndEmptyData) {
    struct Case {
        eng::AppEvent leave;
        bool empty;
    } cases[] = {{eng::AppEvent::Quitting, false},
                 {eng::AppEvent::Minimised, false},
                 {eng::AppEvent::Background, false},
                 {eng::AppEvent::FocusLost, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(eng::appEventName(c.leave));
        TearDown();
        SetUp();
        startKit();
        // Emptied after the start but before leaving: nothing is scheduled, yet NotificationSent
        // still becomes 1.
        if (c.empty) eng::Object::findObjectOfType<SendNotificationScript>()->Data.clear();
        app(c.leave);
        EXPECT_EQ(eng::Prefs::getInt("NotificationSent"), 1);
        EXPECT_EQ(recorder->scheduled.empty(), c.empty);
    }
}

TEST_F(Reminders, LowEndDeviceSchedulesWithoutInitialising) {
    // The memory size has to be in place before startKit, since initialisation is decided there.
    platform::DeviceInfo::SetMemoryForTests(1024);
    startKit();
    EXPECT_EQ(recorder->initialized, 0);
    app(eng::AppEvent::FocusLost);
    EXPECT_FALSE(recorder->scheduled.empty());
}

TEST_F(Reminders, WithoutADesktopTimerTheyWaitForTheNextStartAsToasts) {
    platform::DesktopNotifications desktop(false);
    desktop.schedule({"Soon", "past due", 0, "", "", ""});
    desktop.schedule({"Later", "not yet", 3600, "", "", ""});
    ASSERT_TRUE(std::filesystem::exists(platform::DesktopNotifications::file()));
    desktop.initialize(false);
    EXPECT_TRUE(toasts->saw("Soon: past due"));
    EXPECT_FALSE(toasts->saw("Later: not yet"));
    // Asking for the largest time takes everything still stored. One entry left shows that
    // initialize removed the one it displayed, and the empty second call shows that takeDue
    // removes what it returns.
    auto due = platform::DesktopNotifications::takeDue(std::numeric_limits<long long>::max());
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].title, "Later");
    EXPECT_TRUE(platform::DesktopNotifications::takeDue(std::numeric_limits<long long>::max()).empty());
}
