// Focus, minimise and background events: from SDL to the app state, and on to listeners and
// behaviours at the start of a frame; the driver and scripts simulate them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/TestDriver.h"
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalogue.h"

using eng::AppEvent;

namespace {

// Writes down what it hears and what the state said while its own update ran.
class AppProbe : public eng::Behaviour {
    FS_BEHAVIOUR(AppProbe)
public:
    std::vector<AppEvent> heard;
    // Runs in step with `heard`: entry i is the frame in which event i arrived.
    std::vector<std::uint64_t> heardInFrame;
    // Starts true, so a false can only come from an update that ran after the focus was lost.
    bool focusedAtLastUpdate = true;
    int updates = 0;
    // How many updates had run when the latest event arrived; -1 until one is heard.
    int updatesWhenHeard = -1;

protected:
    void update() override {
        ++updates;
        focusedAtLastUpdate = eng::Engine::get().app.focused();
    }
    void onAppEvent(AppEvent e) override {
        heard.push_back(e);
        heardInFrame.push_back(eng::Engine::get().clock.frameCount);
        updatesWhenHeard = updates;
    }
};
FS_OPS(AppProbe)

const eng::SceneRegistrar registered{"AppEventsTest", 960, [](eng::Scene& s) {
    // Of the three probes only this one may hear events. The second is disabled itself, while the
    // third stays enabled on an object that is inactive, so the two reasons for silence are tested
    // apart.
    s.createRoot("Awake")->add<AppProbe>();
    auto* off = s.createRoot("Off");
    off->add<AppProbe>()->setEnabled(false);
    auto* asleep = s.createRoot("Asleep");
    asleep->add<AppProbe>();
    asleep->setActive(false);
}};

class AppEvents : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.load("AppEventsTest")); }
    // The name has to be one of the three roots the scene creates, since the found object is
    // dereferenced straight away.
    static AppProbe* probe(const char* name) { return eng::Object::findAny(name)->get<AppProbe>(); }
    eng::test::HeadlessGame game;
};

// Each row posts all its events first and delivers them in one go, then compares what the listener
// heard and the state that is left.
TEST(AppState, OnlyChangesAreDeliveredAndTheStateFollowsThem) {
    struct Case {
        std::vector<AppEvent> posted;
        std::vector<AppEvent> delivered;
        bool focused, minimised, background;
    };
    using E = AppEvent;
    // Every row starts focused, not minimised and in the foreground. An event is dropped when it
    // would not change the state reached so far, not the state at the end: in lost, lost, gained
    // the second loss changes nothing and goes, while the gain is still delivered although it
    // leads back to where the row began.
    const Case cases[] = {
        {{E::FocusLost}, {E::FocusLost}, false, false, false},
        {{E::FocusLost, E::FocusLost, E::FocusGained}, {E::FocusLost, E::FocusGained}, true, false, false},
        // A restore of a window that was never minimised (SDL sends one after un-maximising).
        {{E::Restored}, {}, true, false, false},
        {{E::FocusLost, E::Minimised, E::Restored, E::FocusGained},
         {E::FocusLost, E::Minimised, E::Restored, E::FocusGained}, true, false, false},
        {{E::Minimised, E::Minimised}, {E::Minimised}, true, true, false},
        {{E::Background}, {E::Background}, true, false, true},
        {{E::Background, E::Foreground, E::Foreground}, {E::Background, E::Foreground}, true, false, false},
        {{E::Quitting, E::Quitting}, {E::Quitting}, true, false, false},
    };
    for (const Case& c : cases) {
        // A new state for each row, so no flag or listener carries over.
        eng::AppState state;
        std::vector<AppEvent> got;
        state.listen([&](AppEvent e) { got.push_back(e); });
        for (AppEvent e : c.posted) state.post(e);
        state.deliver(nullptr);
        EXPECT_EQ(got, c.delivered) << "after " << c.posted.size() << " events";
        EXPECT_EQ(state.focused(), c.focused);
        EXPECT_EQ(state.minimised(), c.minimised);
        EXPECT_EQ(state.inBackground(), c.background);
        EXPECT_EQ(state.hidden(), c.minimised || c.background);
    }
}

