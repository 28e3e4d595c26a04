#include <chrono>

#include "content/AdServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/ads/StartDate.h"
#include "tests/game/ads_fixture.h"

using eng::Log;
using eng::Prefs;
using namespace std::chrono_literals;

using SettingsFiles = AdsTest;

TEST_F(SettingsFiles, ShippedValuesKeepEverythingOnThisMachine) {
    EXPECT_EQ(Settings::Get("PingAddress"), "127.0.0.1:53");
    EXPECT_EQ(Settings::Get("AnalyticsEndpoint"), "");
    EXPECT_EQ(Settings::Get("SelfCrossPromoUrl"), "");
    // The fallback 9 differs from the expected 1.0, which proves the value was read from the
    // shipped file. The false passed for showAds does the same.
    EXPECT_DOUBLE_EQ(Settings::Number("timeOut", 9), 1.0);
    EXPECT_TRUE(platform::RemoteSettings::GetBool("showAds", false));
    auto s = AdSettings::FromSettings();
    EXPECT_EQ(s.AppIdentifier, "com.fashionstage.game");
    EXPECT_NE(s.rates_us.find("store-app.html?id=com.fashionstage.game"), std::string::npos) << s.rates_us;
    EXPECT_FALSE(s.textToShare.empty());
}

TEST_F(SettingsFiles, DataFolderFileOverridesOnlyTheKeysItNames) {
    write("settings.json", R"({"timeOut": 2.5, "textToShare": "Look!"})");
    Settings::ReloadForTests();
    EXPECT_DOUBLE_EQ(Settings::Number("timeOut", 1), 2.5);
    EXPECT_EQ(Settings::Get("textToShare"), "Look!");
    // A key the file does not name keeps its shipped value.
    EXPECT_EQ(Settings::Get("PingAddress"), "127.0.0.1:53");
}

TEST_F(SettingsFiles, BadValuesAreLoggedByNameAndReplaced) {
    // A number outside the range moves to the nearer end: 1.5 becomes 1 and -0.2 becomes 0. Text
    // in place of a number gives the default of 1, and 0.25 passes unchanged.
    struct Case {
        const char* json;
        double expected;
        const char* logged;
    } cases[] = {
        {R"({"MediationFillRate": 1.5})", 1.0, "setting MediationFillRate = 1.5 is outside 0..1; using 1"},
        {R"({"MediationFillRate": -0.2})", 0.0, "is outside 0..1; using 0"},
        {R"({"MediationFillRate": "full"})", 1.0, "setting MediationFillRate should be a number; using 1"},
        {R"({"MediationFillRate": 0.25})", 0.25, nullptr},
    };
    for (auto& c : cases) {
        write("settings.json", c.json);
        Settings::ReloadForTests();
        // Cleared after the reload, so the messages checked come from building AdSettings and not
        // from loading the file.
        Log::clear();
        EXPECT_DOUBLE_EQ(AdSettings::FromSettings().MediationFillRate, c.expected) << c.json;
        if (c.logged) {
            EXPECT_TRUE(Log::contains(c.logged)) << c.json;
        }
    }
    write("settings.json", R"({"SecondaryLatency": -3})");
    Settings::ReloadForTests();
    EXPECT_DOUBLE_EQ(AdSettings::FromSettings().SecondaryLatency, 0.0);
    EXPECT_TRUE(Log::contains("setting SecondaryLatency = -3 is outside"));
}

TEST_F(SettingsFiles, MalformedOverrideIsNamedAndTheShippedValuesStay) {
    // The text breaks off after a readable timeOut of 3. Nothing of it may be used, so the shipped
    // 1.0 remains.
    write("settings.json", "{ \"timeOut\": 3, ");
    Settings::ReloadForTests();
    EXPECT_DOUBLE_EQ(Settings::Number("timeOut", 9), 1.0);
    EXPECT_TRUE(Log::contains("settings file " + (dir / "settings.json").string() + " is not valid JSON"));
    // An array is valid JSON but holds no named keys, so it is refused with a message of its own.
    write("settings.json", "[1, 2]");
    Settings::ReloadForTests();
    EXPECT_EQ(Settings::Get("PingAddress"), "127.0.0.1:53");
    EXPECT_TRUE(Log::contains("is not a JSON object"));
}

