/*
 * Drives rewarded videos from the button press to the coins, against the fake network and the two
 * scripted ad services. A press starts with CallRewardedVideo, goes through the network check to
 * the choice of a service, plays in HouseAdPlayer and ends in Prefs and the VideoOutcome counters.
 * The dispatch tests call VideoWatches directly and so skip the network and the video. The
 * services answer on their own threads, so a test calls settle() before it checks what one of them
 * reported. The last tests cover the waits between failed loads and the start-up of both services.
 */
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/ads/CheckInternetConnectivity_CB.h"
#include "game/ads/IntiizeLovin_CB.h"
#include "game/ads/IntitializeAdmobAds_CB.h"
#include "game/ads/RetryWait.h"
#include "game/capture/TestAdCalls.h"
#include "game/ads/WatchRewardedVideoAd_CB.h"
#include "game/state/GameManager.h"
#include "tests/game/ads_kit_fixture.h"

// The fixture hooks these two methods up by the strings "Success" and "Failed", so the names here
// have to match those strings.
FS_OPS(VideoOutcome, FS_OP(VideoOutcome, Success) FS_OP(VideoOutcome, Failed))

using eng::Log;
using eng::Prefs;

namespace {
// These log lines tell which service showed its video. The case table holds these same pointers,
// which the checks below rely on.
constexpr const char* kMediationShown = "Rewarded ad displayed";
constexpr const char* kSecondaryShown = "HandleRewardBasedVideoOpened event received";
}  // namespace

using RewardedChoice = AdsKitTest;

// 120 ms is the first slow ping: 119 still goes to the mediation service, 120 to the secondary
// one. A fast connection falls back to the secondary service when the mediation has no video, but
// a slow one does not fall back to the mediation: with only that ready, the player gets a toast.
// Family mode needs showAds in the remote settings before the mediation service may show.
TEST_F(RewardedChoice, ServiceFollowsNetworkPingFamilyModeAndReadiness) {
    struct Case {
        const char* name;
        bool online;
        int pingMs;  // -1: never answers
        bool family;
        const char* remote;  // remote settings served
        bool mediationFills, secondaryFills;
        const char* shown;  // log line of the service that showed, or nullptr
        const char* toast;
    } cases[] = {
        {"no network", false, 20, false, R"({"showAds": true})", true, true, nullptr, "No, Network Available"},
        {"ping 100 ms", true, 100, false, R"({"showAds": true})", true, true, kMediationShown, nullptr},
        {"ping 119 ms", true, 119, false, R"({"showAds": true})", true, true, kMediationShown, nullptr},
        {"ping 120 ms: slow", true, 120, false, R"({"showAds": true})", true, true, kSecondaryShown, nullptr},
        {"ping 150 ms", true, 150, false, R"({"showAds": true})", true, true, kSecondaryShown, nullptr},
        {"ping times out", true, -1, false, R"({"showAds": true})", true, true, kSecondaryShown, nullptr},
        {"family, showAds missing", true, 100, true, R"({})", true, true, kSecondaryShown, nullptr},
        {"family, showAds true", true, 100, true, R"({"showAds": true})", true, true, kMediationShown, nullptr},
        {"only the secondary ready", true, 100, false, R"({"showAds": true})", false, true, kSecondaryShown, nullptr},
        {"only the mediation ready, slow", true, 150, false, R"({"showAds": true})", true, false, nullptr,
         "Sorry,No Video Available"},
        {"none ready", true, 100, false, R"({"showAds": true})", false, false, nullptr, "Sorry,No Video Available"},
    };
    // The test framework sets the fixture up once per test, so each row tears it down and builds
    // it again by hand. The first TearDown ends the framework's own set-up, and the framework's
    // final one ends the last row's. After SetUp the fixture's pointers refer to new fakes, so
    // scripts have to be set after it.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Settings::SetForTests(c.family ? R"({"IsForFamily": true})" : R"({"IsForFamily": false})");
        platform::RemoteSettings::SetForTests(c.remote);
        // Loads in start-up order: interstitial, then rewarded video.
        mediation->scriptFills({true, c.mediationFills});
        // The third answer repeats the second, so one more load by the secondary service in the
        // same row ends the same way.
        secondary->scriptFills({true, c.secondaryFills, c.secondaryFills});
        startKit();
        // Set only after startKit, so the services start and load under the fake's initial network
        // state. The row's network then affects the press alone: in the "no network" row the
        // videos are scripted to fill and the press still fails.
        network->online = c.online;
        network->pingMs = c.pingMs;
        // Drops the start-up lines, so that the checks below see only what this press logged.
        Log::clear();
        caller->CallRewardedVideo();
        settle();
        // 70 frames of 1/60 s are about 1.17 s, just past the time-out. The extra settle() then
        // lets the chosen service answer.
        if (c.pingMs < 0) {
            frames(70);  // the check gives up after timeOut (1 s) of real time
            settle();
        }
        // This compares pointers, not text. It works because the rows name the constants
        // themselves; a row with the same words spelled out as a literal could fail to match.
        EXPECT_EQ(Log::contains(kMediationShown), c.shown == kMediationShown);
        EXPECT_EQ(Log::contains(kSecondaryShown), c.shown == kSecondaryShown);
        EXPECT_EQ(platform::HouseAdPlayer::showing(), c.shown != nullptr);
        if (c.toast) {
            EXPECT_TRUE(toasts->saw(c.toast));
            // A failed background load of the secondary service tells the last caller as well.
            EXPECT_GE(outcome->failed, 1);
        } else {
            EXPECT_TRUE(toasts->shown.empty());
        }
        platform::HouseAdPlayer::close();
        settle();
    }
}

