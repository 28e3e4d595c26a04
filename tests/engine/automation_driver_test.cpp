// The test driver and the script runner against a small throwaway scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/TestDriver.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// Records what the driver makes it do, and in which frame.
class AutomationProbe : public eng::Behaviour {
    FS_BEHAVIOUR(AutomationProbe)
public:
    // Notes the current frame and how many updates had run by then, so that a test can tell on
    // which side of update() the click arrived.
    void Count() {
        ++count;
        calledInFrame = eng::Engine::get().clock.frameCount;
        updatesBeforeCall = updates;
    }
    void Add(int n) { count += n; }
    // Writes to the preferences, so the result can be checked with expectString and needs no field
    // of its own.
    void Name(std::string s) { eng::Prefs::setString("probe.name", s); }
    int count = 0;
    int updates = 0;
    // -1 means that Count has not been called; 0 would mean a call before the first update.
    int updatesBeforeCall = -1;
    std::uint64_t calledInFrame = 0;

protected:
    void update() override { ++updates; }
};
// Makes the three methods callable by text such as "AutomationProbe.Count". A name that is not
// listed is answered with "has no operation", as the test with Fly shows.
FS_OPS(AutomationProbe, FS_OP(AutomationProbe, Count)FS_OP(AutomationProbe, Add)FS_OP(AutomationProbe, Name))

// Registered but never placed in a scene.
class AutomationAbsent : public eng::Behaviour {
    FS_BEHAVIOUR(AutomationAbsent)
public:
    // Gives the failing call a valid operation name, so the only thing left to complain about is
    // that no object carries this class.
    void Nothing() {}
};
FS_OPS(AutomationAbsent, FS_OP(AutomationAbsent, Nothing))

void buildScene(eng::Scene& s) {
    // An inactive probe comes first in tree order: calls must still reach the live one.
    auto* sleeping = s.createRoot("Sleeping");
    sleeping->add<AutomationProbe>();
    sleeping->setActive(false);

    auto* panel = s.createRoot("Panel");
    auto* probe = panel->add<AutomationProbe>();
    // The listener names its method by text, so "Count" has to match the name listed in FS_OPS.
    panel->addChild("Ok")->add<eng::Button>()->addListener(probe, "Count");
    auto* hidden = panel->addChild("Hidden");
    hidden->add<eng::Button>();
    // The object has a Button but is inactive, so a failed tap on it can only be about the
    // inactivity.
    hidden->setActive(false);
    panel->addChild("Locked")->add<eng::Button>()->interactable = false;
    // Has neither a Button nor a Text, which serves both the failing tap and the failing text
    // check.
    panel->addChild("Plain");
    auto* label = panel->addChild("Label");
    label->localPosition = {10, 20, 0};
    label->add<eng::Text>()->text = "Hello world";
    // A button whose caption is a child: expect text reads the Text below it.
    auto* play = panel->addChild("Play");
    play->add<eng::Button>();
    play->addChild("Caption")->add<eng::Text>()->text = "Play!";
}

// These objects register their scenes while the program starts, before any test can ask for them
// by name.
const eng::SceneRegistrar registered{"AutomationTest", 950, buildScene};
const eng::SceneRegistrar other{"AutomationOther", 951, [](eng::Scene& s) { s.createRoot("Elsewhere"); }};

class Driver : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes googletest skip the test body, so probe() is not used without
    // its scene.
    void SetUp() override { ASSERT_TRUE(game.load("AutomationTest")) << "setup"; }
    // Looks the probe up again on each call and checks nothing on the way, so it may be used only
    // while AutomationTest is the loaded scene.
    AutomationProbe* probe() { return eng::Object::find("Panel")->get<AutomationProbe>(); }

    // googletest builds a new fixture object for each test, so each one starts with its own game.
    eng::test::HeadlessGame game;
};

TEST_F(Driver, TapClicksAtTheStartOfExactlyOneFrame) {
    game.frames(3);
    int updates = probe()->updates;
    auto before = game.framesRun();
    EXPECT_TRUE(game.tap("Panel/Ok"));
    EXPECT_EQ(game.framesRun(), before + 1);
    EXPECT_EQ(probe()->count, 1);
    EXPECT_EQ(probe()->calledInFrame, eng::Engine::get().clock.frameCount);
    // The probe counts an update in every frame. A click handled after this frame's update would
    // have recorded updates + 1.
    EXPECT_EQ(probe()->updatesBeforeCall, updates) << "the click comes before that frame's updates";
    EXPECT_TRUE(game.tap("Ok")) << "by name as well as by path";
    EXPECT_EQ(probe()->count, 2);
}

