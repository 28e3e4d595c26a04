/*
 * Follows a dress-up scene through time: the task panel that closes itself, the finished look, the
 * hand-over to the judging, the way back, and the buttons that leave. Most tests step the driver
 * to just before and just after a deadline and compare what is visible. Panel timers and the
 * hand-over run on the game clock, which pop-ups stop by setting its time scale to 0, while the
 * driver's own waits go on regardless. A test that needs the wardrobe calls openDressing, which
 * waits for the task panel to close; the others start while it is still up.
 */
#include "engine/core/Engine.h"
#include "engine/core/Ops.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "tests/game/dressup_fixture.h"
#include "game/dressup/DesciptionPanelOpen.h"
#include "game/dressup/popupopen.h"
#include "game/dressup/startanim.h"
#include "game/dressup/stopanim.h"

namespace {

using eng::Engine;
using eng::Object;

class Flow : public DressUpTest {
protected:
    float timeScale() const { return Engine::get().clock.timeScale; }
    // Finds the pop-up while it is hidden too, so a test can switch it on without going through
    // the home button.
    Object* exitPopup() const { return eng::test::Driver::anyObject("HomeExitPanel"); }
};

TEST_F(Flow, TheTaskPanelShowsTheEventsTaskAndClosesItselfAfterTwoSeconds) {
    DressUp& d = open("CollegeEvent", 4);
    Object* card = d.flowRoom().DescriptionPanel->child(0);
    EXPECT_EQ(sprite(card), "I/4");
    EXPECT_TRUE(visible(d.flowRoom().DescriptionPanel));
    EXPECT_FALSE(visible(d.flowRoom().MainGrid));
    // The card takes 0.6 s to grow, so 0.65 s lands just after it has reached full size.
    game.wait(0.65);
    EXPECT_NEAR(card->localScale.x, 0.95f, 1e-3) << "grown in 0.6 s";
    game.wait(1.4);  // 2.05 s: still shown
    EXPECT_NEAR(card->localScale.x, 0.95f, 1e-3);
    game.wait(0.2);  // 2.25 s: shrinking
    EXPECT_LT(card->localScale.x, 0.95f);
    EXPECT_TRUE(visible(d.flowRoom().DescriptionPanel));
    game.wait(0.5);  // 2.75 s: gone, the wardrobe opens on tab 0
    EXPECT_FALSE(visible(d.flowRoom().DescriptionPanel));
    EXPECT_TRUE(visible(d.flowRoom().MainGrid) && visible(d.flowRoom().CoinsPanel) && visible(d.flowRoom().Homebtn));
    EXPECT_TRUE(visible(d.flowRoom().AllSubScrollers[0]));
    EXPECT_EQ(d.flowRoom().gameplaycount, 1);
}

TEST_F(Flow, AReopenedTaskPanelStaysUntilClosed) {
    DressUp& d = openDressing("BeachEvent", 5);
    ASSERT_TRUE(tap("DescriptionOpen"));
    // Far longer than the two seconds after which the first showing closes itself: a panel opened
    // by hand has no such timer.
    game.wait(10);
    EXPECT_TRUE(visible(d.flowRoom().DescriptionPanel));
    ASSERT_TRUE(tap("DescriptionCross"));
    game.wait(0.7);
    EXPECT_FALSE(visible(d.flowRoom().DescriptionPanel));
}

TEST_F(Flow, ClosingTheTaskPanelEarlyIsNotUndoneByItsOwnTimer) {
    DressUp& d = open("BeachEvent", 5);
    // Lets the card finish growing before it is closed.
    game.wait(0.7);
    ASSERT_TRUE(tap("DescriptionCross"));
    game.wait(0.7);
    ASSERT_TRUE(tap("MainSelectionButton 3"));
    // Brings the total to 3.4 s, well past the moment the first timer would have closed the panel.
    // A timer still alive would open tab 0 in place of tab 3.
    game.wait(2);
    EXPECT_TRUE(visible(d.flowRoom().AllSubScrollers[3])) << "the timer did not reopen tab 0";
}

TEST_F(Flow, APausingPopUpHoldsTheTaskPanelsTimerUntilItCloses) {
    DressUp& d = open("CollegeEvent");
    game.wait(1);
    exitPopup()->setActive(true);  // any pop-up with popupopen stops the game clock
    EXPECT_EQ(timeScale(), 0.0f);
    // The driver runs ten seconds, but with the time scale at 0 none of them count towards the
    // panel's timer.
    game.wait(10);
    EXPECT_TRUE(visible(d.flowRoom().DescriptionPanel));
    ASSERT_TRUE(tap("HomeExitPanel/Card/HidePanel"));
    EXPECT_EQ(timeScale(), 1.0f);
    game.wait(1.0);
    EXPECT_TRUE(visible(d.flowRoom().DescriptionPanel)) << "1.1 s of the 2.1 s had passed before the pause";
    // Makes 1.8 s since the pause ended, enough for the second or so left on the timer and for the
    // card to shrink.
    game.wait(0.8);
    EXPECT_FALSE(visible(d.flowRoom().DescriptionPanel));
}

TEST_F(Flow, DoneHandsTheLookOverAfterOnePointTwoSecondsOfGameTime) {
    DressUp& d = openDressing("CollegeEvent");
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    EXPECT_TRUE(visible(d.flowRoom().SemiFinalGrid));
    ASSERT_TRUE(tap("DoneBtn"));
    EXPECT_EQ(d.flowRoom().MainCharacter->get<eng::Animator>()->currentState(), "CharacterAnimScore");
    EXPECT_TRUE(visible(d.flowRoom().CoinsPanel));
    // Uses up 0.5 s of the 1.2 s hand-over before the clock stops.
    game.wait(0.5);
    exitPopup()->setActive(true);
    game.wait(5);
    EXPECT_EQ(d.judgingRoom().judging(), JudgingRoom::Judging::HandOver) << "no judging while the clock stands";
    EXPECT_FALSE(d.judgingRoom().SubmitTrue);
    exitPopup()->setActive(false);
    // Game time since Done is now 0.5 + 0.6 = 1.1 s, just short of the 1.2 s. The 0.2 s that
    // follows takes it to 1.3 s, and the look is handed over.
    game.wait(0.6);
    EXPECT_EQ(d.judgingRoom().judging(), JudgingRoom::Judging::HandOver);
    game.wait(0.2);
    EXPECT_TRUE(d.judgingRoom().SubmitTrue);
    EXPECT_TRUE(GameManager::Instance().SubmitIsTrue);
    EXPECT_FALSE(visible(d.flowRoom().SemiFinalGrid));
}

TEST_F(Flow, ASecondDonePressJudgesAndPaysOnce) {
    DressUp& d = openDressing("CollegeEvent");
    // Sets four category flags directly, so the look passes and earns coins without any item being
    // tapped.
    d.wardrobeRoom().DressTrue = d.wardrobeRoom().Skirttrue = d.wardrobeRoom().NeclaceCheck =
        d.wardrobeRoom().BlushCheck = true;
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    ASSERT_TRUE(tap("DoneBtn"));
    // Puts the second press inside the 1.2 s hand-over, while the first one is still waiting to be
    // judged.
    game.wait(0.6);
    ASSERT_TRUE(tap("DoneBtn"));
    EXPECT_TRUE(eng::Log::contains("DoneBtn: the look is already handed in"));
    game.wait(1.5);
    EXPECT_TRUE(visible(d.judgingRoom().Congo));
    // The game starts with no coins, so a balance equal to one score means a single payout.
    int coins = stored("TotalCoins");
    EXPECT_EQ(coins, d.judgingRoom().Score1);
    // Nor does a stray hand-over call (a script, an animation event) judge it again.
    eng::OpRegistry::invoke(d, "ScoringBoardOn");
    // Gives a second judging time to show itself. It would raise the balance and turn both
    // counters below into 2.
    game.wait(1);
    EXPECT_EQ(stored("TotalCoins"), coins);
    EXPECT_EQ(stored("LevelPlayed"), 1);
    EXPECT_EQ(stored("CollegeLevelPlayed"), 1);
}

TEST_F(Flow, BackDuringTheHandOverTakesTheLookBack) {
    DressUp& d = openDressing("CollegeEvent");
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    ASSERT_TRUE(tap("DoneBtn"));
    // Less than the 1.2 s hand-over, so Back still finds a look that has not been judged.
    game.wait(0.5);
    ASSERT_TRUE(tap("BackBtnClicked"));
    // Runs past the moment the hand-over would have ended. Had Back only hidden the panel, a
    // verdict would be on screen by now.
    game.wait(2);
    EXPECT_EQ(d.judgingRoom().judging(), JudgingRoom::Judging::Dressing);
    EXPECT_FALSE(visible(d.judgingRoom().FailedPanel) || visible(d.judgingRoom().Congo));
    EXPECT_TRUE(visible(d.flowRoom().MainGrid) && visible(d.flowRoom().Scroller) && visible(d.flowRoom().Homebtn));
    EXPECT_EQ(d.flowRoom().character->get<eng::Animator>()->currentState(), "CharacterZoomOut");
}

TEST_F(Flow, BackFromTheFullLookEndsItsShow) {
    DressUp& d = openDressing("CollegeEvent");
    d.wardrobeRoom().DressTrue = d.wardrobeRoom().Skirttrue = d.wardrobeRoom().NeclaceCheck =
        d.wardrobeRoom().BlushCheck = true;
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.8);
    eng::Object* ribbon = game.object("ShowRibbon");
    // The ribbon and the confetti must really be showing at this point, or the zero checks after
    // Back would prove nothing.
    ASSERT_NE(ribbon, nullptr);
    ASSERT_GT(ribbon->localScale.x, 0.5f);
    ASSERT_GT(d.sceneCues().confettiParticle->particleCount(), 0);
    ASSERT_TRUE(game.key("back"));
    game.frames(1);
    EXPECT_TRUE(visible(d.flowRoom().MainGrid));
    // Nothing of the show is left behind the wardrobe, nor does it come back.
    for (int i = 0; i < 3; ++i) {
        // Checked at once, then after 0.5 s and 1 s, so that a delayed part of the show that
        // starts later is caught as well.
        EXPECT_EQ(ribbon->localScale.x, 0.f);
        EXPECT_EQ(game.object("ShowSparkles")->localScale.x, 0.f);
        EXPECT_EQ(d.sceneCues().confettiParticle->particleCount(), 0);
        game.wait(0.5);
    }
}

