#pragma once
// The one table of the eight events, compiled from assets/data/events.json (which the art tools
// and the event texts read too): scenes and their build positions, the stored keys, the judging
// and scoring rules, the title tag, the pop-up flag, the clash rules, the match rules and how the
// match's opponent is dressed.
#include <cstdint>
#include <string_view>

#include "game/state/LookClasses.h"
#include "game/state/LookCondition.h"
#include "game/state/OpponentSteps.h"

namespace events {

// What a judged play records besides its count.
enum class Scoring {
    FirstPlayTag,        // the first success earns the event's tag, unless the player is a Master
    NamesFirstTag,       // the first success names the tag, whatever the title was
    KeepsPreviousScore,  // the score replaces the kept one; the previous is kept aside
    Master,              // the title "Master"
};

// In this event, wearing `item` (a change operation) also hides the layer named `hides`.
struct Clash {
    const char* item;
    const char* hides;
};

struct Event {
    int number;
    const char* scene;       // the single-player scene
    const char* multiScene;  // the multiplayer twin
    int build, multiBuild;   // their build positions
    const char* wardrobe;    // its wardrobe file: assets/data/wardrobes/<wardrobe>.json
    const char* bestScore;   // kept style score, 0 to 9
    const char* levelPlayed;  // successful plays
    const char* completion;  // 1 once the event has been passed
    const char* multiBestScore;
    const char* multiPlayed;
    const char* multiWon;  // matches won there
    const char* popUp;  // "PopUpTrue1" … "PopUpTrue8"
    ClassRule classRule;
    Scoring scoring;
    const char* tag;  // the title earned by the first success; nullptr: none
    bool successOpensPopUp;  // a passed play sets keys::PopUpTrue from the completion marker
    int clashCount;
    Clash clashes[4];
    Condition dressed;   // a match refuses a look that fails this
    Condition winsWith;  // a match look that holds this always wins
    int opponentFirst, opponentCount;  // its steps in kOpponentSteps, in draw order
    // What the event calls each garment group, in the order of the Wear bits, as its task card
    // says it ("a tutu"); nullptr for a group its wardrobe does not have. Read through
    // rules::garmentWord.
    const char* words[20];
};

#include "game/state/EventTable.inc"

inline constexpr int kEventCount = int(sizeof kEvents / sizeof kEvents[0]);

// The event of a scene or of its "Multi-" twin, by the whole name; nullptr for any other scene
// (the challenge scene has none).
constexpr const Event* byScene(std::string_view scene) {
    for (const Event& e : kEvents)
        if (scene == e.scene || scene == e.multiScene) return &e;
    return nullptr;
}
constexpr int indexOf(const Event& e) { return int(&e - kEvents); }
constexpr OpponentPlan opponentOf(const Event& e) { return {kOpponentSteps + e.opponentFirst, e.opponentCount}; }
constexpr const ClassRuleSteps& stepsOf(ClassRule r) { return kClassRules[int(r)]; }

}  // namespace events
