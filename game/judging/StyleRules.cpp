/*
 * Turns the worn outfit into a verdict, a coin payout and a style score, and finds the table rows
 * that belong to a scene name. Rules and rows come from the events tables: the flags are packed
 * into a bit mask, and the rule's steps are tested against it. The draws and the range queries
 * rest on the same constants, so they change together.
 */
#include "game/judging/StyleRules.h"

#include <array>
#include <utility>

#include "engine/core/Random.h"

namespace judging {

namespace {

// Keeps the order of events::kEvents, because judgedEventFor() uses an event's index there as the
// index here.
constexpr auto kJudged = [] {
    std::array<JudgedEvent, events::kEventCount> out{};
    for (int i = 0; i < events::kEventCount; ++i) {
        const events::Event& e = events::kEvents[i];
        out[std::size_t(i)] = {e.scene, &e, e.classRule, e.tag, e.scoring};
    }
    return out;
}();

}  // namespace

std::uint32_t LookFlags::worn() const {
    using W = events::Wear;
    std::uint32_t w = 0;
    for (auto [on, bit] : {std::pair{dress, W::Dress}, {top, W::Top}, {skirt, W::Skirt}, {jeans, W::Jeans},
                           {necklace, W::Necklace}, {earrings, W::Earrings}, {bracelet, W::Bracelet}, {skin, W::Skin},
                           {blush, W::Blush}, {lips, W::Lips}, {eyeShade, W::EyeShade}, {wig, W::Wig}})
        if (on) w |= bit;
    return w;
}

std::string missingFor(ClassRule rule, const LookFlags& l) {
    if (classify(rule, l).cls != LookClass::Fail) return {};
    // Fairy and prom looks need only a dress or a top; the others a lower half as well.
    if (rule != ClassRule::Common) return "a dress or a top";
    if (l.dress || l.top) return "a skirt or jeans";
    if (l.skirt || l.jeans) return "a dress or a top";
    return "a dress or a top, and a skirt or jeans";
}

Verdict classify(ClassRule rule, const LookFlags& look) { return classify(rule, look.worn()); }

Verdict classify(ClassRule rule, std::uint32_t worn) {
    const events::ClassRuleSteps& r = events::stepsOf(rule);
    // The first step that holds decides, so a demanding step has to stand before a looser one that
    // would also match. A look that matches none fails without a cheer.
    for (int i = 0; i < r.count; ++i)
        if (r.steps[i].when.holds(worn)) return {r.steps[i].cls, r.steps[i].cheer};
    return {LookClass::Fail, false};
}

// A passed look's coins are three times a draw from 18 to 29.
constexpr int kCoinStep = 3;
constexpr Range kPassDraw{18, 29}, kFailCoins{10, 17}, kHighScore{8, 9}, kMediumScore{4, 6};

int drawCoins(LookClass cls) {
    int coins = 0;
    // Each pass overwrites the one before, so the last draw counts and nothing is summed. A passed
    // look gets 18 * 3 = 54 up to 29 * 3 = 87 coins, in multiples of 3; the + 1 keeps the top
    // value within reach.
    for (int k = 0; k < kCoinDraws; ++k)
        coins = cls == LookClass::Fail ? eng::Random::draw(kFailCoins.lo, kFailCoins.hi + 1)
                                       : eng::Random::draw(kPassDraw.lo, kPassDraw.hi + 1) * kCoinStep;
    return coins;
}

Range coinRange(LookClass cls) {
    return cls == LookClass::Fail ? kFailCoins : Range{kPassDraw.lo * kCoinStep, kPassDraw.hi * kCoinStep};
}

// High gives 8 or 9 and Medium 4 to 6, so the classes never overlap and 7 does not occur.
int drawStyleScore(LookClass cls) {
    const Range r = styleRange(cls);
    return cls == LookClass::Fail ? 0 : eng::Random::draw(r.lo, r.hi + 1);
}

Range styleRange(LookClass cls) {
    return cls == LookClass::High ? kHighScore : cls == LookClass::Medium ? kMediumScore : Range{};
}

const JudgedEvent* judgedEventFor(std::string_view sceneName) {
    const events::Event* e = events::byScene(sceneName);
    return e ? &kJudged[std::size_t(events::indexOf(*e))] : nullptr;
}

// The loop below runs to kMarkerCount but reads kEvents, so differing sizes would leave events out
// or read past the end.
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

// Compares whole names, so a longer scene name that merely contains an event's name gives -1.
int eventIndex(std::string_view eventName) {
    for (int i = 0; i < events::kEventCount; ++i)
        if (eventName == events::kEvents[i].scene) return i;
    return -1;
}

}  // namespace judging