// A hostile settings file in the data folder: nested without end, or larger than any settings
// file is, it is refused with a line in the log and the shipped values stay.
TEST_F(SettingsFiles, AFileNestedTooDeepOrTooLargeIsRefused) {
    std::string nested;
    for (int i = 0; i < 100000; ++i) nested += "{\"a\":";
    nested += "1" + std::string(100000, '}');
    struct Case {
        const char* file;
        std::string text;
        const char* logged;
    } cases[] = {
        {"settings.json", nested, "is nested deeper than 64 levels; ignoring it"},
        {"settings.json", "{\"timeOut\": 3, \"pad\": \"" + std::string(1024 * 1024, 'x') + "\"}", "is larger than 1048576 bytes"},
        {"remote-settings.json", nested, "is nested deeper than 64 levels; ignoring it"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.logged);
        write(c.file, c.text);
        Settings::ReloadForTests();
        platform::RemoteSettings::ReloadForTests();
        Log::clear();
        EXPECT_DOUBLE_EQ(Settings::Number("timeOut", 9), 1.0);
        EXPECT_TRUE(platform::RemoteSettings::GetBool("showAds", false));
        EXPECT_TRUE(Log::contains(c.logged));
        std::filesystem::remove(dir / c.file);
    }
    // Sixty-four levels are still read.
    std::string deep = R"({"timeOut": 4, "deep": )" + std::string(62, '[') + std::string(62, ']') + "}";
    write("settings.json", deep);
    Settings::ReloadForTests();
    EXPECT_DOUBLE_EQ(Settings::Number("timeOut", 9), 4.0);
}

TEST_F(SettingsFiles, RemoteOverrideReplacesTheServedValuesAsAWhole) {
    write("remote-settings.json", R"({"updateCounter": 4})");
    platform::RemoteSettings::ReloadForTests();
    EXPECT_FALSE(platform::RemoteSettings::Has("showAds"));
    EXPECT_FALSE(platform::RemoteSettings::GetBool("showAds", false));
    EXPECT_EQ(platform::RemoteSettings::GetInt("updateCounter", 0), 4);
    EXPECT_EQ(platform::RemoteSettings::GetString("LovinID", "default"), "default");
    // A served value of the wrong type is named once and the default used.
    write("remote-settings.json", R"({"updateCounter": "four", "showAds": 1, "LovinID": 7, "big": 1e12})");
    platform::RemoteSettings::ReloadForTests();
    Log::clear();
    EXPECT_EQ(platform::RemoteSettings::GetInt("updateCounter", 3), 3);
    EXPECT_EQ(platform::RemoteSettings::GetInt("updateCounter", 3), 3);
    EXPECT_FALSE(platform::RemoteSettings::GetBool("showAds", false));
    EXPECT_EQ(platform::RemoteSettings::GetString("LovinID", "default"), "default");
    EXPECT_EQ(platform::RemoteSettings::GetInt("big", 0), 0);
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{
                                 "remote setting updateCounter should be a number; using the default",
                                 "remote setting showAds should be true or false; using the default",
                                 "remote setting LovinID should be a text; using the default",
                                 "remote setting big should be a whole number within int; using the default"}));
    write("remote-settings.json", "not json");
    platform::RemoteSettings::ReloadForTests();
    EXPECT_TRUE(platform::RemoteSettings::GetBool("showAds", false));
    EXPECT_TRUE(Log::contains("remote-settings.json is not valid JSON"));
}

// The expected text follows from reading the marked value as a signed 64-bit number:
// 621355968000000000 - 9223372036854775808 = -8602016068854775808.
TEST(StartDateForm, IsTheLocalMarkedTickCountAndReadsBack) {
    // 1970-01-01 UTC is 621355968000000000 ticks; with the top bit set the number is negative.
    EXPECT_EQ(start_date::Encode(std::chrono::system_clock::time_point{}), "-8602016068854775808");
    auto now = std::chrono::system_clock::now();
    auto text = start_date::Encode(now);
    ASSERT_EQ(text.front(), '-');
    auto back = start_date::Decode(text);
    ASSERT_TRUE(back);
    // A tick is 100 ns, so the round trip may lose a fraction of one; a microsecond leaves room
    // for ten.
    EXPECT_LT(std::chrono::abs(*back - now), 1us);
    // A number without the local mark (a UTC date) reads as well: only the kind bits differ.
    EXPECT_TRUE(start_date::Decode("621355968000000000"));
    // The last two entries are out of range in different ways: the first does not fit 64 bits,
    // while the second, 2^62 - 1, fits but has more ticks than the latest date allows.
    for (const char* bad : {"", "yesterday", "12abc", "99999999999999999999999", "4611686018427387903"})
        EXPECT_FALSE(start_date::Decode(bad)) << bad;
}

class AdConfig : public AdsTest {
protected:
    // Opens a scene that holds only the ad services and runs its first frame. Memory size,
    // preferences and remote values must be set before this call to have an effect on start-up.
    void startKit() {
        static const eng::SceneDef boot{"Boot", 900, [](eng::Scene& s) { content::buildAdServices(s); }};
        eng::Engine::get().scenes.open(boot);
        frames(1);
    }
    std::vector<platform::AnalyticsEvent> retention() {
        std::vector<platform::AnalyticsEvent> out;
        for (auto& e : analytics->events)
            if (e.name == "Self Retention") out.push_back(e);
        return out;
    }
};