// With the time scale at 0, game time stands still, so a time-out counted in scaled time would
// leave the check busy for good.
TEST_F(RewardedChoice, TimeOutRunsOnRealTimeWhileTheGameIsPaused) {
    startKit();
    network->pingMs = -1;
    eng::Engine::get().clock.timeScale = 0;
    caller->CallRewardedVideo();
    auto* check = CheckInternetConnectivity_CB::_instance;
    // No frame has run since the press: the check is busy as soon as CallRewardedVideo returns.
    ASSERT_TRUE(check->busy);
    // 58 frames are about 0.97 s, just short of the 1 s time-out; the 6 after them make about 1.07
    // s, just past it.
    frames(58);
    EXPECT_TRUE(check->busy);
    frames(6);
    settle();
    EXPECT_FALSE(check->busy);
    EXPECT_TRUE(Log::contains(kSecondaryShown));
    platform::HouseAdPlayer::close();
    settle();
}

TEST_F(RewardedChoice, ASecondButtonPressedWhileARequestIsInFlightChangesNothing) {
    // The second button pays double coins: had it taken the request over, the coins and the
    // success would tell. It presses last, so that no later press of the first hides a takeover.
    struct Case {
        const char* when;
        int pingMs;  // -1: the check never answers and gives up after its second
        bool duringTheVideo;
    } cases[] = {
        {"during the network check", -1, false},
        {"while the video plays", 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        TearDown();
        SetUp();
        // Makes the two rewards differ: the first button pays 100, while double coins on a score
        // of 40 would pay 80.
        GameManager::Instance().Scoring = 40;
        startKit("Boot", RewardVideoAdCaller_CB::HundredCoins);
        network->pingMs = c.pingMs;
        caller->CallRewardedVideo();
        if (c.duringTheVideo) {
            settle();
            ASSERT_TRUE(platform::HouseAdPlayer::showing());
        }
        eng::Object* other = eng::Object::create("OtherButton");
        auto* second = other->add<RewardVideoAdCaller_CB>();
        second->RewardInteger = RewardVideoAdCaller_CB::DoubleCoins;
        auto* secondOutcome = other->add<VideoOutcome>();
        second->OnWatchVideoSuccess.add(secondOutcome, "Success");
        second->OnWatchVideoFailed.add(secondOutcome, "Failed");
        second->CallRewardedVideo();
        // The second press neither replaced the object that gets the callbacks nor sent a ping of
        // its own.
        EXPECT_EQ(WatchRewardedVideoAd_CB::callBackObject.get(), &caller->obj());
        EXPECT_EQ(network->pings, 1);
        // In the first case these 70 frames carry the check past its time-out, so that the
        // secondary service shows its video. The 305 frames after them let the video earn its
        // reward in both cases.
        frames(70);
        settle();
        frames(5 * 60 + 5);
        settle();
        platform::HouseAdPlayer::close();
        settle();
        EXPECT_EQ(Prefs::getInt("TotalCoins"), 100);
        EXPECT_EQ(outcome->success, 1);
        EXPECT_EQ(secondOutcome->success + secondOutcome->failed, 0);
        // Once the video has closed the request is over: the next press is taken.
        EXPECT_FALSE(WatchRewardedVideoAd_CB::CurrentRequest().inFlight);
    }
}

TEST_F(RewardedChoice, LateCallbacksDoNotReachAnObjectOfALeftScene) {
    startKit("Boot", RewardVideoAdCaller_CB::HundredCoins);
    network->pingMs = 150;  // the secondary service, whose close comes back as a failure
    caller->CallRewardedVideo();
    settle();
    ASSERT_TRUE(platform::HouseAdPlayer::showing());
    // The button goes while its video is still playing, so the reward and the close both arrive
    // with nobody left to take them.
    caller->obj().destroy();
    frames(1);
    // callBackObject does not keep the button alive: it gives null once the object is gone, and
    // the late callbacks then pay no coins.
    EXPECT_EQ(WatchRewardedVideoAd_CB::callBackObject.get(), nullptr);
    frames(5 * 60 + 5);
    settle();
    platform::HouseAdPlayer::close();
    settle();
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 0);
}