TEST_F(Driver, TapFailsClearlyAndDoesNotRunAFrame) {
    // The messages are compared whole, so a change of wording in the driver has to be made here
    // too.
    struct Case {
        const char* name;
        const char* message;
    };
    for (auto c : {Case{"Nope", "cannot tap \"Nope\": no object named Nope"},
                   Case{"Hidden", "cannot tap \"Hidden\": it is inactive"},
                   Case{"Panel/Hidden", "cannot tap \"Panel/Hidden\": it is inactive"},
                   Case{"Plain", "cannot tap \"Plain\": it has no Button"},
                   Case{"Locked", "cannot tap \"Locked\": its Button is not interactable"}}) {
        auto before = game.framesRun();
        auto r = game.tap(c.name);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.message, c.message);
        // A refused tap must not move the game on, or a script's later steps would run at a
        // different frame than expected.
        EXPECT_EQ(game.framesRun(), before) << c.name;
    }
}

TEST_F(Driver, CallReachesTheLiveBehaviourAndNamesWhatIsWrong) {
    EXPECT_TRUE(game.call("AutomationProbe.Count"));
    EXPECT_EQ(probe()->count, 1);
    EXPECT_EQ(eng::Object::findAny("Sleeping")->get<AutomationProbe>()->count, 0);
    // The class and the operation can be given apart or joined by a dot. The count goes from 1 to
    // 1 + 4 = 5.
    EXPECT_TRUE(game.call("AutomationProbe", "Add", 4));
    EXPECT_EQ(probe()->count, 5);
    EXPECT_TRUE(game.call("AutomationProbe.Name", std::string("Ava Rose")));
    EXPECT_TRUE(game.expectString("probe.name", "Ava Rose"));

    struct Case {
        const char* target;
        eng::OpArg arg;
        const char* message;
    };
    // An empty argument {} stands for none at all. The first three cases fail while looking for
    // the target, the last three over the argument.
    for (auto& c : {Case{"Nobody.Count", {}, "cannot call Nobody.Count: unknown class Nobody"},
                    Case{"AutomationProbe.Fly", {}, "cannot call AutomationProbe.Fly: AutomationProbe has no operation Fly"},
                    Case{"AutomationAbsent.Nothing", {}, "cannot call AutomationAbsent.Nothing: no live AutomationAbsent in the scene"},
                    Case{"AutomationProbe.Count", 3, "cannot call AutomationProbe.Count: it takes no argument"},
                    Case{"AutomationProbe.Add", {}, "cannot call AutomationProbe.Add: it needs an argument"},
                    Case{"AutomationProbe.Add", std::string("x"),
                         "cannot call AutomationProbe.Add: it takes a whole number, got \"x\""}}) {
        auto r = game.call(c.target, c.arg);
        EXPECT_FALSE(r.ok) << c.target;
        EXPECT_EQ(r.message, c.message);
    }
}

