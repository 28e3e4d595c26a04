#pragma once
// How an event classes a judged look: the steps of each class rule.
#include "game/state/LookCondition.h"

namespace events {

enum class ClassRule { Common, Fairy, Prom };
enum class LookClass { High, Medium, Fail };
// The first step whose condition holds classes the look; none: it fails.
struct ClassStep {
    Condition when;
    LookClass cls = LookClass::Fail;
    bool cheer = false;  // the judges cheer on top of the panel
};
struct ClassRuleSteps {
    int count = 0;
    ClassStep steps[4] = {};
};

}  // namespace events
