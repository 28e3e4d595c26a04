/*
 * Builds the texts that explain a judged look. explain() folds the look into one bit mask with
 * wornOf, classifies it, and fills the card with the rule, the category lines, the verdict and a
 * tip; tips come from search(), which classifies altered looks and keeps the best. Set names come
 * from namedGroup for the rule line, the category lines and the tips alike, so they agree in their
 * wording. matchVerdictLine does the same job for matches, where a complete look wins for certain.
 * No state is kept between calls.
 */
#include "game/judging/JudgeCard.h"

#include <bit>
#include <utility>

#include "game/rules/WishWords.h"
#include "game/state/Events.h"

namespace judging {

namespace {

using W = events::Wear;

// namedGroup compares against these whole sets, so a group lacking one member, or holding another
// garment besides, is not given the set's name.
constexpr std::uint32_t kAccessory = W::Necklace | W::Earrings | W::Bracelet;
constexpr std::uint32_t kMakeUp = W::Skin | W::Blush | W::Lips | W::EyeShade | W::Wig;

// Gives the classes an order to compare by; whatever is neither High nor Medium ranks lowest.
int rank(rules::LookClass c) { return c == rules::LookClass::High ? 2 : c == rules::LookClass::Medium ? 1 : 0; }

// Three parts read "a, b and c", two read "a and b", and an empty list gives an empty text.
std::string joinAnd(const std::vector<std::string>& parts, const char* last = " and ") {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += i + 1 == parts.size() ? last : ", ";
        out += parts[i];
    }
    return out;
}

// A group whose choices are single garments making up exactly one of the named sets.
const char* namedGroup(const events::Group& g) {
    std::uint32_t all = 0;
    for (int i = 0; i < g.count; ++i) {
        // A choice with more than one bit asks for garments worn together, which a set name would
        // hide, so such a group stays unnamed.
        if (std::popcount(g.choices[i]) != 1) return nullptr;
        all |= g.choices[i];
    }
    if (g.count > 1 && all == kAccessory) return "an accessory";
    if (g.count > 1 && all == kMakeUp) return "make-up";
    return nullptr;
}

std::string describeGroup(const events::Group& g, bool bracket, const events::Event* event) {
    if (const char* n = namedGroup(g)) return n;
    std::string out = rules::groupWords(event, g);
    // Brackets are asked for when several groups are joined by "and"; they keep a list with ", or
    // " in it from running into the next group.
    return bracket && out.find(", or ") != std::string::npos ? "(" + out + ")" : out;
}

std::string describeCondition(const events::Condition& c, const events::Event* event) {
    std::vector<std::string> parts;
    for (int i = 0; i < c.count; ++i) parts.push_back(describeGroup(c.groups[i], c.count > 1, event));
    return joinAnd(parts);
}

// What a worn group counts for under the rule: its named set when the rule reads it as one.
std::string countsAs(rules::ClassRule rule, std::uint32_t bit, const events::Event* event) {
    // Steps are read in rule order, whatever their class, and the first named set holding the
    // garment gives the word: where a rule lists necklace, earrings and bracelet as single
    // choices, a necklace counts as "an accessory". A garment in no named set goes by its own
    // word.
    const events::ClassRuleSteps& r = events::stepsOf(rule);
    for (int s = 0; s < r.count; ++s)
        for (int g = 0; g < r.steps[s].when.count; ++g) {
            const events::Group& group = r.steps[s].when.groups[g];
            if (const char* n = namedGroup(group))
                for (int i = 0; i < group.count; ++i)
                    if (group.choices[i] == bit) return n;
        }
    return rules::garmentWord(event, bit);
}

rules::LookClass classOf(rules::ClassRule rule, std::uint32_t worn) { return rules::classify(rule, worn).cls; }

// The look with the given changes made.
std::uint32_t changed(const std::vector<CategoryLook>& look, const std::vector<Change>& changes) {
    // The mask is built afresh rather than by clearing bits, so a group shared by two categories
    // stays on while either is worn.
    std::uint32_t worn = 0;
    for (std::size_t i = 0; i < look.size(); ++i) {
        bool on = look[i].worn;
        for (const Change& c : changes)
            if (c.index == int(i)) on = c.putOn;
        if (on) worn |= look[i].wear;
    }
    return worn;
}

// Every way to change `count` categories at once, best class first; ties keep the list order.
std::optional<Tip> search(rules::ClassRule rule, const std::vector<CategoryLook>& look, int count) {
    const int now = rank(classOf(rule, wornOf(look)));
    std::optional<Tip> best;
    auto consider = [&](std::vector<Change> changes) {
        const rules::LookClass reached = classOf(rule, changed(look, changes));
        // Only a strict gain counts: from Medium, another Medium is dropped and High is kept. The
        // same test against the best so far lets the earliest of equals win.
        if (rank(reached) <= now || (best && rank(reached) <= rank(best->reaches))) return;
        best = Tip{std::move(changes), reached};
    };
    const int n = int(look.size());
    auto change = [&](int i) { return Change{i, !look[std::size_t(i)].worn}; };
    for (int i = 0; i < n; ++i) {
        // A category without a flag adds nothing to the mask, so changing it cannot alter the
        // class.
        if (!look[std::size_t(i)].wear) continue;
        if (count == 1) {
            consider({change(i)});
            continue;
        }
        // Starting at i + 1 tries each pair once: 10 flagged categories give 45 pairs. Any count
        // other than 1 lands here.
        for (int j = i + 1; j < n; ++j)
            if (look[std::size_t(j)].wear) consider({change(i), change(j)});
    }
    return best;
}

// "put on Skirts (a skirt)", "put on Skin tone (make-up)": what the change counts for as the
// rule reads it, so a tip never names a set the rule line does not.
std::string changeText(rules::ClassRule rule, const std::vector<CategoryLook>& look, const Change& c,
                       const events::Event* event) {
    const CategoryLook& cat = look[std::size_t(c.index)];
    return std::string(c.putOn ? "put on " : "take off ") + cat.label + " (" + countsAs(rule, cat.wear, event) + ")";
}

std::string classText(rules::LookClass cls) {
    const rules::Range score = rules::styleRange(cls), coins = rules::coinRange(cls);
    // A failed look draws coins but no style score, so it needs a sentence of its own.
    if (cls == rules::LookClass::Fail)
        return "Class: failed. A failed look gets no style score, and its " + rangeText(coins) +
               " coins are not added to your coins.";
    return std::string("Class: ") + className(cls) + ", which draws a style score of " + rangeText(score) + " and " +
           rangeText(coins) + " coins.";
}

}  // namespace

