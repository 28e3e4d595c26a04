/*
 * Turns the rule that judges a scene into checklist rows and ticks them against a mask of worn
 * garments. wishesFor looks the scene up: one with no event becomes the challenge, a match takes
 * its winning condition, and a style event takes the step nearestStep picks. rowsOf then words
 * that condition group by group, and holds decides each tick. No state is kept between calls, so a
 * changed look needs a fresh call, and its rows may then come from another step.
 */
#include "game/checklist/JudgesWishes.h"

#include <algorithm>

#include "game/judging/JudgeCard.h"
#include "game/rules/WishWords.h"

namespace checklist {

namespace {

using W = events::Wear;

constexpr std::uint32_t kMakeUp = W::Skin | W::Blush | W::Lips | W::EyeShade | W::Wig;

bool holds(const Row& r, std::uint32_t worn) {
    return std::all_of(r.groups.begin(), r.groups.end(), [worn](const events::Group& g) { return g.holds(worn); });
}

// True when the group offers exactly one choice and that choice is one bit inside `bits`. c & (c -
// 1) clears the lowest set bit, so it leaves zero for a single bit (0100 gives 0) but not for a
// combination (0110 gives 0100).
bool single(const events::Group& g, std::uint32_t bits) {
    const std::uint32_t c = g.count == 1 ? g.choices[0] : 0;
    return c && (c & bits) == c && (c & (c - 1)) == 0;
}

// One row per group of the condition; where it asks for each make-up garment on its own (a
// match's "full make-up"), those share one row, where the first of them stood.
std::vector<Row> rowsOf(const events::Condition& c, const events::Event* event, bool shareMakeUp) {
    std::uint32_t makeUp = 0;
    for (int g = 0; g < c.count; ++g)
        if (single(c.groups[g], kMakeUp)) makeUp |= c.groups[g].choices[0];
    // Sharing needs all five garments asked for singly; with one of them missing from the
    // condition, each keeps a row of its own.
    shareMakeUp = shareMakeUp && makeUp == kMakeUp;
    std::vector<Row> rows;
    int shared = -1;
    for (int g = 0; g < c.count; ++g) {
        const events::Group& group = c.groups[g];
        if (shareMakeUp && single(group, kMakeUp)) {
            if (shared < 0) {
                shared = int(rows.size());
                rows.push_back({"full make-up", {}, false});
            }
            rows[std::size_t(shared)].groups.push_back(group);
            continue;
        }
        rows.push_back({judging::groupLine(group, event), {group}, false});
    }
    return rows;
}

// Of the best class's steps the event can dress, the one the look is nearest to.
int nearestStep(const events::ClassRuleSteps& r, const events::Event* event, std::uint32_t worn) {
    int best = -1, bestLack = 0, bestHeld = 0;
    for (int pass = 0; pass < 2 && best < 0; ++pass)
        for (int s = 0; s < r.count; ++s) {
            const events::ClassStep& step = r.steps[s];
            // A rule whose best class the wardrobe cannot dress still shows it (the second pass).
            if (step.cls != events::LookClass::High || (pass == 0 && !rules::dressable(event, step.when))) continue;
            int lack = 0, held = 0;
            for (int g = 0; g < step.when.count; ++g) (step.when.groups[g].holds(worn) ? held : lack) += 1;
            // Fewest lacking wins, then most held: of two steps that lack one group each, the one
            // holding 2 beats the one holding 1. A full tie keeps the earlier step.
            if (best < 0 || lack < bestLack || (lack == bestLack && held > bestHeld)) {
                best = s;
                bestLack = lack;
                bestHeld = held;
            }
        }
    return best;
}

}  // namespace

// all_of is true for an empty list, so a list without rows, such as the challenge's, has to be
// ruled out first.
bool Wishes::allMet() const {
    return !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const Row& r) { return r.met; });
}

int Wishes::metCount() const {
    return int(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.met; }));
}

Wishes wishesFor(std::string_view scene, std::uint32_t worn) {
    Wishes w;
    const events::Event* event = events::byScene(scene);
    if (!event) {
        w.kind = Kind::Challenge;
        w.title = "The challenge";
        w.note = "The judges fail every look here: style it for the fun of it.";
        return w;
    }
    if (scene == event->multiScene) {
        w.kind = Kind::Match;
        w.title = "For the win";
        w.rows = rowsOf(event->winsWith, event, true);
    } else {
        w.kind = Kind::Style;
        w.title = "Judges want";
        const events::ClassRuleSteps& r = events::stepsOf(event->classRule);
        w.step = nearestStep(r, event, worn);
        if (w.step >= 0) w.rows = rowsOf(r.steps[w.step].when, event, false);
    }
    for (Row& row : w.rows) row.met = holds(row, worn);
    return w;
}

}  // namespace checklist