TEST_F(AdConfig, FirstStartStoresTheDateAndReportsAboutZeroDays) {
    platform::DeviceInfo::SetMemoryForTests(4096);
    startKit();
    ASSERT_NE(AssignAdIds_CB::instance, nullptr);
    EXPECT_FALSE(AssignAdIds_CB::instance->SetLowEndDevices);
    EXPECT_EQ(Prefs::getString("StartDate").front(), '-');
    auto r = retention();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].channel, "engine");
    // The field holds the number of days as text. The tolerance of 0.001 day is about 86 s, which
    // leaves room for a slow run.
    EXPECT_NEAR(std::stod(r[0].fields["AssignAdIds"].get<std::string>()), 0.0, 0.001);
}

TEST_F(AdConfig, ADayLaterReportsAboutOneDay) {
    platform::DeviceInfo::SetMemoryForTests(4096);
    Prefs::setString("StartDate", start_date::Encode(std::chrono::system_clock::now() - 24h));
    startKit();
    auto r = retention();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(std::stod(r[0].fields["AssignAdIds"].get<std::string>()), 1.0, 0.001);
}

TEST_F(AdConfig, UnreadableStartDateIsResetAndTheOtherStepsStillRun) {
    platform::DeviceInfo::SetMemoryForTests(4096);
    // A date that cannot be read gives no retention report on this start, but a readable one is
    // stored in its place for the next.
    Prefs::setString("StartDate", "last tuesday");
    platform::RemoteSettings::SetForTests(R"({"updateCounter": 3, "LovinID": "new-key"})");
    startKit();
    EXPECT_TRUE(Log::contains("StartDate \"last tuesday\" cannot be read"));
    EXPECT_TRUE(retention().empty());
    EXPECT_TRUE(start_date::Decode(Prefs::getString("StartDate")));
    EXPECT_FALSE(AssignAdIds_CB::instance->rates_us.empty());
    // The key update still runs, 3 s of real time later, even with the game clock stopped.
    eng::Engine::get().clock.timeScale = 0;
    // 185 frames are just over the 3 s delay.
    frames(3 * 60 + 5);
    EXPECT_EQ(Prefs::getInt("updateCounter"), 3);
    EXPECT_EQ(Prefs::getString("LovinID"), "new-key");
}

TEST_F(AdConfig, KeyUpdateOnlyForANewerCounterAndOnlyNextStart) {
    platform::DeviceInfo::SetMemoryForTests(4096);
    Prefs::setInt("updateCounter", 5);
    Prefs::setString("LovinID", "stored-key");
    platform::RemoteSettings::SetForTests(R"({"updateCounter": 5, "LovinID": "newer"})");
    startKit();
    EXPECT_EQ(AssignAdIds_CB::_lovinid, "stored-key");
    // The counters are equal, 5 and 5, so even after 200 frames, well past the 3 s delay, the
    // stored key is untouched.
    frames(200);
    EXPECT_EQ(Prefs::getString("LovinID"), "stored-key");
    platform::RemoteSettings::SetForTests(R"({"updateCounter": 6})");
    // Called directly to skip the delay. Counter 6 is newer than 5, so the preferences change, but
    // the key in use stays as it was read at the start.
    AssignAdIds_CB::instance->UpdateAdIds();
    EXPECT_EQ(Prefs::getInt("updateCounter"), 6);
    // No remote key: the shipped default is stored.
    EXPECT_EQ(Prefs::getString("LovinID"), AssignAdIds_CB::instance->LovinID);
    EXPECT_EQ(AssignAdIds_CB::_lovinid, "stored-key");
}

TEST_F(AdConfig, LowEndDeviceSkipsRetentionAndTheKeyUpdate) {
    // 2100 still counts as low-end while the 4096 of the other tests does not, so the limit lies
    // between them.
    platform::DeviceInfo::SetMemoryForTests(2100);
    platform::RemoteSettings::SetForTests(R"({"updateCounter": 3})");
    startKit();
    EXPECT_TRUE(AssignAdIds_CB::instance->SetLowEndDevices);
    frames(200);
    EXPECT_TRUE(retention().empty());
    EXPECT_FALSE(Prefs::hasKey("StartDate"));
    EXPECT_EQ(Prefs::getInt("updateCounter"), 0);
}

TEST_F(AdConfig, CurrentFallsBackToTheSettingsWithoutTheKit) {
    // The kit is not started here, so there is no instance and Current() has to build its values
    // from the settings.
    EXPECT_EQ(AssignAdIds_CB::instance, nullptr);
    write("settings.json", R"({"textToShare": "From the file"})");
    Settings::ReloadForTests();
    EXPECT_EQ(AssignAdIds_CB::Current().textToShare, "From the file");
}