TEST_F(Driver, ExpectationsSayWhatWasExpectedAndWhatWasThere) {
    eng::Prefs::setInt("Coins", 7);
    eng::Prefs::setFloat("Volume", 0.5f);
    // This has to be the only line in the log, because one of the messages below states the number
    // of lines.
    eng::Log::line("ad loaded: house advert 2");
    struct Case {
        eng::test::Check check;
        const char* message;  // nullptr: holds
    };
    // The checks run here, while the array is being filled, so the values and the log line above
    // must already be in place. Range ends are included: 0.5 lies in 0..0.5. A single float is
    // compared with some tolerance, so 0.50001 matches 0.5. An object that does not exist counts
    // as inactive, so expecting "Nope" to be inactive holds.
    Case cases[] = {
        {game.expectScene("AutomationTest"), nullptr},
        {game.expectScene("MainMenu"), "expected scene MainMenu, got AutomationTest"},
        {game.expectActive("Panel/Ok"), nullptr},
        {game.expectActive("Hidden", false), nullptr},
        {game.expectActive("Nope", false), nullptr},
        {game.expectActive("Hidden"), "expected Hidden active, got inactive"},
        {game.expectActive("Nope"), "expected Nope active, got no object named Nope"},
        {game.expectActive("Label", false), "expected Label inactive, got active"},
        {game.expectText("Label", "Hello world"), nullptr},
        {game.expectText("Play", "Play!"), nullptr},
        {game.expectText("Label", "Bye"), "expected text \"Bye\" on Label, got \"Hello world\""},
        {game.expectText("Plain", "x"), "expected text \"x\" on Plain, got no Text on it"},
        {game.expectText("Hidden", "x"), "expected text \"x\" on Hidden, got Hidden inactive"},
        {game.expectInt("Coins", 7), nullptr},
        {game.expectInt("Coins", 5, 9), nullptr},
        {game.expectInt("Coins", 3, 5), "expected int Coins in 3..5, got 7"},
        {game.expectInt("Gems", 2), "expected int Gems 2, got 0 (not stored)"},
        {game.expectFloat("Volume", 0.50001), nullptr},
        {game.expectFloat("Volume", 0.6), "expected float Volume 0.6, got 0.5"},
        {game.expectFloatIn("Volume", 0, 0.5), nullptr},
        {game.expectString("Name", "Mia"), "expected string Name \"Mia\", got \"\" (not stored)"},
        {game.expectLog("house advert"), nullptr},
        {game.expectLog("reward"),
         "expected a log line containing \"reward\", got none among 1 lines (last: \"ad loaded: house advert 2\")"},
    };
    for (auto& c : cases) {
        if (!c.message) {
            EXPECT_TRUE(c.check);
        } else {
            // Reads ok directly, and the expected message is printed on failure to show which
            // entry of the table broke.
            EXPECT_FALSE(c.check.ok) << c.message;
            EXPECT_EQ(c.check.message, c.message);
        }
    }
    game.clearLog();
    EXPECT_FALSE(game.expectLog("house advert").ok);
}

TEST_F(Driver, WaitRunsSixtiethsAndKeysRunOneFrame) {
    auto start = game.framesRun();
    game.wait(1);
    EXPECT_EQ(game.framesRun() - start, 60u);
    game.wait(0.1);
    // Counted from the same start: 60 frames for one second, then 6 for a tenth of a second. The
    // key press below adds one more and makes 67.
    EXPECT_EQ(game.framesRun() - start, 66u);
    EXPECT_TRUE(game.key("back"));
    EXPECT_EQ(game.framesRun() - start, 67u);
    // An unknown key is refused with a failed check.
    EXPECT_FALSE(game.key("q").ok);
}

TEST_F(Driver, LoadingAnUnknownSceneFailsWithTheLogLineAndChangesNothing) {
    auto r = game.load("Nowhere");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "cannot load \"Nowhere\": no scene named Nowhere");
    EXPECT_TRUE(eng::Log::contains("no scene named Nowhere"));
    // The failed load leaves the old scene active, so a game is never left without one by a wrong
    // name.
    EXPECT_TRUE(game.expectScene("AutomationTest"));
    EXPECT_TRUE(game.load("AutomationOther"));
    EXPECT_TRUE(game.expectScene("AutomationOther")) << "a load lands at once, between frames";
}

TEST_F(Driver, TheTreeShowsNamesActivityPositionsAndTexts) {
    auto tree = game.tree();
    EXPECT_EQ(tree["scene"], "AutomationTest");
    // Points into tree, so it is valid only while tree lives and is not changed. The loops below
    // go by reference; with copies the pointer would dangle.
    const nlohmann::ordered_json* label = nullptr;
    for (auto& root : tree["objects"])
        if (root["name"] == "Panel")
            for (auto& ch : root["children"])
                if (ch["name"] == "Label") label = &ch;
    ASSERT_NE(label, nullptr) << tree.dump(2);
    EXPECT_EQ((*label)["text"], "Hello world");
    // The position is an array in the order x, y, z, so index 1 is the 20 given to the label in
    // buildScene.
    EXPECT_EQ((*label)["position"][1], 20.0);
    EXPECT_EQ((*label)["active"], true);
    // Sleeping was created first and therefore comes first. Its presence also shows that the tree
    // lists inactive objects.
    EXPECT_EQ(tree["objects"][0]["active"], false) << "the sleeping probe";
    EXPECT_FALSE(game.screenshot("x.png").ok) << "no drawing was asked for";
}

