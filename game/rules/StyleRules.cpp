/*
 * Judges a look by reducing its flags to a set of bits and running these through the steps of a
 * class rule; the resulting class then picks the ranges for coins and style score. For a failed
 * look, missingFor walks the same steps to say what to add. The scene lookups return pointers into
 * tables built here in the order of events::kEvents, so one event index serves them all.
 */
#include "game/rules/StyleRules.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/WishWords.h"

namespace rules {

namespace {

constexpr auto kJudged = [] {
    std::array<JudgedEvent, events::kEventCount> out{};
    for (int i = 0; i < events::kEventCount; ++i) {
        const events::Event& e = events::kEvents[i];
        out[std::size_t(i)] = {e.scene, &e, e.classRule, e.tag, e.scoring};
    }
    return out;
}();

}  // namespace

// Covers just the groups LookFlags has: the bits for shoes, bag, crown and the like are never set
// here.
std::uint32_t LookFlags::worn() const {
    using W = events::Wear;
    std::uint32_t w = 0;
    for (auto [on, bit] : {std::pair{dress, W::Dress}, {top, W::Top}, {skirt, W::Skirt}, {jeans, W::Jeans},
                           {necklace, W::Necklace}, {earrings, W::Earrings}, {bracelet, W::Bracelet}, {skin, W::Skin},
                           {blush, W::Blush}, {lips, W::Lips}, {eyeShade, W::EyeShade}, {wig, W::Wig}})
        if (on) w |= bit;
    return w;
}

// Worded from the class rule itself: of the steps that would pass the look (and that the event's
// wardrobe can dress), those that lack the fewest groups; where two of them differ in one group
// only (a dress or a top, each with a skirt or jeans), that group offers the choices of both.
std::string missingFor(ClassRule rule, const LookFlags& l, const events::Event* event) {
    if (classify(rule, l).cls != LookClass::Fail) return {};
    const events::ClassRuleSteps& r = events::stepsOf(rule);
    const std::uint32_t worn = l.worn();
    using Lack = std::vector<events::Group>;  // the groups a step still lacks
    std::vector<Lack> fewest;
    for (int i = 0; i < r.count; ++i) {
        const events::ClassStep& step = r.steps[i];
        // A Fail step would not help the player, and a step the wardrobe cannot dress would ask
        // for garments the event does not have.
        if (step.cls == LookClass::Fail || !dressable(event, step.when)) continue;
        Lack lack;
        for (int g = 0; g < step.when.count; ++g)
            if (!step.when.groups[g].holds(worn)) lack.push_back(step.when.groups[g]);
        // fewest holds only steps that tie for the shortest lack: a longer one is skipped, a
        // shorter one clears the list first. The equal lengths also let one index g serve both
        // lists in the merge below.
        if (!fewest.empty() && lack.size() > fewest.front().size()) continue;
        if (!fewest.empty() && lack.size() < fewest.front().size()) fewest.clear();
        fewest.push_back(std::move(lack));
    }
    if (fewest.empty()) return {};
    // Choices are compared in order, so two groups with the same choices listed differently count
    // as different.
    auto same = [](const events::Group& a, const events::Group& b) {
        return a.count == b.count && std::equal(a.choices, a.choices + a.count, b.choices);
    };
    Lack words = fewest.front();
    for (std::size_t k = 1; k < fewest.size(); ++k) {
        int differ = -1, count = 0;
        for (std::size_t g = 0; g < words.size(); ++g)
            if (!same(words[g], fewest[k][g])) differ = int(g), ++count;
        // Lacks of {dress}, {skirt or jeans} and {top}, {skirt or jeans} differ in group 0 only,
        // which becomes {dress or top}. Merging two differing groups at once could offer mixes
        // that neither step accepts.
        if (count != 1) continue;
        events::Group& into = words[std::size_t(differ)];
        const events::Group& from = fewest[k][std::size_t(differ)];
        // Adds only choices not there yet, and none beyond the capacity of the group's fixed
        // array.
        for (int c = 0; c < from.count; ++c)
            if (std::find(into.choices, into.choices + into.count, from.choices[c]) == into.choices + into.count &&
                into.count < int(std::size(into.choices)))
                into.choices[into.count++] = from.choices[c];
    }
    std::vector<std::string> parts;
    bool choices = false;  // "a dress or a top, and a skirt": a comma keeps the groups apart
    for (const events::Group& g : words) {
        parts.push_back(groupWords(event, g));
        choices = choices || parts.back().find(" or ") != std::string::npos;
    }
    std::string out;
    // Three parts without choices read "a, b and c"; if any part contains " or ", the last joint
    // becomes ", and ".
    for (std::size_t g = 0; g < parts.size(); ++g)
        out += (g == 0 ? "" : g + 1 == parts.size() ? (choices ? ", and " : " and ") : ", ") + parts[g];
    return out;
}

Verdict classify(ClassRule rule, const LookFlags& look) { return classify(rule, look.worn()); }

Verdict classify(ClassRule rule, std::uint32_t worn) {
    const events::ClassRuleSteps& r = events::stepsOf(rule);
    // The first step that holds decides, so the order of the steps is their priority; a look that
    // meets none of them fails without a cheer.
    for (int i = 0; i < r.count; ++i)
        if (r.steps[i].when.holds(worn)) return {r.steps[i].cls, r.steps[i].cheer};
    return {LookClass::Fail, false};
}

// A passed look's coins are three times a draw from 18 to 29.
constexpr int kCoinStep = 3;
constexpr Range kPassDraw{18, 29}, kFailCoins{10, 17};
constexpr Range kHighScore{events::styleScores(LookClass::High).lo, events::styleScores(LookClass::High).hi};
constexpr Range kMediumScore{events::styleScores(LookClass::Medium).lo, events::styleScores(LookClass::Medium).hi};

// The ranges include both ends but draw leaves out its upper one, hence the + 1: a passed look
// draws 18 to 29, which times 3 gives 54 to 87.
int drawCoins(LookClass cls) {
    int coins = 0;
    for (int k = 0; k < kCoinDraws; ++k)
        coins = cls == LookClass::Fail ? eng::Random::draw(kFailCoins.lo, kFailCoins.hi + 1)
                                       : eng::Random::draw(kPassDraw.lo, kPassDraw.hi + 1) * kCoinStep;
    return coins;
}

Range coinRange(LookClass cls) {
    return cls == LookClass::Fail ? kFailCoins : Range{kPassDraw.lo * kCoinStep, kPassDraw.hi * kCoinStep};
}

int drawStyleScore(LookClass cls) {
    const Range r = styleRange(cls);
    // A failed look gets its 0 without a draw, so it uses up no random number.
    return cls == LookClass::Fail ? 0 : eng::Random::draw(r.lo, r.hi + 1);
}

Range styleRange(LookClass cls) {
    return cls == LookClass::High ? kHighScore : cls == LookClass::Medium ? kMediumScore : Range{};
}

const JudgedEvent* judgedEventFor(std::string_view sceneName) {
    const events::Event* e = events::byScene(sceneName);
    return e ? &kJudged[std::size_t(events::indexOf(*e))] : nullptr;
}

// kMarkerCount is a literal in the header; the loop and the lookup below index both tables alike,
// so the sizes must agree.
static_assert(kMarkerCount == events::kEventCount);
const std::array<CompletionMarker, kMarkerCount> kCompletionMarkers = [] {
    std::array<CompletionMarker, kMarkerCount> out{};
    for (int i = 0; i < kMarkerCount; ++i) {
        const events::Event& e = events::kEvents[i];
        out[std::size_t(i)] = {e.scene, e.completion, e.popUp};
    }
    return out;
}();

const CompletionMarker* completionFor(std::string_view sceneName) {
    const events::Event* e = events::byScene(sceneName);
    return e ? &kCompletionMarkers[std::size_t(events::indexOf(*e))] : nullptr;
}

// Compares with the scene field alone, whereas judgedEventFor and completionFor go through
// events::byScene.
int eventIndex(std::string_view eventName) {
    for (int i = 0; i < events::kEventCount; ++i)
        if (eventName == events::kEvents[i].scene) return i;
    return -1;
}

}  // namespace rules
