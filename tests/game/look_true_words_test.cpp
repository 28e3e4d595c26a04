// What the game says agrees with what it shows and does: a goal's description with the figures
// of its row; the failure card and the judges' card with the task card, which names each garment
// as the event's wardrobe does ("a tutu") and only those the wardrobe has.
#include <gtest/gtest.h>

#include "content/kit/Data.h"
#include "engine/automation/TestDriver.h"
#include "game/judging/JudgeCard.h"
#include "game/progression/Achievement.h"
#include "game/rules/StyleRules.h"
#include "game/rules/WishWords.h"

namespace {

TEST(TrueWords, EveryGoalsDescriptionNamesTheTargetItsRowShows) {
    eng::test::HeadlessGame game;
    const auto goals = achievements::ParseCatalogue(ui::data("achievements.json"));
    ASSERT_FALSE(goals.empty());
    for (const Achievement& a : goals) {
        const std::string target = achievements::FormatAmount(a.TargetProgress);
        EXPECT_NE(a.Description.find(target), std::string::npos)
            << a.Key << ": \"" << a.Description << "\" beside \"0 / " << target << "\"";
    }
}

TEST(TrueWords, TheFailureCardNamesTheGarmentsInTheEventsOwnWords) {
    rules::LookFlags none, dress, top;
    dress.dress = true;
    top.top = true;
    struct Case {
        const char* event;
        const rules::LookFlags& look;
        const char* missing;
    } cases[] = {
        {"UnicornDressUpEvent", dress, "a tutu"},  // its skirts are tutus, and it has no jeans
        {"UnicornDressUpEvent", none, "a dress and a tutu"},
        {"BeachEvent", top, "a sarong or shorts"},  // its top is swimwear
        {"CollegeEvent", dress, "a skirt or trousers"},
        {"PromNightEvent", none, "a gown or a top"},
        {"HighSchoolDressEvent", none, "a dress or a tie, and a skirt"},
    };
    for (const Case& c : cases) {
        const rules::JudgedEvent* e = rules::judgedEventFor(c.event);
        ASSERT_NE(e, nullptr) << c.event;
        EXPECT_EQ(rules::missingFor(e->rule, c.look, e->keys), c.missing) << c.event;
    }
}

TEST(TrueWords, TheJudgesCardAsksForWhatTheTaskCardAsksFor) {
    const rules::JudgedEvent* unicorn = rules::judgedEventFor("UnicornDressUpEvent");
    ASSERT_NE(unicorn, nullptr);
    // One of the tutu; none of what its wardrobe does not have (jeans, a top).
    EXPECT_EQ(judging::ruleLine(unicorn->rule, unicorn->keys),
              "For a high score the judges want a dress with a tutu, an accessory and make-up.");
    EXPECT_EQ(rules::garmentWord(unicorn->keys, events::Wear::Skirt), "a tutu");
    EXPECT_EQ(rules::garmentWord(nullptr, events::Wear::Skirt), "a skirt");
    const rules::JudgedEvent* beach = rules::judgedEventFor("BeachEvent");
    EXPECT_EQ(judging::ruleLine(beach->rule, beach->keys),
              "For a high score the judges want (a sundress with a sarong, or shorts), an accessory and make-up; or "
              "swimwear, a sarong or shorts, an accessory and make-up.");
}

}  // namespace
