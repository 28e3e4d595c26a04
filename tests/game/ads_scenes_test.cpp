#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "game/ads/DressUpAdverts.h"
#include "game/ads/GAEvents.h"
#include "game/ads/IntitializeAdmobAds_CB.h"
#include "game/ads/NeedCoinsOffer.h"
#include "game/dressup/DressUp.h"
#include "game/state/GameManager.h"
#include "tests/game/ads_kit_fixture.h"

using eng::Prefs;

// The dress-up scenes with the kit the first scene brings, against the scripted services.
class AdScenes : public AdsKitTest {
protected:
    // The event number is set before the scene opens, so the scene is built with it. The 62
    // frames, just over a second, let its start-up run before the live DressUp is fetched.
    DressUp& openEvent(const std::string& scene, int eventNo = 4) {
        GameManager::Instance().EventNo = eventNo;
        open(scene);
        frames(62);
        settle();
        DressUp* d = DressUp::live();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // A missing object counts as hidden, and an object under an inactive parent does as well.
    static bool visible(const eng::Object* o) { return o && o->activeInHierarchy(); }
    void openTab(DressUp& d) {
        d.MainSelectionButton(1);
        settle();
    }
};

TEST_F(AdScenes, PacingCountsTheThirdTabOpeningAfterFortySeconds) {
    DressUp& d = openEvent("CollegeEvent");
    auto* ads = d.collaborator<DressUpAdverts>();
    ASSERT_NE(ads, nullptr);
    for (int i = 0; i < 5; ++i) openTab(d);  // the first 40 s do not count
    EXPECT_EQ(ads->StaticAdCounter, 0);
    frames(40 * 60);
    ASSERT_TRUE(ads->FortySecondBool);
    // Two openings after the wait only count; the third starts the countdown.
    openTab(d);
    openTab(d);
    EXPECT_FALSE(visible(ads->loadingAdText ? &ads->loadingAdText->obj() : nullptr));
    openTab(d);
    ASSERT_TRUE(visible(&ads->loadingAdText->obj()));
    EXPECT_TRUE(visible(ads->loadIngTextBg));
    EXPECT_EQ(ads->loadingAdText->text, "Loading Ad in 3");
    // The wait flag and the counter are reset as the countdown starts, not when the ad closes, so
    // the next round needs a new 40 s and three more openings.
    EXPECT_FALSE(ads->FortySecondBool);
    EXPECT_EQ(ads->StaticAdCounter, 0);
    // The number drops once a second: 61 frames give 2 and 181 give 0. The ad follows a second
    // after the 0, and by 243 frames it is showing.
    frames(61);
    EXPECT_EQ(ads->loadingAdText->text, "Loading Ad in 2");
    frames(120);
    EXPECT_EQ(ads->loadingAdText->text, "Loading Ad in 0");
    frames(62);
    settle();
    EXPECT_FALSE(visible(&ads->loadingAdText->obj()));
    EXPECT_TRUE(platform::HouseAdPlayer::showing());
    EXPECT_TRUE(eng::Log::contains("HandleAdOpened event received"));
    // The interstitial closes after its lock; a fresh one is requested.
    frames(int(platform::HouseAdPlayer::kInterstitialLock * 60) + 2);
    platform::HouseAdPlayer::close();
    settle();
    EXPECT_TRUE(eng::Log::contains("HandleAdClosed event received"));
    EXPECT_TRUE(IntitializeAdmobAds_CB::_instance->HasAdmobInterstialAvaible());
}

TEST_F(AdScenes, OnlyTheMediationReadyOrNoneReady) {
    for (bool mediationFills : {true, false}) {
        SCOPED_TRACE(mediationFills ? "only the mediation service" : "none");
        TearDown();
        SetUp();
        // Start-up loads: interstitial, rewarded. The secondary's interstitials never fill.
        // A failed interstitial of the mediation service is retried after 2, 4, 8, 16 … s.
        mediation->scriptFills({mediationFills, true});
        // The interstitial retries fall about 2, 6, 14 and 30 s after the first failure and the
        // next only at 62 s. The case runs for some 45 s, so these extra failures have to outlast
        // four retries.
        if (!mediationFills) mediation->scriptFills({false, false, false, false, false, false});
        secondary->scriptFills({false, true, false, false, false, false});
        DressUp& d = openEvent("CollegeEvent");
        auto* ads = d.collaborator<DressUpAdverts>();
        frames(40 * 60);
        int loads = secondary->loads();
        for (int i = 0; i < 3; ++i) openTab(d);
        // A ready mediation interstitial is enough to start the countdown, but no ad follows it
        // below. With neither service ready the countdown does not appear, and the wait starts
        // over in both cases.
        EXPECT_EQ(visible(&ads->loadingAdText->obj()), mediationFills);
        EXPECT_GT(secondary->loads(), loads);  // asked to load again
        frames(4 * 60 + 5);
        settle();
        EXPECT_FALSE(platform::HouseAdPlayer::showing());
        EXPECT_FALSE(ads->FortySecondBool);  // the 40 s start again
    }
}

TEST_F(AdScenes, AStoppedClockStopsTheWaitAndTheCountdown) {
    DressUp& d = openEvent("CollegeEvent");
    auto* ads = d.collaborator<DressUpAdverts>();
    eng::Engine::get().clock.timeScale = 0;
    // A full minute of frames adds nothing, because the wait runs on scaled game time, unlike the
    // time-out of the connectivity check.
    frames(60 * 60);
    EXPECT_FALSE(ads->FortySecondBool);
    eng::Engine::get().clock.timeScale = 1;
    frames(40 * 60);
    for (int i = 0; i < 3; ++i) openTab(d);
    ASSERT_TRUE(visible(&ads->loadingAdText->obj()));
    eng::Engine::get().clock.timeScale = 0;
    // Ten seconds of frames would finish the countdown if it ran on real time; the text has to
    // stay at 3.
    frames(10 * 60);
    EXPECT_EQ(ads->loadingAdText->text, "Loading Ad in 3");
}

TEST_F(AdScenes, DoubleCoinsVideoOnTheSuccessPanel) {
    DressUp& d = openEvent("CollegeEvent");
    GameManager::Instance().Scoring = 35;
    Prefs::setInt("TotalCoins", 35);
    eng::Object* button = eng::Object::findAny("DoubleCoinsVideo");
    ASSERT_NE(button, nullptr);
    d.judgingRoom().Congo->setActive(true);
    frames(1);
    caller = button->get<RewardVideoAdCaller_CB>();
    outcome = button->add<VideoOutcome>();
    watch();
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 35 + 70);
    EXPECT_EQ(Prefs::getInt("EarnedCoins"), 70);
    EXPECT_EQ(d.judgingRoom().EarningCoins->text, "70");
    EXPECT_FALSE(button->get<eng::Button>()->interactable);
}