// Hidden layers count too: only worn is asked, not shown.
std::uint32_t wornOf(const std::vector<CategoryLook>& look) {
    std::uint32_t worn = 0;
    for (const CategoryLook& c : look)
        if (c.worn) worn |= c.wear;
    return worn;
}

// Takes in the steps of all classes, not only High, so a garment that matters just for Medium is
// still reported as counting.
std::uint32_t readBy(rules::ClassRule rule) {
    const events::ClassRuleSteps& r = events::stepsOf(rule);
    std::uint32_t read = 0;
    for (int s = 0; s < r.count; ++s)
        for (int g = 0; g < r.steps[s].when.count; ++g)
            for (int i = 0; i < r.steps[s].when.groups[g].count; ++i) read |= r.steps[s].when.groups[g].choices[i];
    return read;
}

std::string groupLine(const events::Group& group, const events::Event* event) {
    return describeGroup(group, false, event);
}

std::string ruleLine(rules::ClassRule rule, const events::Event* event) {
    const events::ClassRuleSteps& r = events::stepsOf(rule);
    std::vector<std::string> ways;
    for (int s = 0; s < r.count; ++s)
        if (r.steps[s].cls == rules::LookClass::High && rules::dressable(event, r.steps[s].when))
            ways.push_back(describeCondition(r.steps[s].when, event));
    std::string out = "For a high score the judges want ";
    for (std::size_t i = 0; i < ways.size(); ++i) out += (i ? "; or " : "") + ways[i];
    return out + ".";
}

std::vector<CardLine> categoryLines(const rules::ClassRule* rule, const std::vector<CategoryLook>& look,
                                    const events::Event* event) {
    const std::uint32_t read = rule ? readBy(*rule) : 0;
    std::vector<CardLine> lines;
    for (const CategoryLook& c : look) {
        if (!c.worn) {
            // A category that was never worn gets no line; one cleared after wearing does, so the
            // player sees why it is missing.
            if (c.takenOff) lines.push_back({c.label, "taken off, so it does not count"});
            continue;
        }
        const std::string hidden = c.shown ? "" : "hidden under another layer, ";
        std::string counts;
        // The order of these tests matters: a category without a flag reads "never judged" even in
        // the challenge, and the missing rule is caught next because read is 0 without one.
        if (!c.wear)
            counts = hidden + "never judged";
        else if (!rule)
            counts = hidden + "worn; the challenge judges fail every look";
        else if (read & c.wear)
            counts = hidden + (c.shown ? "counts as " : "still counts as ") + countsAs(*rule, c.wear, event);
        else
            counts = hidden + "worn; the judges here do not look at it";
        lines.push_back({c.label, counts});
    }
    if (lines.empty()) lines.push_back({"Nothing", "no category was worn"});
    return lines;
}

