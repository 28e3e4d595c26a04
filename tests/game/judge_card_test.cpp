// The judges' card: the tip found by running the scoring rule over every single change, the
// category lines for the cases of the rules, and the match verdict's line.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "content/dressup/WardrobeData.h"
#include "game/stage/WardrobeRoom.h"
#include "game/judging/JudgeCard.h"
#include "game/state/Events.h"

namespace {

using judging::CategoryLook;
using judging::CardLine;
using rules::LookClass;

// Gives the classes an order the tests can compare: high 2, medium 1, anything else 0.
int rank(LookClass c) { return c == LookClass::High ? 2 : c == LookClass::Medium ? 1 : 0; }

// The event's categories as its wardrobe offers them, nothing worn.
std::vector<CategoryLook> categoriesOf(const std::string& scene) {
    // Tabs without a matching category are left out and the rest keep the order of the tabs. That
    // order matters, because the first of several equally good tips wins.
    std::vector<CategoryLook> out;
    for (const dressup::WardrobeTab& t : dressup::wardrobeFor(scene).tabs)
        if (const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t.change))
            out.push_back({t.title, WardrobeRoom::wearOf(c->item)});
    return out;
}

// The class is judged from the worn state that wornOf collects, so setting worn and judging again
// is enough to try out a change.
LookClass classOf(const rules::JudgedEvent& e, const std::vector<CategoryLook>& look) {
    return rules::classify(e.rule, judging::wornOf(look)).cls;
}

// Every single change of the look: one category put on or taken off.
template <class F>
void eachSingleChange(std::vector<CategoryLook> look, F f) {
    // The look is a copy, changed in place and put back after each call, so f sees exactly one
    // difference from the original. Categories whose wear is 0 are skipped, as they have no flag
    // to judge. The reference given to f shows that change only during the call.
    for (CategoryLook& c : look) {
        if (!c.wear) continue;
        c.worn = !c.worn;
        f(look);
        c.worn = !c.worn;
    }
}

// The first of the best ways to change `count` categories at once (in the order of the list,
// pairs by their first then their second category), found by trying every one; nullopt when
// none lifts the look.
std::optional<judging::Tip> bruteForce(const rules::JudgedEvent& e, const std::vector<CategoryLook>& look, int count) {
    // A slow reference for findTip and findTwoChanges that asks the scoring rule about every
    // candidate and knows nothing of how they search.
    std::optional<judging::Tip> best;
    int bestRank = rank(classOf(e, look));
    auto consider = [&](std::vector<judging::Change> changes) {
        std::vector<CategoryLook> after = look;
        for (const judging::Change& c : changes) after[std::size_t(c.index)].worn = c.putOn;
        const LookClass reached = classOf(e, after);
        // The bar starts at the class of the unchanged look, so only a real lift counts. Being
        // strictly greater also keeps the first of several equal candidates: a later one that
        // reaches the same class does not replace it.
        if (rank(reached) > bestRank) {
            bestRank = rank(reached);
            best = judging::Tip{std::move(changes), reached};
        }
    };
    const int n = int(look.size());
    // A change is always the opposite of the current state: a worn category is taken off, one not
    // worn is put on.
    auto change = [&](int i) { return judging::Change{i, !look[std::size_t(i)].worn}; };
    for (int i = 0; i < n; ++i) {
        if (!look[std::size_t(i)].wear) continue;
        if (count == 1) consider({change(i)});
        // The test on count in the loop condition keeps this loop from running at all for single
        // changes. For pairs, j starts after i, so each pair is tried once, in the order (0,1),
        // (0,2), then (1,2).
        for (int j = i + 1; count == 2 && j < n; ++j)
            if (look[std::size_t(j)].wear) consider({change(i), change(j)});
    }
    return best;
}

// Turns a tip into text, so that one comparison covers class, indexes, directions and order, and a
// failure can be read. Putting on category 0 and taking off 3 gives the class name followed by "
// 0+ 3-".
std::string changesText(const std::optional<judging::Tip>& tip) {
    if (!tip) return "none";
    std::string out = judging::className(tip->reaches);
    for (const judging::Change& c : tip->changes) out += " " + std::to_string(c.index) + (c.putOn ? "+" : "-");
    return out;
}