using RewardedOutcome = AdsKitTest;

// The pings lie on either side of the 120 ms limit, so that each pass takes a different service.
TEST_F(RewardedOutcome, AVideoIsRewardedOnceEvenWhenItsServiceReportsTheRewardTwice) {
    for (int ping : {100, 150}) {  // the mediation service, then the secondary one
        SCOPED_TRACE(ping);
        TearDown();
        SetUp();
        startKit("Boot", RewardVideoAdCaller_CB::HundredCoins);
        network->pingMs = ping;
        caller->CallRewardedVideo();
        settle();
        frames(int(platform::HouseAdPlayer::kVideoSeconds * 60) + 2);
        settle();
        // The coins are paid while the video is still open, before close(). The repeated report
        // below therefore arrives after the payment but within the same request.
        ASSERT_EQ(Prefs::getInt("TotalCoins"), 100);
        // The service says "reward earned" once more for the same video.
        if (ping == 100)
            IntiizeLovin_CB::instance->OnRewardedAdReceivedRewardEvent();
        else
            IntitializeAdmobAds_CB::_instance->HandleRewardBasedVideoRewarded(1, "reward");
        platform::HouseAdPlayer::close();
        settle();
        EXPECT_EQ(Prefs::getInt("TotalCoins"), 100);
        EXPECT_EQ(outcome->success, 1);
        // The secondary service reports its close as a failure: not one for a watched video.
        EXPECT_EQ(outcome->failed, 0);
        if (ping == 150) {
            EXPECT_TRUE(Log::contains("HandleRewardBasedVideoClosed event received"));
            // A fresh video was loaded for the next press.
            EXPECT_TRUE(IntitializeAdmobAds_CB::_instance->HasRewardedAvaiable());
        }
        // The next press is a new request, rewarded on its own.
        watch();
        // 100 from the first video and 100 from this one. A once-only mark that outlived its
        // request would leave the total at 100.
        EXPECT_EQ(Prefs::getInt("TotalCoins"), 200);
    }
}

TEST_F(RewardedOutcome, ClosingEarlyEarnsNothingAndTellsTheButton) {
    for (int ping : {100, 150}) {
        SCOPED_TRACE(ping);
        TearDown();
        SetUp();
        startKit("Boot", RewardVideoAdCaller_CB::HundredCoins);
        network->pingMs = ping;
        caller->CallRewardedVideo();
        settle();
        // Two seconds in, the video is still running and has earned nothing. The key pushed next
        // takes effect in the frame that follows.
        frames(2 * 60);
        eng::Engine::get().input.pushKey(eng::Key::Back);  // the back key closes a video early
        frames(1);
        settle();
        EXPECT_FALSE(platform::HouseAdPlayer::showing());
        EXPECT_EQ(Prefs::getInt("TotalCoins"), 0);
        EXPECT_EQ(outcome->success, 0);
        // The secondary service reports the close as a failure; the mediation one says nothing.
        EXPECT_EQ(outcome->failed, ping == 150 ? 1 : 0);
        // The request is over: the button works again.
        EXPECT_FALSE(WatchRewardedVideoAd_CB::CurrentRequest().inFlight);
    }
}