TEST_F(Flow, TheCoinBalanceShowsAtLeastTwoDigitsEveryFrame) {
    DressUp& d = openDressing("BeachEvent");
    // The padding counts digits and not the sign, so -3 gives "-03", and a longer number such as
    // 120 is left whole.
    for (auto [coins, shown] : {std::pair{7, "07"}, {0, "00"}, {120, "120"}, {-3, "-03"}}) {
        eng::Prefs::setInt("TotalCoins", coins);
        // Spoils the label first, so the right text can only come from the frame that follows and
        // not from an earlier one.
        d.flowRoom().CoinsAre->text = "scribble";
        game.frames(1);
        EXPECT_EQ(d.flowRoom().CoinsAre->text, shown);
    }
}

TEST_F(Flow, NavigationButtonsOpenTheirScenes) {
    // The same operation can lead to different scenes depending on where it is pressed:
    // NextSelection asks for SelectionScene from the challenge, but from an event it asks for
    // Loading and leaves SelectionFreeMode in ScenetoLoad.
    struct Row {
        const char* op;
        const char* fromChallenge;
        const char* fromEvent;
        const char* scenetoLoad;  // what ScenetoLoad holds afterwards from an event ("" unchanged)
    } rows[] = {
        {"Home", "MainMenu", "MainMenu", ""},
        {"HomeForAds", "MainMenu", "MainMenu", ""},
        {"Next", "PromNightEvent", "PromNightEvent", ""},
        {"NextForAds", "DressUpChallengeMode", "SelectionFreeMode", ""},
        {"NextSelection", "SelectionScene", "Loading", "SelectionFreeMode"},
        {"NextSelectionForAds", "SelectionScene", "SelectionFreeMode", ""},
        {"GoMultiAds", "SelectionMultiEvents", "SelectionMultiEvents", ""},
        {"GoToMultiEventsSelection", "Loading", "Loading", "SelectionMultiEvents"},
        {"MainSelectionGo", "MainSelection", "MainSelection", ""},
        {"MainSelectionGoForAds", "MainSelection", "MainSelection", ""},
    };
    for (const Row& r : rows)
        for (bool challenge : {true, false}) {
            SCOPED_TRACE(std::string(r.op) + (challenge ? " from the challenge" : " from an event"));
            // Set anew for each row, so a value left by the row before cannot pass for this one's.
            GameManager::Instance().ScenetoLoad = "PromNightEvent";
            DressUp& d = open(challenge ? "DressUpChallengeMode" : "CollegeEvent");
            // Drops the sounds played while the scene opened, so the count below holds the
            // operation's click alone.
            eng::Audio::clearPlayed();
            eng::OpRegistry::invoke(d, r.op);
            EXPECT_EQ(Engine::get().scenes.lastRequest(), challenge ? r.fromChallenge : r.fromEvent);
            EXPECT_EQ(eng::Audio::played().size(), 1u) << "a click first";
            if (!challenge && *r.scenetoLoad) {
                EXPECT_EQ(GameManager::Instance().ScenetoLoad, r.scenetoLoad);
            }
            // The operation only requests a scene. Applying the request here leaves nothing
            // pending when the next row opens its own.
            Engine::get().scenes.applyPending();
        }
}