TEST(AppState, AListenerThatLeavesHearsNothingMoreAndOthersStillDo) {
    eng::AppState state;
    int first = 0, second = 0;
    // Declared ahead of the listener because the lambda needs the id that `listen` returns only
    // afterwards; it is set by the time anything is delivered.
    eng::AppState::ListenerId id = 0;
    // Leaves the list from inside its own call, so delivery has to cope with listeners changing
    // under it.
    id = state.listen([&](AppEvent) {
        ++first;
        state.unlisten(id);
    });
    state.listen([&](AppEvent) { ++second; });
    state.post(AppEvent::FocusLost);
    state.post(AppEvent::FocusGained);
    // Both events go out in this one call. The first listener must miss the second event although
    // it was already queued, which gives the counts 1 and 2.
    state.deliver(nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(AppEventsFromSdl, WindowAndAppEventsMapAndOthersDoNot) {
    struct Case {
        Uint32 type;
        Uint8 window;
        bool maps;
        AppEvent event;
    };
    // Maximising also maps to Restored. That does no harm for a window that was not minimised, as
    // the state drops a Restored that changes nothing.
    const Case cases[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, true, AppEvent::FocusLost},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, true, AppEvent::FocusGained},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true, AppEvent::Minimised},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, true, AppEvent::Restored},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED, true, AppEvent::Restored},
        {SDL_APP_WILLENTERBACKGROUND, 0, true, AppEvent::Background},
        {SDL_APP_DIDENTERFOREGROUND, 0, true, AppEvent::Foreground},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, false, {}},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_ENTER, false, {}},
        {SDL_KEYDOWN, 0, false, {}},
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = c.type;
        e.window.event = c.window;
        AppEvent out{};
        EXPECT_EQ(eng::SdlEvents::appEvent(e, out), c.maps) << c.type << "/" << int(c.window);
        // For an event that does not map only the return value counts; `out` is not looked at.
        if (c.maps) {
            EXPECT_EQ(out, c.event);
        }
    }
}

TEST_F(AppEvents, ReachEnabledBehavioursAtTheStartOfExactlyOneFrame) {
    // Run some frames first, so the probe's update count is already moving before it is compared.
    game.frames(2);
    auto before = game.framesRun();
    int updates = probe("Awake")->updates;
    // Posts the event and runs the one frame that delivers it.
    game.app(AppEvent::FocusLost);
    EXPECT_EQ(game.framesRun(), before + 1);
    ASSERT_EQ(probe("Awake")->heard, std::vector<AppEvent>{AppEvent::FocusLost});
    EXPECT_EQ(probe("Awake")->heardInFrame[0], eng::Engine::get().clock.frameCount);
    // The count taken inside the handler still equals the one from before the frame, so the event
    // came ahead of that frame's update.
    EXPECT_EQ(probe("Awake")->updatesWhenHeard, updates) << "before that frame's updates";
    EXPECT_FALSE(probe("Awake")->focusedAtLastUpdate) << "the state has changed when updates run";
    EXPECT_TRUE(probe("Off")->heard.empty()) << "a disabled behaviour hears nothing";
    EXPECT_TRUE(probe("Asleep")->heard.empty()) << "nor one on an inactive object";

    // The text form takes the script's names and returns a result with a message; a name it does
    // not know is refused.
    EXPECT_TRUE(game.app("minimised"));
    EXPECT_TRUE(eng::Engine::get().app.minimised());
    auto r = game.app("asleep");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "unknown app event \"asleep\"");
}

TEST_F(AppEvents, QuittingIsDeliveredAtOnceWithoutAFrame) {
    auto before = game.framesRun();
    game.app(AppEvent::Quitting);
    // No frame has run, yet the probe below has heard the event: quitting does not wait for a next
    // frame.
    EXPECT_EQ(game.framesRun(), before);
    EXPECT_EQ(probe("Awake")->heard, std::vector<AppEvent>{AppEvent::Quitting});
}

TEST(AppEventsHeadless, AnEventPushedIntoSdlsQueueReachesTheGame) {
    eng::test::HeadlessGame game({.drawing = true});
    ASSERT_TRUE(game.load("AppEventsTest"));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // an error.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    // Takes the event out of SDL's queue; the frame that follows hands it to the behaviours.
    game.backend()->pumpEvents();
    game.frames(1);
    EXPECT_FALSE(eng::Engine::get().app.focused());
    EXPECT_EQ(eng::Object::find("Awake")->get<AppProbe>()->heard, std::vector<AppEvent>{AppEvent::FocusLost});
}

TEST(AppEventsScript, TheAppVerbRunsOneFrameLikeAKey) {
    auto parsed = eng::automation::parseScript("load AppEventsTest\napp focus-lost\napp focus-gained\n", "a.fss");
    // The message is built only on failure, when there is a first error to print.
    ASSERT_TRUE(parsed.ok()) << parsed.errors[0];
    eng::test::HeadlessGame game;
    auto result = eng::automation::runScript(parsed.script, game);
    EXPECT_TRUE(result.ok());
    // One frame for each `app` line; `load` adds none to the count.
    EXPECT_EQ(game.framesRun(), 2u);
    EXPECT_EQ(eng::Object::find("Awake")->get<AppProbe>()->heard,
              (std::vector<AppEvent>{AppEvent::FocusLost, AppEvent::FocusGained}));
}

}  // namespace