TEST(JudgeCard, TheTipsAreTheFirstBestOfEverySingleChangeAndEveryPairOfEveryEventsCategories) {
    // The seed is fixed, so every run draws the same looks and a failure can be repeated.
    std::mt19937 rng(27);
    for (const events::Event& ev : events::kEvents) {
        // The pointer is dereferenced unchecked: every event in kEvents must have a judged event.
        const rules::JudgedEvent& e = *rules::judgedEventFor(ev.scene);
        const std::vector<CategoryLook> cats = categoriesOf(ev.scene);
        int pairTips = 0;
        for (int n = 0; n < 300; ++n) {
            std::vector<CategoryLook> look = cats;
            // Mostly bare looks: those are the ones a single change cannot lift.
            for (CategoryLook& c : look) c.worn = c.shown = rng() % 4 == 0;
            const auto single = judging::findTip(e.rule, look);
            ASSERT_EQ(changesText(single), changesText(bruteForce(e, look, 1))) << ev.scene;
            // Pairs are compared only for looks that no single change lifts, which is also when
            // the card speaks of two changes.
            if (single) continue;
            const auto two = judging::findTwoChanges(e.rule, look);
            ASSERT_EQ(changesText(two), changesText(bruteForce(e, look, 2))) << ev.scene;
            pairTips += bool(two);
            const std::string tip = judging::explain(&e, look).tip;
            if (two) {
                EXPECT_EQ(tip.rfind("No single change lifts this look; two together would: ", 0), 0u) << tip;
                for (const judging::Change& c : two->changes)
                    EXPECT_NE(tip.find(look[std::size_t(c.index)].label), std::string::npos) << tip;
            } else if (classOf(e, look) != LookClass::High) {
                EXPECT_EQ(tip, "No one or two changes lift this look: start from a dress or a top.");
            }
        }
        // Without at least one such look per event, the pair checks above could pass without
        // having compared a real pair.
        EXPECT_GT(pairTips, 0) << ev.scene << ": no look of the sample needed two changes";
    }
}

TEST(JudgeCard, TheTipLiftsEveryLookToTheClassItNamesAndABestLookHasNoLift) {
    std::mt19937 rng(18);
    for (const events::Event& ev : events::kEvents) {
        const rules::JudgedEvent& e = *rules::judgedEventFor(ev.scene);
        const std::vector<CategoryLook> cats = categoriesOf(ev.scene);
        ASSERT_FALSE(cats.empty()) << ev.scene;
        for (int n = 0; n < 400; ++n) {
            std::vector<CategoryLook> look = cats;
            // Each category is worn with even odds here, which gives fuller looks than the one in
            // four of the test before.
            for (CategoryLook& c : look) c.worn = c.shown = rng() % 2;
            const LookClass now = classOf(e, look);
            // Starting from the present class means that bestSingle equals rank(now) exactly when
            // no single change lifts the look.
            int bestSingle = rank(now);
            eachSingleChange(look, [&](const auto& l) { bestSingle = std::max(bestSingle, rank(classOf(e, l))); });

            const judging::Card card = judging::explain(&e, look);
            const auto tip = judging::findTip(e.rule, look);
            if (tip) {
                ASSERT_EQ(tip->changes.size(), 1u);
                std::vector<CategoryLook> after = look;
                // The tip is applied to a copy and judged again, so the class it promises is
                // checked against the rule itself and not against the tip's own word.
                after[std::size_t(tip->changes[0].index)].worn = tip->changes[0].putOn;
                EXPECT_EQ(classOf(e, after), tip->reaches) << ev.scene;
                EXPECT_GT(rank(tip->reaches), rank(now));
                EXPECT_EQ(rank(tip->reaches), bestSingle) << "a single change reaches higher than the tip";
                EXPECT_NE(card.tip.find(std::string(" would be ") + judging::className(tip->reaches)), std::string::npos)
                    << card.tip;
            } else {
                EXPECT_EQ(bestSingle, rank(now)) << ev.scene << ": a single change lifts a look with no tip";
            }
            // The card may say this only for a high look, and no single change may then rank above
            // it.
            if (card.tip == "The look is in the best class the rule allows.") {
                EXPECT_EQ(now, LookClass::High);
                eachSingleChange(look, [&](const auto& l) { EXPECT_LE(rank(classOf(e, l)), rank(now)); });
            }
        }
    }
}