TEST_F(Flow, TheSceneStartResetsTheGameStateAndClearsAnyOutfit) {
    auto& gm = GameManager::Instance();
    // These three values are the opposite of what a fresh scene needs, so the checks after opening
    // show that the start really resets them.
    gm.SubmitIsTrue = true;
    gm.PopOnHandler = false;
    gm.Scoring = 55;
    int paced = 0, started = 0;
    // Hooks have to be in place before the scene opens, because sceneStarted is called as it
    // starts. They count into locals of this test, and the fixture removes them afterwards.
    DressUp::hooks().sceneStarted = [&](DressUp&) { ++started; };
    DressUp::hooks().interstitialPacing = [&](DressUp&) { ++paced; };
    DressUp& d = openDressing("UnicornDressUpEvent", 7);
    EXPECT_FALSE(gm.SubmitIsTrue);
    EXPECT_TRUE(gm.PopOnHandler);
    EXPECT_EQ(gm.Scoring, 0);
    EXPECT_TRUE(d.flowRoom().DressGridCheck && d.matchRoom().GamePlay && d.matchRoom().Undressed);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(paced, 1) << "the task panel's close opened tab 0";
    ASSERT_TRUE(tap("MainSelectionButton 1"));
    // Pacing is called once for each tab opened: tab 0 by the closing panel, then tab 1 by the
    // tap.
    EXPECT_EQ(paced, 2);
    EXPECT_FALSE(d.IsMulti());
}

