/*
 * Exercises the rating, privacy and kit-menu behaviours on small hand-built object trees, with the
 * references they need wired by the test. A test acts through a behaviour's methods or a pushed
 * Back key, advances time by whole frames of a sixtieth of a second, then checks which objects are
 * active, what the preferences hold and which links the recording opener caught. Preferences
 * outlive an engine reset, and several tests depend on that to imitate repeated starts.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsInitilizer.h"
#include "game/promo/RatePopups.h"
#include "game/state/Keys.h"
#include "platform/UrlOpener.h"
#include "tests/game/GameFixture.h"

namespace {

using eng::Engine;
using eng::Object;
using eng::Prefs;

class Popups : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto rec = std::make_unique<platform::RecordingUrlOpener>();
        opened = rec.get();
        platform::UrlOpener::set(std::move(rec));
    }
    void TearDown() override {
        platform::UrlOpener::set(std::make_unique<platform::DesktopUrlOpener>());
        GameTest::TearDown();
    }
    void back() {
        // The key is only queued here; the frame that follows lets the behaviours see it.
        Engine::get().input.pushKey(eng::Key::Back);
        frames(1);
    }
    platform::RecordingUrlOpener* opened = nullptr;
};

// One start of a scene carrying the rate handler; whether it showed the popup.
bool startRateScene() {
    // Clears the objects of the previous start but not the preferences, where the count of starts
    // is kept.
    Engine::reset();
    Object* popup = Object::create("RatePopup");
    // Hidden beforehand, so finding it active afterwards is the handler's doing.
    popup->setActive(false);
    auto* h = Object::create("Canvas")->add<PopupHandler_CB>();
    h->rateUsPopUp = popup;
    Engine::get().frame(1.0f / 60);
    EXPECT_EQ(h->showingRatePopup, popup->activeSelf());
    return popup->activeSelf();
}

TEST_F(Popups, TheRatePopupShowsOnEveryThirdStartUntilRated) {
    for (int n = 1; n <= 7; ++n) {
        // Starts 3 and 6 show the popup, and the stored count runs one ahead of n: 4 after start
        // 3, 8 after start 7.
        EXPECT_EQ(startRateScene(), n % 3 == 0) << "start " << n;
        EXPECT_EQ(Prefs::getInt(keys::ratePopupCount), n + 1) << "start " << n;
    }
    // Start 9 would be due for the popup, so the three starts below cover a turn that rating has
    // to suppress; the count stays at the 8 left by start 7.
    Prefs::setInt(keys::AppRate, 1);
    for (int n = 8; n <= 10; ++n) EXPECT_FALSE(startRateScene()) << "start " << n;
    EXPECT_EQ(Prefs::getInt(keys::ratePopupCount), 8) << "no longer counted once rated";
}

TEST_F(Popups, RateUsOpensTheStorePageAndRatesForGood) {
    auto* h = Object::create("Canvas")->add<PopupHandler_CB>();
    h->RateUs();
    ASSERT_EQ(opened->opened.size(), 1u);
    // Only the query part is compared, so the rest of the store address is left open.
    EXPECT_NE(opened->opened[0].find("?id=com.fashionstage.game"), std::string::npos);
    EXPECT_EQ(Prefs::getInt(keys::AppRate), 1);
}

// Borrowed pointers into one object tree; after an Engine::reset() a new set has to be made.
struct StarPopup {
    Object* panel;
    Object* popup;
    RateUsCheckObj* rate;
    Object* grow;
};

StarPopup makeStars() {
    StarPopup s;
    s.panel = Object::create("RatePanel");
    s.popup = Object::create("Stars", s.panel);
    s.rate = s.popup->add<RateUsCheckObj>();
    // Creation order is child order under Stars: the stars take 0 to 4, SuggestionBox 5,
    // ThankYou_Text 6, which puts Close at 7, where the close button test expects it. The lit
    // pictures hang under their own stars and do not shift the count.
    for (int i = 0; i < 5; ++i) {
        s.rate->All_StarsBtn.push_back(Object::create("StarClick " + std::to_string(i), s.popup)->add<eng::Button>());
        auto* lit = Object::create("Lit " + std::to_string(i), s.rate->All_StarsBtn.back()->gameObject());
        lit->setActive(false);
        s.rate->SelectedStars_Img.push_back(lit);
    }
    s.rate->SuggestionBox = Object::create("SuggestionBox", s.popup);
    s.rate->ThankYou_Text = Object::create("ThankYou_Text", s.popup);
    s.grow = Object::create("Close", s.popup);  // child 7
    s.grow->localScale = {0, 0, 0};
    s.rate->MainPanel = s.panel;
    return s;
}

TEST_F(Popups, AnyNumberOfStarsRatesAndOpensTheStorePage) {
    // StarClick takes a zero-based index, so these are the two ends, one star and five stars.
    for (int stars : {0, 4}) {
        SCOPED_TRACE(stars + 1);
        Engine::reset();
        // The first round leaves this at 1, which would make the check after the second click pass
        // by itself.
        Prefs::setInt(keys::AppRate, 0);
        // The recorder belongs to the fixture, not the engine, so links from the first round would
        // still be there.
        opened->opened.clear();
        auto s = makeStars();
        frames(1);
        s.rate->StarClick(stars);
        EXPECT_EQ(Prefs::getInt(keys::AppRate), 1);
        ASSERT_EQ(opened->opened.size(), 1u);
        EXPECT_TRUE(eng::Log::contains("RatesUs Link"));
        for (int i = 0; i < 5; ++i) {
            // Index 0 lights just the first picture; index 4 lights all five.
            EXPECT_EQ(s.rate->SelectedStars_Img[std::size_t(i)]->activeSelf(), i <= stars) << i;
            EXPECT_FALSE(s.rate->All_StarsBtn[std::size_t(i)]->interactable) << i;
        }
        // One second and one frame, after which the popup has closed and put its stars back to
        // unlit and clickable for the next opening.
        frames(61);
        EXPECT_FALSE(s.panel->activeSelf());
        EXPECT_FALSE(s.popup->activeSelf());
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(s.rate->SelectedStars_Img[std::size_t(i)]->activeSelf()) << i;
            EXPECT_TRUE(s.rate->All_StarsBtn[std::size_t(i)]->interactable) << i;
        }
    }
}

TEST_F(Popups, TheThankYouClosesAfterOneRealSecondEvenWithTheClockStopped) {
    auto s = makeStars();
    frames(1);
    // Stops scaled time, so the growth and the closing below can only advance on real time.
    Engine::get().clock.timeScale = 0;
    s.rate->PostClick();
    EXPECT_FALSE(s.rate->SuggestionBox->activeSelf());
    EXPECT_TRUE(s.rate->ThankYou_Text->activeSelf());
    frames(15);
    EXPECT_FLOAT_EQ(s.rate->ThankYou_Text->localScale.x, 1.0f) << "grown in after 0.2 + 0.2 s";
    // 15 + 40 = 55 frames, about 0.92 s after the click; the six below make 61, just past the
    // second.
    frames(40);
    EXPECT_TRUE(s.panel->activeSelf()) << "still open just short of a second";
    frames(6);
    EXPECT_FALSE(s.panel->activeSelf());
    EXPECT_FALSE(s.popup->activeSelf());
    // Opened again, it asks the question again.
    s.panel->setActive(true);
    // Closing switched off both panel and popup, so both are switched on again, parent first. The
    // question is back without a frame being run.
    s.popup->setActive(true);
    EXPECT_TRUE(s.rate->SuggestionBox->activeSelf());
    EXPECT_FALSE(s.rate->ThankYou_Text->activeSelf());
}

TEST_F(Popups, TheCloseButtonGrowsInAfterThreeSeconds) {
    auto s = makeStars();
    frames(1);
    ASSERT_EQ(s.popup->child(7), s.grow);
    // With the frame above this makes 180, exactly three seconds, and the button still has no
    // size. Twenty frames later it has stopped at 0.75, not at full scale.
    frames(179);
    EXPECT_FLOAT_EQ(s.grow->localScale.x, 0.0f);
    frames(20);
    EXPECT_FLOAT_EQ(s.grow->localScale.x, 0.75f);
    EXPECT_FLOAT_EQ(s.grow->localScale.z, 0.75f);
}

// Counts the acceptance reports the panel sends.
class AcceptRecorder : public eng::Behaviour {
    FS_BEHAVIOUR(AcceptRecorder)
public:
    int accepted = 0;
    void Accepted() { ++accepted; }
};
// Registers the method under its name, since the panel's listener below refers to it by the string
// "Accepted".
FS_OPS(AcceptRecorder, FS_OP(AcceptRecorder, Accepted))

TEST_F(Popups, ThePrivacyPanelIsAskedUntilAcceptedAndItsAnswerIsTheConsent) {
    // Now accepts during the test, Earlier finds the acceptance already stored, Never leaves the
    // question open.
    enum class When { Now, Earlier, Never };
    for (When when : {When::Now, When::Earlier, When::Never}) {
        SCOPED_TRACE(int(when));
        Engine::reset();
        AdsInitilizer::PersonlizedAds = true;  // left over from anywhere: the wake must not keep it
        Prefs::setInt(keys::PrivacyPolicy, when == When::Earlier ? 1 : 0);
        Object* root = Object::create("Canvas");
        auto* recorder = root->add<AcceptRecorder>();
        Object* panel = Object::create("PPPanel", root);
        panel->setActive(false);
        Object* holder = Object::create("Privacy", root);
        // Kept inactive until the fields are set, because the wake already uses the panel and the
        // listener.
        holder->setActive(false);
        auto* pp = holder->add<PrivacyPanel_CB>();
        pp->PPPanel = panel;
        pp->OnAcceptPolicy.push_back({recorder, "Accepted", {}});
        holder->setActive(true);  // wakes
        EXPECT_TRUE(pp->yesFlag);
        EXPECT_EQ(panel->activeSelf(), when != When::Earlier);
        EXPECT_EQ(AdsInitilizer::PersonlizedAds, when == When::Earlier) << "no consent before an answer";
        if (when == When::Now) pp->AcceptOurPrivacyPolicy();
        // Earlier also counts one although nothing is clicked: waking with a stored acceptance
        // reports it to the listeners too.
        EXPECT_EQ(recorder->accepted, when == When::Never ? 0 : 1);
        EXPECT_EQ(promo::ConsentGiven(), when != When::Never);
        EXPECT_EQ(AdsInitilizer::PersonlizedAds, when != When::Never);
        EXPECT_EQ(panel->activeSelf(), when == When::Never);
        EXPECT_EQ(Prefs::getInt(keys::PrivacyPolicy), when == When::Never ? 0 : 1);
    }
}

TEST_F(Popups, TheAdServicesStartWithTheConsentStoredThen) {
    for (int stored : {0, 1}) {
        Engine::reset();
        Prefs::setInt(keys::PrivacyPolicy, stored);
        auto* ads = Object::create("Ads")->add<AdsInitilizer>();
        ads->CallAdsNow();
        // Still false straight after the call, even with consent stored; the flag follows the
        // preference within the next 61 frames.
        EXPECT_FALSE(AdsInitilizer::PersonlizedAds);
        frames(61);
        EXPECT_EQ(AdsInitilizer::PersonlizedAds, stored == 1);
    }
}

TEST_F(Popups, ThePrivacyPageOpensFromTheSettings) {
    auto* pp = Object::create("Privacy")->add<PrivacyPanel_CB>();
    pp->VisitWebsite();
    ASSERT_EQ(opened->opened.size(), 1u);
    EXPECT_NE(opened->opened[0].find("privacy.html"), std::string::npos);
}

struct Kit {
    MainMenuButtons_CB* kit;
    Object *rate, *exit, *gdpr;
};

Kit makeKit() {
    Kit k;
    Object* root = Object::create("Canvas");
    k.rate = Object::create("RateUs", root);
    k.exit = Object::create("ExistPanel", root);
    k.gdpr = Object::create("GDPRPanel", root);
    // All hidden, so whichever panel shows up was opened by the menu. The fields below must be set
    // before the first frame, when the menu decides about the consent panel.
    for (Object* o : {k.rate, k.exit, k.gdpr}) o->setActive(false);
    k.kit = root->add<MainMenuButtons_CB>();
    k.kit->RateUs = k.rate;
    k.kit->ExistPanel = k.exit;
    k.kit->GDPRPanel = k.gdpr;
    return k;
}

TEST_F(Popups, KitMenuBackKeyAfterTheConsentPanelFirstOnlyClearsThenOpensTheRatePanel) {
    auto k = makeKit();
    frames(1);
    EXPECT_TRUE(k.gdpr->activeSelf());
    EXPECT_TRUE(k.kit->ispanel);
    k.kit->CloseGDPRPanel();
    EXPECT_FALSE(k.gdpr->activeSelf());
    EXPECT_EQ(Prefs::getInt(keys::privacy), 1);
    // Closing the consent panel leaves this flag set. The first Back therefore only clears it, the
    // second opens the rate panel and the third closes that again.
    EXPECT_TRUE(k.kit->ispanel);
    back();
    EXPECT_FALSE(k.kit->ispanel);
    EXPECT_FALSE(k.rate->activeSelf());
    back();
    EXPECT_TRUE(k.kit->ispanel);
    EXPECT_TRUE(k.rate->activeSelf());
    EXPECT_FALSE(k.exit->activeSelf());
    back();
    EXPECT_FALSE(k.rate->activeSelf());
    EXPECT_FALSE(k.kit->ispanel);
}

TEST_F(Popups, KitMenuAfterConsentAndItsLinks) {
    Prefs::setInt(keys::privacy, 1);
    auto k = makeKit();
    frames(1);
    EXPECT_FALSE(k.gdpr->activeSelf());
    back();
    EXPECT_TRUE(k.rate->activeSelf()) << "the first press opens the rate panel";
    k.kit->RateUsLink();
    k.kit->MoreGames();
    k.kit->PrivacyPolicyLink();
    ASSERT_EQ(opened->opened.size(), 3u);
    EXPECT_NE(opened->opened[0].find("?id=com.fashionstage.game"), std::string::npos);
    // Index 1 is the MoreGames link, which is covered by the count alone.
    EXPECT_NE(opened->opened[2].find("privacy.html"), std::string::npos);
}

}  // namespace
