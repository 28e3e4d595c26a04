// Every subsystem that adds parts to the dress-up scenes, one call each, in build order. A
// subsystem keeps its builder in its own file and adds its call here.
#include "content/dressup/SceneParts.h"

#include "content/ChallengeContent.h"
#include "content/capture/CaptureParts.h"
#include "content/dressup/AdvertParts.h"
#include "content/dressup/ChecklistParts.h"
#include "content/dressup/JudgeParts.h"
#include "content/dressup/LookbookParts.h"
#include "content/dressup/SwatchParts.h"

namespace dressup {

void addSceneParts(const SceneParts& parts) {
    capture::addCaptureParts(parts);
    addAdvertParts(parts);
    addLookParts(parts);
    addJudgeParts(parts);
    addChallengeParts(parts);
    addChecklistParts(parts);
    addBoutiqueParts(parts);
    addSwatchParts(parts);
    addBackKey(parts);
}

}  // namespace dressup
