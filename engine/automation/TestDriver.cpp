/*
 * Drives the game from outside, one frame at a time, and compares its state with what a script or
 * test expects. Work happens between frames: a tap, a call or a key press is queued first, and
 * then one frame is run through step() so that the game handles it in its usual place.
 * Expectations read scenes, preferences and the log without running a frame, and report a mismatch
 * as a failed Check instead of throwing. stopReason_ and cutShort_ carry the end of a run from the
 * frame methods to the caller. HeadlessGame puts the shared engine, preferences, log and random
 * state back to a known start for each test.
 */
#include "engine/automation/TestDriver.h"

#include <cmath>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/Script.h"
#include "engine/automation/TreeDump.h"
#include "engine/backend/Backend.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/media/PngWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace eng::test {

namespace {

// A value as the message shows it: quoted, with quotes, backslashes and line breaks escaped.
std::string quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            // A line break becomes a backslash and an n, so a text of several lines still gives a
            // message on one line. Other control characters pass through as they are.
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string str(std::string_view s) { return std::string(s); }

// Nine significant digits are enough to tell any two 32-bit floats apart. A stored 0.1 therefore
// shows as 0.100000001 once it has been widened to double.
std::string number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// Added to a mismatch so that the reader can tell a key that was never written from one that holds
// the value shown.
std::string notStored(std::string_view key) { return Prefs::hasKey(key) ? "" : " (not stored)"; }

}  // namespace

// --- Frames ----------------------------------------------------------------------------

void Driver::step() {
    Engine::get().frame(kFrame);
    // Files asked for in this frame (photos, gallery saves) are written before the next one,
    // so that a run reaches the same step on every machine however fast its frames go.
    PngWriter::waitIdle();
    ++framesRun_;
    // afterFrame is asked only until it gives a reason, so the first reason is kept and later
    // frames cannot replace it. An empty string means go on.
    if (afterFrame && stopReason_.empty()) stopReason_ = afterFrame();
}

// The stop is tested before each frame, not after it. If frames(3) is stopped by its third frame,
// the loop has run out and cutShort_ stays false; if the second frame stops it, the test before
// the third sets cutShort_. A count of zero or less runs nothing and is not cut short.
void Driver::frames(long long n) {
    cutShort_ = false;
    for (long long i = 0; i < n; ++i) {
        if (stopped()) {
            cutShort_ = true;
            return;
        }
        step();
    }
}

void Driver::wait(double seconds) { frames(automation::framesForSeconds(seconds)); }

void Driver::play(double seconds) {
    // Without a playFor hook, playing is the same as waiting: play(1) runs 60 frames.
    if (!playFor) return wait(seconds);
    cutShort_ = false;
    if (stopped()) {
        cutShort_ = true;
        return;
    }
    // The hook returns an empty string when it played the whole time. Any other result is both the
    // stop reason and the sign that the time was not played out.
    if (std::string why = playFor(seconds); !why.empty()) {
        stopReason_ = why;
        cutShort_ = true;
    }
}

// --- Scenes ----------------------------------------------------------------------------

Check Driver::load(std::string_view scene) {
    auto& scenes = Engine::get().scenes;
    // The same request a behaviour makes (and the same log line when the name is unknown),
    // applied at once because we are between frames, where a load would land anyway.
    if (!scenes.load(scene)) return Check::fail("cannot load " + quote(scene) + ": no scene named " + str(scene));
    // No frame is run here, so framesRun_ does not change; the next step runs the first frame
    // after the load.
    scenes.applyPending();
    return Check::pass();
}

Check Driver::openFirstScene() {
    const SceneDef* first = SceneCatalogue::byIndex(0);
    if (!first) return Check::fail("the build has no first scene (nothing at build position 0)");
    Engine::get().scenes.open(*first);
    return Check::pass();
}

// --- Acting ----------------------------------------------------------------------------

Object* Driver::object(std::string_view nameOrPath) const { return Object::find(nameOrPath); }

// Looks the object up without needing it to be active, which lets tap and the expectations say
// "inactive" rather than "no object". A path is cut at its first slash: "Menu/Panel/Ok" looks for
// an object named Menu and asks it for "Panel/Ok". When several objects share the first name, the
// walk goes on until one of them has the rest of the path.
Object* Driver::anyObject(std::string_view nameOrPath) {
    auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) return Object::findAny(nameOrPath);
    std::string_view first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    Object* found = nullptr;
    walkObjects(
        [&](Object& o) {
            if (o.name == first)
                if (Object* hit = o.findChild(rest)) {
                    found = hit;
                    // Returning false ends the walk, so the first match is the one kept.
                    return false;
                }
            return true;
        },
        true);
    return found;
}

