#pragma once
// The fixed judging tables of the single-player events: which event a scene belongs to, how a
// look is classed from the outfit flags, and which keys the result touches. Pure functions, so
// that the rules can be checked as tables.
#include <string>
#include <string_view>

#include "game/state/Keys.h"

namespace judging {

// The garment groups a look is judged by; only whether a group is worn counts, never the item.
struct LookFlags {
    bool dress = false, top = false, skirt = false, jeans = false;
    bool necklace = false, earrings = false, bracelet = false;
    bool skin = false, blush = false, lips = false, eyeShade = false, wig = false;

    bool accessory() const { return necklace || earrings || bracelet; }
    bool makeUp() const { return skin || blush || lips || eyeShade || wig; }
};

enum class ClassRule { Common, Fairy, Prom };
enum class LookClass { High, Medium, Fail };

struct Verdict {
    LookClass cls = LookClass::Fail;
    bool happyBurst = false;  // the judges cheer on top of the panel (a failed look gets a sad burst)
    friend bool operator==(Verdict, Verdict) = default;
};

Verdict classify(ClassRule rule, const LookFlags& look);

// What a failed look lacks, as the failure panel names it ("a skirt or jeans"); empty for a
// look that passes.
std::string missingFor(ClassRule rule, const LookFlags& look);

// One row of the judging table. Scene names are matched by containment, in table order.
struct JudgedEvent {
    const char* name;
    const keys::EventKeys* keys;  // best-score and play-count keys
    ClassRule rule;
    const char* firstTag;  // title tag of the first successful play; nullptr for prom night
};
// The judging order: fairy, prom, college, beach, high-school casual, high-school dress,
// shopping, unicorn. nullptr when the scene holds none of the names (the challenge scene).
const JudgedEvent* judgedEventFor(std::string_view sceneName);

// Completion markers, tested in their own order: beach, college, fairy, high-school casual,
// high-school dress, prom, shopping, unicorn.
struct CompletionMarker {
    const char* name;
    const char* marker;     // 1 once the event has been passed in single-player
    const char* popUpFlag;  // "PopUpTrue1" … "PopUpTrue8"
};
inline constexpr int kMarkerCount = 8;
extern const CompletionMarker kCompletionMarkers[kMarkerCount];
const CompletionMarker* completionFor(std::string_view sceneName);

// Index into keys::kEvents of an event name ("FairyDressEvent"); -1 when unknown.
int eventIndex(std::string_view eventName);

// The title tags, lowest first; the profile maps them to levels 1 to 7.
inline constexpr const char* kTags[] = {"Immature", "Young", "Mature", "Adult", "Skilled", "Expert", "Master"};

}  // namespace judging