// Scripts run through the same driver.
eng::automation::RunResult run(const std::string& source, eng::test::Driver& d) {
    // "t.fss" is not a file on disk, only the name that failure messages put before the line
    // number.
    auto parsed = eng::automation::parseScript(source, "t.fss");
    // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and so
    // cannot be used in a function that returns a result.
    EXPECT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : parsed.errors[0]);
    return eng::automation::runScript(parsed.script, d);
}

TEST(ScriptRun, ExpectFailuresAreAllReportedButAFailedTapStopsTheScript) {
    eng::test::HeadlessGame game;
    auto r = run(
        "seed 3\n"
        "load AutomationTest\n"
        "expect scene MainMenu\n"
        "set int Coins 4\n"
        "expect int Coins 5..9\n"
        "tap Hidden\n"
        "set int Coins 100\n"
        "expect int Coins 100\n",
        game);
    // ASSERT stops the test here if the count is wrong, so the indexing below cannot run past the
    // end.
    ASSERT_EQ(r.failures.size(), 3u);
    EXPECT_EQ(r.failures[0], "t.fss:3: expected scene MainMenu, got AutomationTest");
    EXPECT_EQ(r.failures[1], "t.fss:5: expected int Coins in 5..9, got 4");
    EXPECT_EQ(r.failures[2], "t.fss:6: cannot tap \"Hidden\": it is inactive (script stopped; 2 more steps not run)");
    EXPECT_EQ(eng::Prefs::getInt("Coins"), 4);
    EXPECT_EQ(eng::Engine::get().scenes.loadsDone(), 1u) << "a leading load starts there, not at the first scene";
}

TEST(ScriptRun, WithoutALeadingLoadTheGameStartsAtTheFirstScene) {
    eng::test::HeadlessGame game;
    const eng::SceneDef* first = eng::SceneCatalogue::byIndex(0);
    ASSERT_NE(first, nullptr);
    auto r = run("expect scene " + first->name + "\nframes 2\nload AutomationTest\ntap Ok\n", game);
    // What stands after << is evaluated only when the check fails, so failures[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(r.ok()) << r.failures[0];
    // Two frames from the frames step and one from the tap. Neither the start nor the load adds to
    // the count.
    EXPECT_EQ(game.framesRun(), 3u);
    EXPECT_EQ(eng::Object::find("Panel")->get<AutomationProbe>()->count, 1);
}

TEST(ScriptRun, AnUnknownSceneStopsTheScriptWithTheLogsWords) {
    eng::test::HeadlessGame game;
    auto r = run("load Nowhere\nframes 10\n", game);
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0], "t.fss:1: cannot load \"Nowhere\": no scene named Nowhere (script stopped; 1 more step not run)");
    // The load failed before a frame was run, and the ten frames after it were dropped.
    EXPECT_EQ(game.framesRun(), 0u);
}

TEST(ScriptRun, AGameThatEndsBeforeTheLastStepFailsAtThatStep) {
    eng::test::HeadlessGame game;
    // Called after a frame; an empty string lets the game go on, and any other text ends the run
    // with that reason. Here the run ends at frame 5 of the 10 asked for.
    game.afterFrame = [&]() -> std::string { return game.framesRun() == 5 ? "the game quit" : ""; };
    auto r = run("load AutomationTest\nframes 10\nexpect scene AutomationTest\n", game);
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0], "t.fss:2: the game quit; 1 more step not run");
    EXPECT_EQ(game.framesRun(), 5u);
}