// Each check returns before anything is queued, so a refused tap runs no frame and leaves the game
// as it was. The order goes from the object to its Button to the state of that Button, so the
// message names the first thing in the way.
Check Driver::tap(std::string_view nameOrPath) {
    std::string what = "cannot tap " + quote(nameOrPath) + ": ";
    Object* o = Object::find(nameOrPath);
    if (!o) {
        if (anyObject(nameOrPath)) return Check::fail(what + "it is inactive");
        return Check::fail(what + "no object named " + str(nameOrPath));
    }
    auto* button = o->get<Button>();
    if (!button) return Check::fail(what + "it has no Button");
    if (!button->enabled()) return Check::fail(what + "its Button is disabled");
    if (!button->interactable) return Check::fail(what + "its Button is not interactable");
    // Handled at the start of the next frame, where the input of a real tap is handled.
    std::weak_ptr<LifeToken> life = button->life();
    // The lambda holds a plain pointer, which is used only after the life token shows that the
    // button still exists. If something earlier in the frame destroys it, the click is dropped,
    // and the tap still passes.
    MainQueue::post([button, life] {
        if (auto t = life.lock(); t && t->alive) button->click();
    });
    step();
    return Check::pass();
}

void Driver::key(Key k) {
    Engine::get().input.pushKey(k);
    step();
}

Check Driver::key(std::string_view name) {
    Key k{};
    if (!automation::keyFromName(name, k)) return Check::fail("unknown key " + quote(name));
    key(k);
    return Check::pass();
}

void Driver::app(AppEvent e) {
    auto& engine = Engine::get();
    engine.app.post(e);
    // Quitting is delivered at once and runs no frame, so framesRun_ stays the same. Other events
    // wait in the queue for the frame that step() runs.
    if (e == AppEvent::Quitting)
        engine.deliverAppEvents();
    else
        step();
}

Check Driver::app(std::string_view name) {
    AppEvent e{};
    if (!appEventFromName(name, e)) return Check::fail("unknown app event " + quote(name));
    app(e);
    return Check::pass();
}

// Searches twice: first among active, enabled components, then through the whole tree, so that a
// running instance is preferred to a disabled one or one on an inactive object. The name must
// equal typeName() exactly, so naming a base class does not find a derived one. Components about
// to be destroyed are passed over both times.
Behaviour* Driver::behaviour(std::string_view cls) const {
    for (Component* c : Engine::get().activeComponents())
        if (c && c->isActiveAndEnabled() && !c->destroyPending() && cls == c->typeName())
            if (auto* b = dynamic_cast<Behaviour*>(c)) return b;
    Behaviour* found = nullptr;
    walkObjects(
        [&](Object& o) {
            // A component with the right name that is not a Behaviour leaves found null, and the
            // search goes on.
            for (auto& c : o.components())
                if (!c->destroyPending() && cls == c->typeName())
                    if ((found = dynamic_cast<Behaviour*>(c.get()))) return false;
            return true;
        },
        true);
    return found;
}

// The argument is checked against the operation's declared kind before the instance is looked for,
// so a wrong script line gets the same message whatever the scene holds. Only the Int kind looks
// at the type of the value; for other kinds that take an argument, its presence is enough here.
Check Driver::call(std::string_view cls, std::string_view op, OpArg arg) {
    std::string what = "cannot call " + str(cls) + "." + str(op) + ": ";
    if (!OpRegistry::hasClass(cls)) return Check::fail(what + "unknown class " + str(cls));
    const OpDef* def = OpRegistry::find(cls, op);
    if (!def) return Check::fail(what + str(cls) + " has no operation " + str(op));
    bool hasArg = !std::holds_alternative<std::monostate>(arg);
    if (def->kind == ArgKind::None && hasArg) return Check::fail(what + "it takes no argument");
    if (def->kind != ArgKind::None && !hasArg) return Check::fail(what + "it needs an argument");
    if (def->kind == ArgKind::Int && !std::holds_alternative<int>(arg))
        return Check::fail(what + "it takes a whole number, got " + quote(argAsString(arg)));
    Behaviour* b = behaviour(cls);
    if (!b) return Check::fail(what + "no live " + str(cls) + " in the scene");
    std::weak_ptr<LifeToken> life = b->life();
    // The operation name is copied into a string because the lambda runs later, when the text
    // behind the view may be gone. The life token guards the pointer as it does in tap.
    MainQueue::post([b, life, name = str(op), arg = std::move(arg)] {
        if (auto t = life.lock(); t && t->alive) OpRegistry::invoke(*b, name, arg);
    });
    step();
    return Check::pass();
}

