#include "engine/automation/ScriptRunner.h"

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"

namespace eng::automation {

namespace {

using Verb = Step::Verb;

// Whether a failed step leaves the game somewhere the later steps were not written for.
bool stopsScript(Verb v) { return v == Verb::Load || v == Verb::Tap || v == Verb::Key || v == Verb::Call; }

test::Check runStep(const Step& s, test::Driver& d) {
    switch (s.verb) {
    case Verb::Seed: Random::seed(s.seed); return {};
    case Verb::Load: return d.load(s.name);
    case Verb::Frames: d.frames(s.count); return {};
    case Verb::Wait: d.wait(s.seconds); return {};
    case Verb::Play: d.play(s.seconds); return {};
    case Verb::Tap: return d.tap(s.name);
    case Verb::Key: d.key(s.key); return {};
    case Verb::App: d.app(s.app); return {};
    case Verb::Call: return d.call(s.name, s.op, s.arg);
    case Verb::SetInt: d.setInt(s.name, int(s.lo)); return {};
    case Verb::SetFloat: d.setFloat(s.name, float(s.real)); return {};
    case Verb::SetString: d.setString(s.name, s.value); return {};
    case Verb::ExpectScene: return d.expectScene(s.name);
    case Verb::ExpectActive: return d.expectActive(s.name, s.yes);
    case Verb::ExpectText: return d.expectText(s.name, s.value);
    case Verb::ExpectInt: return d.expectInt(s.name, s.lo, s.hi);
    case Verb::ExpectFloat: return s.range ? d.expectFloatIn(s.name, s.real, s.realHi) : d.expectFloat(s.name, s.real);
    case Verb::ExpectString: return d.expectString(s.name, s.value);
    case Verb::ExpectLog: return d.expectLog(s.value);
    case Verb::ClearLog: d.clearLog(); return {};
    case Verb::Screenshot: return d.screenshot(s.name);
    case Verb::Dump: return d.dump(s.name);
    }
    return test::Check::fail("unknown step");
}

}  // namespace

RunResult runScript(const Script& script, test::Driver& driver) {
    RunResult r;
    auto where = [&](int line) { return script.file + ":" + std::to_string(line) + ": "; };
    const auto& steps = script.steps;
    std::size_t i = 0;
    // Seeds come before the game starts, so that the first scene's draws repeat too.
    for (; i < steps.size() && steps[i].verb == Verb::Seed; ++i, ++r.stepsRun) Random::seed(steps[i].seed);
    bool startsWithLoad = i < steps.size() && steps[i].verb == Verb::Load;
    if (!startsWithLoad) {
        if (auto c = driver.openFirstScene(); !c) {
            r.failures.push_back(script.file + ": " + c.message);
            r.stepsSkipped = int(steps.size() - i);
            return r;
        }
    }
    for (; i < steps.size(); ++i) {
        const Step& s = steps[i];
        std::uint64_t failedWrites = Prefs::failedWrites();
        test::Check c = runStep(s, driver);
        ++r.stepsRun;
        bool stepFailed = !c;
        // A step whose writes did not reach the disk has not done what it was for.
        if (c && Prefs::failedWrites() > failedWrites)
            c = test::Check::fail("progress could not be saved: " + Prefs::problem());
        if (driver.stopped()) {
            if (!c) r.failures.push_back(where(s.line) + c.message);
            r.stepsSkipped = int(steps.size() - i - 1);
            bool cutShort = (s.verb == Verb::Frames || s.verb == Verb::Wait || s.verb == Verb::Play) && driver.cutShort();
            if (r.stepsSkipped > 0)
                r.failures.push_back(where(s.line) + driver.stopReason() + "; " + std::to_string(r.stepsSkipped) +
                                     " more step" + (r.stepsSkipped == 1 ? "" : "s") + " not run");
            // The game quitting as the last step ends is a way to finish; a stop from outside
            // (a signal, the window closed) or one that cut the last step short is not.
            else if (cutShort || driver.stopReason() != test::Driver::kGameQuit)
                r.failures.push_back(where(s.line) + driver.stopReason() +
                                     (cutShort ? " before this step finished" : ""));
            return r;
        }
        if (c) continue;
        r.failures.push_back(where(s.line) + c.message);
        if (stepFailed && stopsScript(s.verb)) {
            r.stepsSkipped = int(steps.size() - i - 1);
            if (r.stepsSkipped > 0)
                r.failures.back() += " (script stopped; " + std::to_string(r.stepsSkipped) + " more step" +
                                     (r.stepsSkipped == 1 ? "" : "s") + " not run)";
            return r;
        }
    }
    return r;
}

}  // namespace eng::automation