TEST_F(Flow, PopUpsThatPauseGiveTheClockBack) {
    open("CollegeEvent");
    Object* panel = eng::Object::create("Pop");
    // Hidden while it is put together, so that switching it on later is what starts the card
    // growing from zero.
    panel->setActive(false);
    eng::Object::create("Card", panel)->localScale = {0, 0, 1};
    panel->add<DesciptionPanelOpen>();
    panel->setActive(true);
    game.wait(0.3);
    EXPECT_EQ(timeScale(), 1.0f) << "still growing";
    game.wait(0.4);
    // This kind of panel stops the clock only once its card has grown, between 0.3 s and 0.7 s
    // after it opens.
    EXPECT_EQ(timeScale(), 0.0f);
    eng::OpRegistry::invoke(*panel->get<DesciptionPanelOpen>(), "DisablePop");
    EXPECT_EQ(timeScale(), 1.0f);
    // Closed while it grows: the clock must not stop afterwards.
    panel->setActive(false);
    panel->setActive(true);
    // Still within the growth, so the pause is yet to come when the panel is closed. The
    // one-second wait after it would reveal a pause left behind.
    game.wait(0.2);
    panel->setActive(false);
    game.wait(1);
    EXPECT_EQ(timeScale(), 1.0f);

    DressUp& d = *DressUp::live();
    Object* p2 = eng::Object::create("Pop2");
    // Unlike the panel above, popupopen stops the clock at once, as soon as it is added to an
    // active object.
    p2->add<popupopen>();
    EXPECT_EQ(timeScale(), 0.0f);
    p2->setActive(false);
    EXPECT_EQ(timeScale(), 1.0f);
    (void)d;
}

TEST_F(Flow, AnimationEventHelpersCloseTheTaskPanelAndStopTheirAnimator) {
    DressUp& d = open("CollegeEvent");
    game.wait(0.7);
    Object* o = eng::Object::create("Animated");
    auto* a = o->add<eng::Animator>();
    // startanim sits on an object unrelated to the task panel, yet closes the one of the running
    // scene; stopanim acts on the animator beside it.
    eng::OpRegistry::invoke(*o->add<startanim>(), "CallDescriptionPanelCross");
    eng::OpRegistry::invoke(*o->add<stopanim>(), "StopAnim");
    EXPECT_FALSE(a->enabled());
    game.wait(0.7);
    EXPECT_FALSE(visible(d.flowRoom().DescriptionPanel));
}

}  // namespace
