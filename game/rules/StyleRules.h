#pragma once
// The judging of the single-player events, read from the one table of the events: which event a
// scene belongs to, how a look is classed from the outfit flags, and which keys the result
// touches. Pure functions, so that the rules can be checked as tables.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/state/Keys.h"

namespace rules {

// The garment groups a look is judged by; only whether a group is worn counts, never the item.
struct LookFlags {
    bool dress = false, top = false, skirt = false, jeans = false;
    bool necklace = false, earrings = false, bracelet = false;
    bool skin = false, blush = false, lips = false, eyeShade = false, wig = false;

    bool accessory() const { return necklace || earrings || bracelet; }
    bool makeUp() const { return skin || blush || lips || eyeShade || wig; }
    std::uint32_t worn() const;
};

using ClassRule = events::ClassRule;
using LookClass = events::LookClass;

struct Verdict {
    LookClass cls = LookClass::Fail;
    bool happyBurst = false;  // the judges cheer on top of the panel (a failed look gets a sad burst)
    friend bool operator==(Verdict, Verdict) = default;
};

Verdict classify(ClassRule rule, const LookFlags& look);
// The same rule over a set of events::Wear bits (groups the rule does not read are ignored):
// what the judging card and its tip search run, so they can never disagree with the judges.
Verdict classify(ClassRule rule, std::uint32_t worn);

// What a class draws from, both ends included; the draws below and the judging card use these.
struct Range {
    int lo = 0, hi = 0;
};
// The coins of a judged look: a passed look earns a multiple of 3 from 54 to 87, a failed one 10
// to 17. Always kCoinDraws draws, of which the last counts (a seeded run depends on all of them).
inline constexpr int kCoinDraws = 20;
int drawCoins(LookClass cls);
Range coinRange(LookClass cls);
// The style score of a passed look: 8 or 9 for a high one, 4 to 6 for a medium one; a failed
// look gets none ({0, 0}).
int drawStyleScore(LookClass cls);
Range styleRange(LookClass cls);

// What a failed look lacks, as the failure panel names it ("a skirt or jeans"), worded from the
// event's class rule in the events table, in `event`'s own words when one is given ("a tutu or
// jeans"); empty for a look that passes.
std::string missingFor(ClassRule rule, const LookFlags& look, const events::Event* event = nullptr);

// One event as the judging sees it.
struct JudgedEvent {
    const char* name;
    const keys::EventKeys* keys;  // best-score and play-count keys
    ClassRule rule;
    const char* firstTag;  // title tag of the first successful play; nullptr for prom night
    events::Scoring scoring;
};
// The event of a scene or of its "Multi-" twin, by the whole name; nullptr for any other
// scene (the challenge scene).
const JudgedEvent* judgedEventFor(std::string_view sceneName);

// Completion markers, in event order.
struct CompletionMarker {
    const char* name;
    const char* marker;     // 1 once the event has been passed in single-player
    const char* popUpFlag;  // "PopUpTrue1" … "PopUpTrue8"
};
inline constexpr int kMarkerCount = 8;
extern const std::array<CompletionMarker, kMarkerCount> kCompletionMarkers;
const CompletionMarker* completionFor(std::string_view sceneName);

// Index into keys::kEvents of an event's scene name; -1 when unknown.
int eventIndex(std::string_view eventName);

// The title tags, lowest first; the profile maps them to levels 1 to 7.
inline constexpr const char* kTags[] = {"Immature", "Young", "Mature", "Adult", "Skilled", "Expert", "Master"};

}  // namespace rules
