#pragma once
#include <string>
#include <vector>

#include "engine/automation/Script.h"
#include "engine/automation/TestDriver.h"

namespace eng::automation {

struct RunResult {
    std::vector<std::string> failures;  // "FILE:LINE: expected …, got …"
    int stepsRun = 0;
    int stepsSkipped = 0;  // after a failure that stops the script
    bool ok() const { return failures.empty(); }
};

// Runs a parsed script through a driver. The game starts from the first scene of the build,
// or, when the first step (after any `seed`) is `load SCENE`, from that scene alone.
//
// A failed expectation, screenshot or dump is recorded and the script goes on, so one run
// shows every mismatch; a failed load, tap, key or call stops it, because the steps after it
// would run against the wrong screen.
RunResult runScript(const Script& script, test::Driver& driver);

}  // namespace eng::automation