// Splits at the first dot, so "Door.Open.Fast" means class Door and operation "Open.Fast".
Check Driver::call(std::string_view classDotOp, OpArg arg) {
    auto dot = classDotOp.find('.');
    if (dot == std::string_view::npos) return Check::fail(quote(classDotOp) + " is not CLASS.OPERATION");
    return call(classDotOp.substr(0, dot), classDotOp.substr(dot + 1), std::move(arg));
}

void Driver::setInt(std::string_view key, int value) { Prefs::setInt(key, value); }
void Driver::setFloat(std::string_view key, float value) { Prefs::setFloat(key, value); }
void Driver::setString(std::string_view key, std::string_view value) { Prefs::setString(key, value); }

// --- Expectations ----------------------------------------------------------------------

Check Driver::expectScene(std::string_view name) const {
    const std::string& now = Engine::get().scenes.activeName();
    if (now == name) return Check::pass();
    return Check::fail("expected scene " + str(name) + ", got " + (now.empty() ? std::string("no scene") : now));
}

// Object::find gives null both for an inactive object and for a missing one, so expecting inactive
// also passes when no such object exists. Only a failed expectation of active tells the two apart.
Check Driver::expectActive(std::string_view nameOrPath, bool active) const {
    bool isActive = Object::find(nameOrPath) != nullptr;
    if (isActive == active) return Check::pass();
    if (active) {
        bool exists = anyObject(nameOrPath) != nullptr;
        return Check::fail("expected " + str(nameOrPath) + " active, got " +
                           (exists ? std::string("inactive") : "no object named " + str(nameOrPath)));
    }
    return Check::fail("expected " + str(nameOrPath) + " inactive, got active");
}

// An empty result can mean no active object, no Text, or a Text that is empty; expectText reports
// these cases separately.
std::string Driver::text(std::string_view nameOrPath) const {
    Object* o = Object::find(nameOrPath);
    if (!o) return {};
    auto* t = o->getInChildren<Text>();
    return t ? t->text : std::string();
}

Check Driver::expectText(std::string_view nameOrPath, std::string_view expected) const {
    std::string head = "expected text " + quote(expected) + " on " + str(nameOrPath) + ", got ";
    Object* o = Object::find(nameOrPath);
    if (!o) {
        if (anyObject(nameOrPath)) return Check::fail(head + str(nameOrPath) + " inactive");
        return Check::fail(head + "no object named " + str(nameOrPath));
    }
    auto* t = o->getInChildren<Text>();
    if (!t) return Check::fail(head + "no Text on it");
    if (t->text == expected) return Check::pass();
    return Check::fail(head + quote(t->text));
}

// Both ends count: 3..5 accepts 3 and 5. Equal ends are shown as a single number in the message.
Check Driver::expectInt(std::string_view key, long long min, long long max) const {
    long long v = Prefs::getInt(key);
    if (v >= min && v <= max) return Check::pass();
    std::string want = min == max ? std::to_string(min) : "in " + std::to_string(min) + ".." + std::to_string(max);
    return Check::fail("expected int " + str(key) + " " + want + ", got " + std::to_string(v) + notStored(key));
}

// The tolerance is 0.0001 up to a magnitude of 1 and grows with the expected value after that:
// expecting 2000 accepts 1999.8 to 2000.2.
Check Driver::expectFloat(std::string_view key, double value) const {
    double v = Prefs::getFloat(key);
    // Stored floats are 32-bit, so compare at about their precision.
    double tolerance = 1e-4 * std::max(1.0, std::fabs(value));
    if (std::fabs(v - value) <= tolerance) return Check::pass();
    return Check::fail("expected float " + str(key) + " " + number(value) + ", got " + number(v) + notStored(key));
}

Check Driver::expectFloatIn(std::string_view key, double min, double max) const {
    double v = Prefs::getFloat(key);
    // The end with the larger magnitude sets the slack for both. A range of 0..500 gives 0.05, so
    // -0.05 to 500.05 passes.
    double tolerance = 1e-4 * std::max({1.0, std::fabs(min), std::fabs(max)});
    if (v >= min - tolerance && v <= max + tolerance) return Check::pass();
    return Check::fail("expected float " + str(key) + " in " + number(min) + ".." + number(max) + ", got " +
                       number(v) + notStored(key));
}

Check Driver::expectString(std::string_view key, std::string_view value) const {
    std::string v = Prefs::getString(key);
    if (v == value) return Check::pass();
    return Check::fail("expected string " + str(key) + " " + quote(value) + ", got " + quote(v) + notStored(key));
}

