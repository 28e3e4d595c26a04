#pragma once
// The judges explain themselves: what a judged look counted for, the class it reached with the
// range that class draws from, and the one change that would have lifted it. Everything here
// asks the very rule that judged the look (rules::classify, rules::wearsAll); no rule is
// written down a second time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/StyleRules.h"
#include "game/rules/MatchRules.h"

namespace judging {

// One category of the event's wardrobe, as the scene shows it when the look is judged.
struct CategoryLook {
    std::string label;       // what the player reads over its tab ("Sarongs")
    std::uint32_t wear = 0;  // the events::Wear group its flag stands for; 0: no flag (bouquets)
    bool worn = false;       // its flag is up (or, without a flag, its layer shows)
    bool shown = false;      // its layer shows on the character
    bool takenOff = false;   // an item of it was worn and the category was cleared since
};

// One line of the card: the category and what it counted for.
struct CardLine {
    std::string category, counts;
    friend bool operator==(const CardLine&, const CardLine&) = default;
};

// A single change of the look: category `index` of the list put on or taken off.
struct Change {
    int index = -1;
    bool putOn = true;
};
struct Tip {
    std::vector<Change> changes;
    rules::LookClass reaches = rules::LookClass::Fail;
};

// The events::Wear groups of the categories that are worn.
std::uint32_t wornOf(const std::vector<CategoryLook>& look);
// The groups a rule reads at all.
std::uint32_t readBy(rules::ClassRule rule);

// What the judges want for a high score, in one plain line; with an event, in its own words and
// only the looks its wardrobe can dress.
std::string ruleLine(rules::ClassRule rule, const events::Event* event = nullptr);
// One group of a rule as the card words it: "an accessory", "make-up" for the named sets, else
// the event's garments ("a gown or a top").
std::string groupLine(const events::Group& group, const events::Event* event = nullptr);
// The categories of the look (worn, hidden, taken off), each with what it counted for.
std::vector<CardLine> categoryLines(const rules::ClassRule* rule, const std::vector<CategoryLook>& look,
                                    const events::Event* event = nullptr);
// The single change (one category put on or taken off) that lifts the look to the best class
// any single change reaches; nullopt when none lifts it.
std::optional<Tip> findTip(rules::ClassRule rule, const std::vector<CategoryLook>& look);
// The same search over two changes together, for a look no single change lifts.
std::optional<Tip> findTwoChanges(rules::ClassRule rule, const std::vector<CategoryLook>& look);

// "high", "medium", "failed".
const char* className(rules::LookClass cls);
// "8 or 9", "4 to 6".
std::string rangeText(rules::Range r);

struct Card {
    std::string title;
    std::string rule;  // what the judges want
    std::vector<CardLine> lines;
    std::string verdict;  // the class reached and what it draws from
    std::string tip;      // the change that lifts it, or that none does; empty in the challenge
};
// The card of a judged look; `event` nullptr: the challenge, whose looks always fail.
Card explain(const rules::JudgedEvent* event, const std::vector<CategoryLook>& look);

// The line of a match's verdict card: complete (a certain win) or partly chance.
std::string matchVerdictLine(rules::Event event, const rules::Look& look);

}  // namespace judging