TEST(JudgeCard, ALookNoSingleChangeLiftsIsToldWhichTwoWould) {
    const rules::JudgedEvent& college = *rules::judgedEventFor("CollegeEvent");
    std::vector<CategoryLook> look = categoriesOf("CollegeEvent");
    // A dress with a skirt meets the garment part of the high rule. An accessory and make-up are
    // both missing, and adding one of them still leaves the look at medium.
    for (CategoryLook& c : look) c.worn = c.shown = c.wear == events::Wear::Dress || c.wear == events::Wear::Skirt;
    ASSERT_EQ(classOf(college, look), LookClass::Medium);  // high wants an accessory and make-up: two changes
    const judging::Card card = judging::explain(&college, look);
    EXPECT_EQ(card.tip.rfind("No single change lifts this look; two together would: put on ", 0), 0u) << card.tip;
    EXPECT_NE(card.tip.find("for high."), std::string::npos) << card.tip;
    // Each change says what it counts for as the rule line names it, not the garment alone.
    EXPECT_NE(card.tip.find("(an accessory)"), std::string::npos) << card.tip;
    EXPECT_NE(card.tip.find("(make-up)"), std::string::npos) << card.tip;
    EXPECT_EQ(card.verdict, "Class: medium, which draws a style score of 4 to 6 and 54 to 87 coins.");
}

TEST(JudgeCard, EachCategoryLineSaysWhatItCountedFor) {
    using W = events::Wear;
    const rules::ClassRule common = rules::ClassRule::Common;
    // Each case is a list of one category judged on its own. A null rule stands for the challenge,
    // and null counts means the category gets no line. In "taken off" the last flag is set, and
    // that alone sets it apart from "never worn", where both worn and shown are false too.
    struct Case {
        const char* what;
        CategoryLook cat;
        const rules::ClassRule* rule;
        const char* counts;  // nullptr: no line
    } cases[] = {
        {"worn and shown", {"Tops", W::Top, true, true}, &common, "counts as a top"},
        {"hidden under the dress", {"Tops", W::Top, true, false}, &common, "hidden under another layer, still counts as a top"},
        {"an accessory", {"Earrings", W::Earrings, true, true}, &common, "counts as an accessory"},
        {"make-up", {"Hair", W::Wig, true, true}, &common, "counts as make-up"},
        {"taken off", {"Skirts", W::Skirt, false, false, true}, &common, "taken off, so it does not count"},
        {"outside the rule", {"Shoes", W::Shoes, true, true}, &common, "worn; the judges here do not look at it"},
        {"hidden and outside the rule", {"Hoodies", W::Hoodie, true, false}, &common,
         "hidden under another layer, worn; the judges here do not look at it"},
        {"no flag", {"Bouquets", 0, true, true}, &common, "never judged"},
        {"in the challenge", {"Tops", W::Top, true, true}, nullptr, "worn; the challenge judges fail every look"},
        {"never worn", {"Jeans", W::Jeans, false, false}, &common, nullptr},
    };
    for (const Case& c : cases) {
        const std::vector<CardLine> lines = judging::categoryLines(c.rule, {c.cat});
        if (!c.counts) {
            // A list with nothing to say is not left empty: it holds one line saying that no
            // category was worn.
            EXPECT_EQ(lines, (std::vector<CardLine>{{"Nothing", "no category was worn"}})) << c.what;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0], (CardLine{c.cat.label, c.counts})) << c.what;
    }
}