// The text may be anywhere in a line, and the line may come from an earlier step, as long as the
// log has not been cleared since. Clear the log first to test what one step writes.
Check Driver::expectLog(std::string_view text) const {
    const auto& lines = Log::lines();
    for (auto& l : lines)
        if (l.find(text) != std::string::npos) return Check::pass();
    std::string got = lines.empty() ? std::string("an empty log")
                                    : "none among " + std::to_string(lines.size()) + " lines (last: " +
                                          quote(lines.back()) + ")";
    if (!Log::enabled()) got += "; the log is switched off";
    return Check::fail("expected a log line containing " + quote(text) + ", got " + got);
}

void Driver::clearLog() { Log::clear(); }

// --- Records ---------------------------------------------------------------------------

Check Driver::screenshot(const std::string& pngPath) {
    if (!backend_) return Check::fail("cannot take screenshot " + pngPath + ": nothing draws in this run");
    std::filesystem::path p(pngPath);
    std::error_code ec;
    // An error here is left in ec, and a folder that could not be made shows up when the file
    // itself is written.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // Draw what is there now: a load between frames has not been drawn yet.
    if (auto& render = Engine::get().render) render();
    if (auto& overlay = Engine::get().renderSystemOverlay) overlay();
    backend_->present();
    // The log's length is noted before the attempt, so that only a line added during it is taken
    // as the reason, not an older, unrelated one.
    std::size_t logged = Log::lines().size();
    if (!backend_->screenshot(pngPath)) {
        const auto& lines = Log::lines();
        std::string why = lines.size() > logged ? lines.back() : "";
        // The backend's own line already says which screenshot failed; keep only its reason.
        for (const std::string& said : {"screenshot " + pngPath + " failed: ", std::string("screenshot failed: ")})
            if (why.rfind(said, 0) == 0) why.erase(0, said.size());
        return Check::fail("screenshot " + pngPath + " failed" + (why.empty() ? "" : ": " + why));
    }
    return Check::pass();
}

nlohmann::ordered_json Driver::tree() const {
    return automation::dumpTree(framesRun_);
}

Check Driver::dump(const std::string& jsonPath) const {
    std::filesystem::path p(jsonPath);
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // Binary mode keeps line ends the same on every platform, and an earlier dump at this path is
    // replaced.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    if (!out) return Check::fail("cannot write " + jsonPath);
    // A text that is not valid UTF-8 (typed, pasted, read from a file) is written with U+FFFD in
    // its place: a dump never throws on what the scene holds.
    out << tree().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!out) return Check::fail("cannot write " + jsonPath);
    return Check::pass();
}

// --- A fresh game per test -------------------------------------------------------------

namespace {
std::vector<std::function<void()>>& resetHooks() {
    // Built on first use, so a hook can be registered from a static initialiser in another source
    // file, whatever order those run in.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

// Hooks stay registered for the rest of the process and run, in the order they were added, for
// each HeadlessGame built afterwards.
void HeadlessGame::onReset(std::function<void()> hook) { resetHooks().push_back(std::move(hook)); }

// The order matters. The log is cleared after the engine reset, so lines from tearing down the
// last game cannot satisfy an expectLog in this one. The seed is set before the hooks run, so
// random numbers they draw repeat as well.
HeadlessGame::HeadlessGame(HeadlessOptions options) {
    Engine::reset();
    Prefs::openInMemory();
    Log::setEnabled(true);
    Log::clear();
    Random::seed(options.seed);
    for (auto& hook : resetHooks()) hook();
    if (options.drawing) {
        BackendOptions bo;
        bo.headless = true;
        bo.assetsDir = Assets::dir().string();
        std::string error;
        // These are shared statics, saved before the backend is created so that the destructor can
        // put back what was there, whatever the backend installs.
        savedPreload_ = SceneManager::preloadPicture;
        savedRelease_ = SceneManager::releaseUnused;
        savedShown_ = SceneManager::picturesShown;
        ownedBackend_ = Backend::create(bo, &error);
        // A backend that fails to start does not end the construction; the reason goes to the log
        // and the game goes on without drawing.
        if (!ownedBackend_) Log::line("headless backend did not start: " + error);
        setBackend(ownedBackend_.get());
    }
}

HeadlessGame::~HeadlessGame() {
    // Scenes go first: their pictures belong to the backend.
    Engine::reset();
    if (ownedBackend_) {
        ownedBackend_.reset();
        // Put back after the backend is gone, so that nothing it does to these hooks while
        // shutting down carries over to the next game.
        SceneManager::preloadPicture = savedPreload_;
        SceneManager::releaseUnused = savedRelease_;
        SceneManager::picturesShown = savedShown_;
    }
}

}  // namespace eng::test
