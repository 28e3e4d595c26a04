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

// The style scores a class draws from, both ends included: 8 or 9 for a high look, 4 to 6 for a
// medium one; a failed look gets none. The judging draws from these and the medals follow them.
struct ScoreRange {
    int lo = 0, hi = 0;
};
constexpr ScoreRange styleScores(LookClass c) {
    return c == LookClass::High ? ScoreRange{8, 9} : c == LookClass::Medium ? ScoreRange{4, 6} : ScoreRange{};
}

}  // namespace events