TEST_F(RewardedOutcome, VideoPausesTheGameAndRestoresItsTimeScale) {
    startKit();
    // A scale other than 1 shows that the old value is put back, and not simply 1.
    eng::Engine::get().clock.timeScale = 0.5f;
    caller->CallRewardedVideo();
    settle();
    ASSERT_TRUE(platform::HouseAdPlayer::showing());
    EXPECT_EQ(eng::Engine::get().clock.timeScale, 0.0f);
    eng::Engine::get().input.pushKey(eng::Key::Space);  // never reaches the game
    frames(1);
    EXPECT_FALSE(eng::Engine::get().input.keyDown(eng::Key::Space));
    // The time scale is checked with no frame in between, so close() has to restore it before it
    // returns.
    platform::HouseAdPlayer::close();
    EXPECT_EQ(eng::Engine::get().clock.timeScale, 0.5f);
}

class RewardDispatch : public AdsKitTest {};

// Reward 2 pays a flat 100 and reward 3 doubles Scoring: 2 x 40 = 80. Reward 3 also adds its 80 to
// EarnedCoins in "Boot", but not in "Multi-Boot", so the scene's name matters as well as the
// reward.
TEST_F(RewardDispatch, EachRewardIntegerInFreeAndMultiScenes) {
    struct Case {
        int reward;
        const char* scene;
        int coins, earned;
        const char* analytics;  // field of "Rewarded Video", or nullptr
        const char* logged;
    } cases[] = {
        {0, "Boot", 0, 0, nullptr, "Rewarded object is null"},
        {1, "Boot", 0, 0, nullptr, nullptr},
        {2, "Boot", 100, 0, "Coins", nullptr},
        {3, "Boot", 80, 80, "2xCoins", nullptr},
        {3, "Multi-Boot", 80, 0, "2xCoins", nullptr},
        {4, "Boot", 0, 0, nullptr, "no dress-up scene for the extra time"},
        {7, "Multi-Boot", 0, 0, nullptr, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.reward) + " in " + c.scene);
        TearDown();
        SetUp();
        GameManager::Instance().Scoring = 40;
        startKit(c.scene, c.reward);
        eng::Object* popup = eng::Object::create("Confirm");
        auto* button = caller->obj().add<eng::Button>();
        auto* image = caller->obj().add<eng::Image>();
        caller->showPopup = true;
        caller->confirmationPopup = popup;
        caller->VideoWatches();
        // Holds for every row, even reward 0, which pays nothing and only logs: the success event
        // fires once and the confirmation popup closes.
        EXPECT_EQ(outcome->success, 1);
        EXPECT_EQ(Prefs::getInt("TotalCoins"), c.coins);
        EXPECT_EQ(Prefs::getInt("EarnedCoins"), c.earned);
        EXPECT_FALSE(popup->activeSelf());
        // Each "Rewarded Video" event overwrites this, so the last one decides. It has to carry
        // "DressUp" under the field that the row names.
        bool sent = false;
        for (auto& e : analytics->events)
            if (e.name == "Rewarded Video") sent = e.fields.value(c.analytics ? c.analytics : "", "") == "DressUp";
        EXPECT_EQ(sent, c.analytics != nullptr);
        if (c.logged) {
            EXPECT_TRUE(Log::contains(c.logged));
        }
        // The double-coins button is used up: it no longer takes a tap and shows grey.
        EXPECT_EQ(button->interactable, c.reward != 3);
        EXPECT_EQ(image->color.r == 150 && image->color.g == 150 && image->color.b == 150, c.reward == 3);
    }
}

TEST_F(RewardDispatch, TestPanelAddsToScoreAndTheNeedCoinsPanelCloses) {
    startKit("Boot", RewardVideoAdCaller_CB::TestReward);
    // Nothing here hands this object to the caller, so the reward has to find its own way to the
    // TestAdCalls behaviour and its text.
    eng::Object* panel = eng::Object::create("TestAdCalls");
    auto* t = panel->add<TestAdCalls>();
    t->RewardedText = panel->add<eng::Text>();
    caller->VideoWatches();
    EXPECT_EQ(Prefs::getInt("Score"), 300);
    EXPECT_EQ(t->RewardedText->text, "300");

    eng::Object* need = eng::Object::create("NeedcoinsPanel");
    caller->RewardInteger = RewardVideoAdCaller_CB::HundredCoins;
    caller->NeedcoinsPanel = need;
    caller->VideoWatches();
    EXPECT_FALSE(need->activeSelf());
}