std::optional<Tip> findTip(rules::ClassRule rule, const std::vector<CategoryLook>& look) {
    return search(rule, look, 1);
}

// A pair may include a change that adds nothing by itself, so call this only after findTip has
// found no single change.
std::optional<Tip> findTwoChanges(rules::ClassRule rule, const std::vector<CategoryLook>& look) {
    return search(rule, look, 2);
}

const char* className(rules::LookClass cls) {
    return cls == rules::LookClass::High ? "high" : cls == rules::LookClass::Medium ? "medium" : "failed";
}

std::string rangeText(rules::Range r) {
    // A range of one value reads as that number alone, not as "5 to 5".
    if (r.lo == r.hi) return std::to_string(r.lo);
    return std::to_string(r.lo) + (r.hi == r.lo + 1 ? " or " : " to ") + std::to_string(r.hi);
}

Card explain(const rules::JudgedEvent* event, const std::vector<CategoryLook>& look) {
    Card card;
    // The challenge has no rule to search, so this card returns early with its tip left empty.
    if (!event) {
        card.title = "The style challenge";
        card.rule = "In the challenge the judges fail every look, whatever it wears: style it for the fun of it.";
        card.lines = categoryLines(nullptr, look);
        card.verdict = classText(rules::LookClass::Fail);
        return card;
    }
    card.title = "Why this score?";
    const events::Event* words = event->keys;
    card.rule = ruleLine(event->rule, words);
    card.lines = categoryLines(&event->rule, look, words);
    const rules::LookClass now = classOf(event->rule, wornOf(look));
    card.verdict = classText(now);
    // Advice goes from least to most effort: none for High, then one change, then two. The
    // indexing below relies on findTip returning exactly one change and findTwoChanges exactly
    // two.
    if (now == rules::LookClass::High) {
        card.tip = "The look is in the best class the rule allows.";
    } else if (auto tip = findTip(event->rule, look)) {
        card.tip = "Tip: " + changeText(event->rule, look, tip->changes[0], words) + " and the look would be " + className(tip->reaches) +
                   " (a style score of " + rangeText(rules::styleRange(tip->reaches)) + ").";
    } else if (auto two = findTwoChanges(event->rule, look)) {
        card.tip = "No single change lifts this look; two together would: " + changeText(event->rule, look, two->changes[0], words) +
                   " and " + changeText(event->rule, look, two->changes[1], words) + " for " + className(two->reaches) + ".";
    } else {
        card.tip = "No one or two changes lift this look: start from a dress or a top.";
    }
    return card;
}

std::string matchVerdictLine(rules::Event event, const rules::Look& look) {
    if (rules::wearsAll(event, look))
        return "Your look was complete: it wore everything this match asks for, so the win was certain.";
    const events::Event* words = rules::matchOf(event).keys;
    const events::Condition& all = words->winsWith;
    const std::uint32_t worn = look.worn();
    std::vector<std::string> lacking;
    for (int g = 0; g < all.count; ++g)
        if (!all.groups[g].holds(worn)) lacking.push_back(describeGroup(all.groups[g], false, words));
    std::string list;
    // Up to four lacking groups are listed in full. With six, three are named and the rest become
    // "and 3 more"; since the cut starts at five, that count is at least 2. joinAnd gets ", " as
    // its last joiner because the "and" comes before the count.
    if (lacking.size() > 4) {
        const std::size_t more = lacking.size() - 3;
        lacking.resize(3);
        list = joinAnd(lacking, ", ") + " and " + std::to_string(more) + " more";
    } else {
        list = joinAnd(lacking);
    }
    return "Your look was not complete (it lacked " + list + "), so the verdict was partly chance: such a look wins " +
           std::to_string(rules::kChanceNumerator) + " times in " + std::to_string(rules::kChanceDenominator) + ".";
}

}  // namespace judging