TEST(ScriptRun, AStopFromOutsideOrOneThatCutsTheLastStepShortFails) {
    struct Case {
        const char* why;
        std::uint64_t atFrame;
        const char* failure;  // "" when the run finished
    };
    // At frame 5 the step is cut short, so both kinds of stop fail. At frame 10 the last step is
    // complete: a closed window still counts as a failure, but a game that quits by itself has
    // finished its script.
    for (const Case& c : {Case{"the run was interrupted", 5, "t.fss:2: the run was interrupted before this step finished"},
                          Case{"the window was closed", 10, "t.fss:2: the window was closed"},
                          Case{eng::test::Driver::kGameQuit, 5, "t.fss:2: the game quit before this step finished"},
                          Case{eng::test::Driver::kGameQuit, 10, ""}}) {
        SCOPED_TRACE(std::string(c.why) + " at frame " + std::to_string(c.atFrame));
        eng::test::HeadlessGame game;
        game.afterFrame = [&]() -> std::string { return game.framesRun() == c.atFrame ? c.why : ""; };
        auto r = run("load AutomationTest\nframes 10\n", game);
        // Tests the first character, so an empty text selects the branch for a run that succeeds.
        if (*c.failure) {
            ASSERT_EQ(r.failures.size(), 1u);
            EXPECT_EQ(r.failures[0], c.failure);
        } else {
            EXPECT_TRUE(r.ok()) << r.failures[0];
        }
    }
}

TEST(ScriptRun, AStepWhoseWritesCannotBeSavedFails) {
    eng::test::HeadlessGame game;
    auto dir = std::filesystem::path(::testing::TempDir()) / ("fs-driver-full-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(eng::Prefs::open(dir / "prefs.sqlite3"));
    // Caps the database itself, so that SQLite reports it as full while the real disk has plenty
    // of room.
    eng::Prefs::capPages(1);
    std::string big(30000, 'x');
    auto r = run("load AutomationTest\nset string Look \"" + big + "\"\nexpect string Look \"" + big + "\"\n", game);
    // Only the set fails. The expectation after it holds, so the running game can still read the
    // long value that was not saved.
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0], "t.fss:2: progress could not be saved: the disk is full");
    // The store is shared by the whole process. It is moved off the file before the folder is
    // deleted, and later tests do not inherit the capped one.
    eng::Prefs::openInMemory();
    std::filesystem::remove_all(dir);
}

TEST(HeadlessGameDrawing, AFailedScreenshotSaysSoOnce) {
    eng::test::HeadlessGame game({.seed = 7, .drawing = true});
    ASSERT_TRUE(game.load("AutomationTest"));
    game.frames(1);
    // A folder that cannot exist: its parent is a file.
    auto file = std::filesystem::path(::testing::TempDir()) / ("fs-driver-notdir-" + std::to_string(::getpid()));
    std::ofstream(file) << "x";
    auto c = game.screenshot((file / "shot.png").string());
    EXPECT_FALSE(c.ok);
    // Only the beginning is compared, which leaves the reason that follows free to differ.
    EXPECT_EQ(c.message.rfind("screenshot " + (file / "shot.png").string() + " failed", 0), 0u) << c.message;
    // The second search starts one character past the first match, so finding nothing means that
    // the word stands in the message exactly once.
    EXPECT_EQ(c.message.find("failed", c.message.find("failed") + 1), std::string::npos) << c.message;
    std::filesystem::remove(file);
}

TEST(HeadlessGameDrawing, TakesScreenshotsAndLeavesNoPictureHooksBehind) {
    // Its own folder: the suite also runs whole in a second process at the same time.
    auto png = std::filesystem::path(::testing::TempDir()) / ("fs-driver-shot-" + std::to_string(::getpid())) / "panel.png";
    std::filesystem::remove_all(png.parent_path());
    // Only whether a hook is set is kept, since two std::function objects cannot be compared with
    // each other.
    bool hookBefore = bool(eng::SceneManager::preloadPicture);
    {
        // The game lives only inside this block, so its backend is gone before the hook is looked
        // at again.
        eng::test::HeadlessGame game({.seed = 7, .drawing = true});
        ASSERT_NE(game.backend(), nullptr) << eng::Log::lines().back();
        ASSERT_TRUE(game.load("AutomationTest"));
        game.frames(1);
        EXPECT_TRUE(game.screenshot(png.string()));
    }
    std::ifstream in(png, std::ios::binary);
    // Starts as zeros, so a missing or short file fails the comparison and no uninitialised memory
    // is read. The letters PNG follow the first byte of the signature.
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_EQ(bool(eng::SceneManager::preloadPicture), hookBefore) << "the backend that set it is gone";
    std::filesystem::remove_all(png.parent_path());
}

}  // namespace