TEST(JudgeCard, TheRuleLineSaysWhatEachRuleWantsForAHighScore) {
    EXPECT_EQ(judging::ruleLine(rules::ClassRule::Common),
              "For a high score the judges want (a dress with a skirt, or jeans), an accessory and make-up; or a "
              "top, a skirt or jeans, an accessory and make-up.");
    // Prom asks for less clothing than the common rule: a dress does without the skirt, and a top
    // without skirt or jeans.
    EXPECT_EQ(judging::ruleLine(rules::ClassRule::Prom),
              "For a high score the judges want a dress, an accessory and make-up; or a top, an accessory and make-up.");
}

TEST(JudgeCard, TheChallengeSaysWhatItIsAndGivesNoTip) {
    std::vector<CategoryLook> look = categoriesOf("ShoppingDressUpEvent");
    for (CategoryLook& c : look) c.worn = c.shown = true;
    // A null event selects the challenge. Everything is worn and shown, and the look still fails,
    // so there is no change the card could suggest.
    const judging::Card card = judging::explain(nullptr, look);
    EXPECT_EQ(card.title, "The style challenge");
    EXPECT_NE(card.rule.find("fail every look"), std::string::npos);
    EXPECT_TRUE(card.tip.empty());
    EXPECT_EQ(card.verdict,
              "Class: failed. A failed look gets no style score, and its 10 to 17 coins are not added to your coins.");
}

TEST(JudgeCard, TheMatchVerdictSaysCompleteOrPartlyChance) {
    rules::Look all;
    // The look has no jeans and no top, and still counts as complete for College.
    all.dress = all.skirt = all.jacket = all.shoes = all.necklace = all.bracelet = all.earrings = all.bag = true;
    all.glasses = all.skin = all.blush = all.lips = all.eyeShade = all.wig = true;
    EXPECT_EQ(judging::matchVerdictLine(rules::Event::College, all),
              "Your look was complete: it wore everything this match asks for, so the win was certain.");
    // One missing item is enough to turn a certain win into a matter of chance.
    rules::Look almost = all;
    almost.glasses = false;
    EXPECT_EQ(judging::matchVerdictLine(rules::Event::College, almost),
              "Your look was not complete (it lacked glasses), so the verdict was partly chance: such a look wins 7 "
              "times in 9.");
    // What is asked for depends on the event: this look has no bag and no glasses either, yet for
    // Beach only the three pieces of jewellery are named as lacking.
    rules::Look beach;
    beach.top = beach.shoes = beach.skin = beach.blush = beach.lips = beach.eyeShade = beach.wig = true;
    EXPECT_EQ(judging::matchVerdictLine(rules::Event::Beach, beach),
              "Your look was not complete (it lacked a necklace, a bracelet and earrings), so the verdict was partly "
              "chance: such a look wins 7 times in 9.");
    // Four lacking groups are named; from five on, three and how many more.
    rules::Look lacksFour = all;
    // Four gaps are all spelt out. The fifth, the eye shade, shortens the list to three names and
    // "2 more", since 3 + 2 = 5.
    lacksFour.glasses = lacksFour.skin = lacksFour.blush = lacksFour.lips = false;
    rules::Look lacksFive = lacksFour;
    lacksFive.eyeShade = false;
    EXPECT_EQ(judging::matchVerdictLine(rules::Event::College, lacksFour).find(" more)"), std::string::npos)
        << judging::matchVerdictLine(rules::Event::College, lacksFour);
    EXPECT_NE(judging::matchVerdictLine(rules::Event::College, lacksFive).find(" and 2 more)"), std::string::npos)
        << judging::matchVerdictLine(rules::Event::College, lacksFive);
    // With only a top worn, Unicorn lacks 15 groups: three are named and 12 are counted.
    rules::Look topOnly;
    topOnly.top = true;
    const std::string many = judging::matchVerdictLine(rules::Event::Unicorn, topOnly);
    EXPECT_NE(many.find("(it lacked a dress, a tutu, shoes and 12 more)"), std::string::npos) << many;
}

}  // namespace