using Retries = AdsKitTest;

// The wait is 2 to the power of the failure count: 2 s after one failure, 1024 s after ten. A
// double holds 2^1023 but not 2^1024, so the wait has to stop growing somewhere. That is why the
// larger counts are only required to be finite and no shorter than the one before.
TEST_F(Retries, BackOffDoublesWithoutBoundAndNeverOverflows) {
    for (int n = 1; n <= 10; ++n) EXPECT_DOUBLE_EQ(ads::RetryWaitSeconds(n), double(1 << n));
    for (int n : {64, 1000, 1023, 1024, 5000, INT_MAX}) {
        double w = ads::RetryWaitSeconds(n);
        EXPECT_TRUE(std::isfinite(w)) << n;
        EXPECT_GE(w, ads::RetryWaitSeconds(n - 1)) << n;
    }
    // One more than INT_MAX would overflow a signed int, so the count stays where it is.
    EXPECT_EQ(ads::NextFailureCount(INT_MAX), INT_MAX);
}

TEST_F(Retries, FailedMediationLoadsWaitTwoFourEightAndResetOnSuccess) {
    // Interstitial fills; the rewarded video fails three times, then fills.
    mediation->scriptFills({true, false, false, false, true});
    startKit();
    auto* lovin = IntiizeLovin_CB::instance;
    // The first of the three failures happens inside startKit, so the 2 s wait is already running
    // here.
    ASSERT_EQ(lovin->rewardedRetryAttempt, 1);
    // Counted from here, so the loads made at start-up do not matter; the loop moves the mark on
    // after each retry.
    int loadsBefore = mediation->loads();
    for (int expected : {2, 4, 8}) {
        SCOPED_TRACE(expected);
        // For a wait of 4 s this runs 3 s. Each settle() adds only four frames of 1/60 s, about
        // 0.07 s, so the retry is not due until the single one-second frame below.
        frames(expected - 1, 1.0f);  // one-second frames: the retry is not due yet
        settle();
        EXPECT_EQ(mediation->loads(), loadsBefore);
        frames(1, 1.0f);
        settle();
        EXPECT_EQ(mediation->loads(), loadsBefore + 1);
        loadsBefore = mediation->loads();
    }
    // The load after the 8 s wait is the one scripted to fill, and it sets the count back to 0, so
    // a later failure would start again from 2 s.
    EXPECT_EQ(lovin->rewardedRetryAttempt, 0);
    EXPECT_TRUE(lovin->HasRewardedAd());
    EXPECT_TRUE(Log::contains("Rewarded ad failed to load with error code: No fill"));
}

TEST_F(Retries, StartUpInitialisesBothServicesWithConsentAndFamilyRequests) {
    // With the static id emptied, the key that reaches the mediation service has to come from the
    // stored preference.
    AssignAdIds_CB::_lovinid.clear();
    Prefs::setString("LovinID", "stored-key");
    startKit();
    EXPECT_TRUE(Log::contains("MAX SDK Initialized"));
    EXPECT_TRUE(IntitializeAdmobAds_CB::_instance->IsInitialized);
    EXPECT_EQ(mediation->sdkKey(), "stored-key");
    // The mediation service is started without consent, while the secondary one is marked under
    // age and carries "1" in its last request.
    EXPECT_FALSE(mediation->consent());
    EXPECT_TRUE(secondary->underAge());
    EXPECT_EQ(secondary->lastNpa(), "1");
    EXPECT_TRUE(IntiizeLovin_CB::instance->HasInterstitalAd());
    EXPECT_TRUE(IntitializeAdmobAds_CB::_instance->HasAdmobInterstialAvaible());
}

TEST_F(Retries, LowEndDeviceNeverStartsTheMediationService) {
    // Replaces the 4096 from SetUp and has to come before startKit, which is where the services
    // start. The secondary service still starts, and the mediation behaviour still exists and
    // answers that it has no video.
    platform::DeviceInfo::SetMemoryForTests(1024);
    startKit();
    EXPECT_FALSE(Log::contains("MAX SDK Initialized"));
    EXPECT_TRUE(IntitializeAdmobAds_CB::_instance->IsInitialized);
    EXPECT_FALSE(IntiizeLovin_CB::instance->HasRewardedAd());
}