TEST_F(AdScenes, TimeUpVideoBuysTwentySecondsAndShortCoinsOfferAVideo) {
    DressUp& d = openEvent("Multi-CollegeEvent");
    eng::Object* video = eng::Object::findAny("TimeVideoButton");
    eng::Object* need = eng::Object::findAny("NeedcoinsPanel");
    ASSERT_NE(video, nullptr);
    ASSERT_NE(need, nullptr);
    d.matchClock().TimesUpPanel->setActive(true);
    frames(1);
    // Too few coins for the 300: the offer opens; its video brings 100 coins and closes it.
    d.GetMoreTimes();
    eng::Object* buy = eng::Object::find("TimesUpPanel/GetMoreTimes");
    ASSERT_NE(buy, nullptr);
    buy->get<eng::Button>()->click();
    ASSERT_TRUE(visible(need));
    caller = eng::Object::findAny("CoinsVideo")->get<RewardVideoAdCaller_CB>();
    outcome = caller->obj().add<VideoOutcome>();
    watch();
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 100);
    EXPECT_FALSE(visible(need));
    ASSERT_TRUE(visible(d.matchClock().TimesUpPanel));
    // The video for time: 20 more seconds.
    caller = video->get<RewardVideoAdCaller_CB>();
    outcome = video->add<VideoOutcome>();
    watch();
    EXPECT_FALSE(visible(d.matchClock().TimesUpPanel));
    EXPECT_EQ(d.matchClock().second, 20);
    EXPECT_TRUE(d.matchClock().AlreadyGetTime);
}

TEST_F(AdScenes, MenusAndResultPanelsReportTheirEvents) {
    open("MainMenu");
    frames(2);
    eng::Object* coins = eng::Object::find("GetCoinsVideo");
    ASSERT_NE(coins, nullptr);
    coins->get<eng::Button>()->click();
    settle();
    bool reason = false, click = false;
    for (auto& e : analytics->events) {
        reason = reason || (e.name == "RewardedAd" && e.fields.value("MainMenu", "") == "Get Coins");
        click = click || e.name == "UI: MainMenu: Main Scene: GetCoinsVideo_ButtonClick";
    }
    EXPECT_TRUE(reason);
    EXPECT_TRUE(click);
    platform::HouseAdPlayer::close();
    settle();

    DressUp& d = openEvent("CollegeEvent");
    d.judgingRoom().Congo->setActive(true);
    d.judgingRoom().Congo->setActive(false);
    auto names = analytics->names("sdk");
    EXPECT_NE(std::find(names.begin(), names.end(), "UI: CollegeEvent: Congo: Opens"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "UI: CollegeEvent: Congo: close"), names.end());
    // Wardrobe items report nothing.
    analytics->events.clear();
    eng::Object* item = eng::Object::findAny("DressChange 1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->get<GAEvents>(), nullptr);
}
