/*
 * Checks the names and fields of the analytics events that panels and buttons send. Each test
 * builds objects in an otherwise empty scene named MainSelection, shows, hides or clicks them, and
 * reads the result from the recorder that the base fixture installs. Events reach the "sdk"
 * channel only once the SDK has been started, so the setup starts it before a test creates its
 * objects.
 */
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/ads/GAEvents.h"
#include "game/ads/SendAnalyticsDetails.h"
#include "tests/game/ads_fixture.h"

class DesignEvents : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The scene's name becomes the second part of each default event name, as in "UI:
        // MainSelection: ...".
        static const eng::SceneDef scene{"MainSelection", 901, [](eng::Scene&) {}};
        eng::Engine::get().scenes.open(scene);
        platform::AnalyticsSdk::Initialize();
    }

public:
    // Public because the case table's lambdas call it through a DesignEvents reference, which C++
    // does not allow for protected members even from a derived test.
    eng::Object* panel(const std::string& name, eng::Object* parent = nullptr) {
        eng::Object* o = eng::Object::create(name, parent);
        o->add<GAEvents>();
        return o;
    }
    // Differs from panel() by the Button on the same object, which makes the event report a click
    // instead of opening and closing.
    eng::Object* button(const std::string& name, eng::Object* parent = nullptr) {
        eng::Object* o = eng::Object::create(name, parent);
        o->add<eng::Button>();
        o->add<GAEvents>();
        return o;
    }
    std::vector<std::string> sent() { return analytics->names("sdk"); }
};

TEST_F(DesignEvents, NamesFromScenePanelAndButton) {
    struct Case {
        const char* what;
        std::function<eng::Object*(DesignEvents&)> make;
        const char* expected;
    } cases[] = {
        {"a panel", [](DesignEvents& t) { return t.panel("SettingPanel"); }, "UI: MainSelection: SettingPanel: Opens"},
        {"a second canvas", [](DesignEvents& t) { return t.panel("Canvas (1)"); }, "UI: MainSelection: Main Scene: Opens"},
        {"a button without a panel", [](DesignEvents& t) { return t.button("Play"); },
         "UI: MainSelection: Main Scene: Play_ButtonClick"},
        {"a button below a panel",
         [](DesignEvents& t) {
             eng::Object* p = t.panel("ProfilePanel");
             // "Frame" carries no GAEvents, so the panel's name has to come from further up than
             // the direct parent.
             return t.button("Close", eng::Object::create("Frame", p));
         },
         "UI: MainSelection: ProfilePanel: Close_ButtonClick"},
        {"custom names",
         [](DesignEvents& t) {
             eng::Object* b = t.button("Play");
             auto* g = b->get<GAEvents>();
             g->customSceen = g->customPanel = g->customButton = true;
             g->CustomSceenName = "Menu";
             g->customPanelName = "Top";
             g->customButtonName = "Start";
             return b;
         },
         "UI: Menu: Top: Start_ButtonClick"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        analytics->events.clear();
        eng::Object* o = c.make(*this);
        // A panel reports as soon as it is made; a button needs a click. The check takes the last
        // event because a button's parent panel reports its own opening first.
        if (auto* b = o->get<eng::Button>()) b->click();
        ASSERT_FALSE(sent().empty());
        EXPECT_EQ(sent().back(), c.expected);
        EXPECT_EQ(analytics->events.back().fields["value"], 0);
    }
}

TEST_F(DesignEvents, PanelReportsClosingAndNothingIsSentBeforeTheSdkStarts) {
    eng::Object* p = panel("SettingPanel");
    p->setActive(false);
    EXPECT_EQ(sent().back(), "UI: MainSelection: SettingPanel: close");

    // Puts the SDK back to its unstarted state, after which opening, clicking and closing must all
    // stay silent.
    platform::AnalyticsSdk::ResetForTests();
    analytics->events.clear();
    p->setActive(true);
    eng::Object* b = button("Play");
    b->get<eng::Button>()->click();
    p->setActive(false);
    EXPECT_TRUE(sent().empty());
}

TEST_F(DesignEvents, OneEventPerPressAfterTheButtonWasShownThreeTimes) {
    eng::Object* p = panel("SettingPanel");
    eng::Object* b = button("Sound", p);
    // If each showing added another click listener, the single click below would send several
    // events; comparing the whole list catches that.
    for (int i = 0; i < 3; ++i) {
        p->setActive(false);
        p->setActive(true);
    }
    // Drops the panel's own open and close events, leaving only what the click sends.
    analytics->events.clear();
    b->get<eng::Button>()->click();
    EXPECT_EQ(sent(), std::vector<std::string>{"UI: MainSelection: SettingPanel: Sound_ButtonClick"});
    // A copy of the button reports once per press as well.
    eng::Object* copy = eng::Object::instantiate(*b, p);
    // Renamed after copying, and the new name is expected in the event, so the name must be read
    // at the click and not stored when the button is made.
    copy->name = "SoundCopy";
    analytics->events.clear();
    copy->get<eng::Button>()->click();
    EXPECT_EQ(sent(), std::vector<std::string>{"UI: MainSelection: SettingPanel: SoundCopy_ButtonClick"});
}

TEST_F(DesignEvents, CoinVideoButtonReportsItsReason) {
    eng::Object* b = eng::Object::create("GetCoins");
    b->add<eng::Button>();
    b->add<SendAnalyticsDetails>();
    frames(1);
    b->get<eng::Button>()->click();
    // This event goes to the "engine" channel, not "sdk", and carries its reason as a field
    // instead of in the name.
    ASSERT_EQ(analytics->names("engine"), std::vector<std::string>{"RewardedAd"});
    EXPECT_EQ(analytics->events.back().fields["MainMenu"], "Get Coins");
}
