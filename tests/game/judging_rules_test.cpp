/*
 * Checks the judging rules as plain function calls, with no scene opened. Short letter strings are
 * turned into flags, and the same flags are classified under the common, fairy and prom rules and
 * compared with a table of expected verdicts. The later tests look scenes up by name: first the
 * event a scene is judged as, with its rule, store keys and first tag, then its completion marker
 * and pop-up flag. The marker is also compared with the key catalogue, so the two tables cannot
 * drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/rules/StyleRules.h"

namespace {

using rules::ClassRule;
using rules::LookClass;
using rules::LookFlags;
using rules::Verdict;

// A look written as letters: D dress, T top, S skirt, J jeans, n necklace, e earrings,
// b bracelet, k skin, u blush, l lips, y eye shade, w hair style.
LookFlags look(std::string s) {
    // Order and repeats do not matter, since a letter only sets its flag to true: "TS" and "ST"
    // give the same look. A letter without a case is skipped silently, so a typo in a table row
    // shows up only as a wrong verdict.
    LookFlags f;
    // The switch is the whole body of the loop, so break leaves the switch and the loop goes on to
    // the next letter.
    for (char c : s) switch (c) {
            case 'D': f.dress = true; break;
            case 'T': f.top = true; break;
            case 'S': f.skirt = true; break;
            case 'J': f.jeans = true; break;
            case 'n': f.necklace = true; break;
            case 'e': f.earrings = true; break;
            case 'b': f.bracelet = true; break;
            case 'k': f.skin = true; break;
            case 'u': f.blush = true; break;
            case 'l': f.lips = true; break;
            case 'y': f.eyeShade = true; break;
            case 'w': f.wig = true; break;
        }
    return f;
}

// The second member is happyBurst, printed as "+cheer". It takes part in the comparison, so a look
// with the right class but the wrong cheer still fails the test.
constexpr Verdict High{LookClass::High, false}, HighCheer{LookClass::High, true};
constexpr Verdict Medium{LookClass::Medium, false}, MediumCheer{LookClass::Medium, true};
constexpr Verdict Fail{LookClass::Fail, false};

}  // namespace

namespace rules {
// googletest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Verdict. Moved into the anonymous namespace, it would no longer be picked up and a mismatch
// would not read as "high+cheer" or "medium".
void PrintTo(const Verdict& v, std::ostream* os) {
    *os << (v.cls == LookClass::High ? "high" : v.cls == LookClass::Medium ? "medium" : "fail")
        << (v.happyBurst ? "+cheer" : "");
}
}  // namespace rules

namespace {

// One look with its expected verdict under each rule, in the order common, fairy, prom.
struct Case {
    const char* look;
    Verdict common, fairy, prom;
};

TEST(StyleRules, ClassesEveryKindOfLookByEachRule) {
    // Neighbouring rows differ by little, so that each shows what one flag changes. "Jnu" is high
    // under the common rule, yet "Jn" and "Ju" both fail: jeans without a top need an accessory
    // and make-up together. "TS" cheers under the common rule while "DTJ" does not, because a
    // dress is worn too. In "Tew" the hair style counts as make-up, which lifts a lone top to high
    // for prom but leaves it medium for fairy.
    const Case cases[] = {
        {"", Fail, Fail, Fail},
        {"nkw", Fail, Fail, Fail},  // jewellery and make-up alone
        {"D", Fail, Medium, Medium},
        {"Dnk", Fail, High, High},  // a dress alone with accessories and make-up
        {"T", Fail, Medium, Medium},
        {"Tew", Fail, Medium, HighCheer},  // prom: a top with earrings and a hair style
        {"DT", Fail, Medium, Medium},
        {"DTbl", Fail, High, High},
        {"DS", Medium, Medium, Medium},
        {"DSbl", High, High, High},  // dress and skirt with a bracelet and lipstick
        {"DJ", Medium, Medium, Medium},
        {"DJey", High, High, High},
        {"J", Fail, Fail, Fail},
        {"Jnu", High, Fail, Fail},  // common row 1: jeans with a necklace and blush
        {"Jn", Fail, Fail, Fail},
        {"Ju", Fail, Fail, Fail},
        {"S", Fail, Fail, Fail},
        {"Snu", Fail, Fail, Fail},
        {"TS", MediumCheer, Medium, Medium},  // top and skirt without make-up
        {"TSbl", HighCheer, HighCheer, HighCheer},
        {"TJ", MediumCheer, Medium, Medium},
        {"TJn", MediumCheer, Medium, Medium},  // accessory without make-up is not enough
        {"TJk", MediumCheer, Medium, Medium},
        {"TJek", High, HighCheer, HighCheer},  // common row 1 wins: jeans
        {"DTSnk", High, High, High},
        {"DTJ", Medium, Medium, Medium},
    };
    for (const Case& c : cases) {
        // Names the look in a failure message; without it a mismatch would not tell which row was
        // being checked.
        SCOPED_TRACE(c.look);
        LookFlags f = look(c.look);
        EXPECT_EQ(rules::classify(ClassRule::Common, f), c.common);
        EXPECT_EQ(rules::classify(ClassRule::Fairy, f), c.fairy);
        EXPECT_EQ(rules::classify(ClassRule::Prom, f), c.prom);
    }
}

TEST(StyleRules, EveryAccessoryAndEveryMakeUpFlagCountsForItsGroup) {
    // Going through std::string matters here: a range-for over the bare literal would also visit
    // its terminating null character. The two loops make 3 x 5 = 15 pairs.
    for (char a : std::string("neb"))
        for (char m : std::string("kulyw")) {
            // The first operand must be a std::string, because a literal plus a char is pointer
            // arithmetic. For 'n' and 'k' the result is "TSnk".
            std::string s = std::string("TS") + a + m;
            SCOPED_TRACE(s);
            EXPECT_EQ(rules::classify(ClassRule::Common, look(s)), HighCheer);
        }
}

// A name with the "Multi-" prefix leads to the same event as the plain one, as the
// "Multi-FairyDressEvent" row shows. The challenge mode and the main menu find no event.
TEST(StyleRules, ScenesFindTheirEventByNameInTheJudgingOrder) {
    struct Row {
        const char* scene;
        const char* event;  // nullptr: judged as a failure
        // Only a filler in the rows without an event, because the loop moves on before comparing
        // it.
        ClassRule rule;
        const char* bestKey;
        const char* playKey;
        // nullptr means that the event carries no first tag, as for prom.
        const char* firstTag;
    } rows[] = {
        {"FairyDressEvent", "FairyDressEvent", ClassRule::Fairy, "FairyDressEventScore", "FairyLevelPlayed", "Expert"},
        {"PromNightEvent", "PromNightEvent", ClassRule::Prom, "PromNightEventScore", "PromNightEventLevelPlayed", nullptr},
        {"CollegeEvent", "CollegeEvent", ClassRule::Common, "CollegeEventScore", "CollegeLevelPlayed", "Adult"},
        {"BeachEvent", "BeachEvent", ClassRule::Common, "BeachEventScore", "BeachLevelPlayed", "Mature"},
        {"HighSchoolCasualEvent", "HighSchoolCasualEvent", ClassRule::Common, "HighSchoolCasualScore",
         "HighSchoolCasualLevelPlayed", "Young"},
        {"HighSchoolDressEvent", "HighSchoolDressEvent", ClassRule::Common, "HighSchoolDressScore",
         "HighSchoolDressLevelPlayed", "Immature"},
        {"ShoppingDressUpEvent", "ShoppingDressUpEvent", ClassRule::Common, "ShoppingDressUpEventScore",
         "ShoppingDressPlayed", "Master"},
        {"UnicornDressUpEvent", "UnicornDressUpEvent", ClassRule::Common, "UnicornDressUpEventScore",
         "UnicornDressUpPlayed", "Skilled"},
        {"Multi-FairyDressEvent", "FairyDressEvent", ClassRule::Fairy, "FairyDressEventScore", "FairyLevelPlayed",
         "Expert"},
        {"DressUpChallengeMode", nullptr, ClassRule::Common, nullptr, nullptr, nullptr},
        {"MainMenu", nullptr, ClassRule::Common, nullptr, nullptr, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        const rules::JudgedEvent* e = rules::judgedEventFor(r.scene);
        if (!r.event) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        // Stops the whole test rather than this row alone, since the checks below dereference the
        // pointer.
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->name, r.event);
        EXPECT_EQ(e->rule, r.rule);
        EXPECT_STREQ(e->keys->bestScore, r.bestKey);
        EXPECT_STREQ(e->keys->levelPlayed, r.playKey);
        if (r.firstTag) {
            EXPECT_STREQ(e->firstTag, r.firstTag);
        } else {
            EXPECT_EQ(e->firstTag, nullptr);
        }
    }
}

TEST(StyleRules, CompletionMarkersAndTheirPopUpFlags) {
    struct Row {
        const char* scene;
        const char* marker;
        const char* flag;
    } rows[] = {
        {"BeachEvent", "Multi-BeachEvent", "PopUpTrue1"},
        {"CollegeEvent", "Multi-CollegeEvent", "PopUpTrue8"},
        {"FairyDressEvent", "Multi-FairyDressEvent", "PopUpTrue7"},
        {"HighSchoolCasualEvent", "Multi-HighSchoolCasualEvent", "PopUpTrue6"},
        {"HighSchoolDressEvent", "Multi-HighSchoolDressEvent", "PopUpTrue5"},
        {"PromNightEvent", "Multi-PromEvent", "PopUpTrue4"},  // not the scene name "Multi-PromNightEvent"
        {"ShoppingDressUpEvent", "Multi-ShoppingDressUpEvent", "PopUpTrue3"},
        {"UnicornDressUpEvent", "Multi-UnicornDressUpEvent", "PopUpTrue2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        const rules::CompletionMarker* m = rules::completionFor(r.scene);
        ASSERT_NE(m, nullptr);
        EXPECT_STREQ(m->marker, r.marker);
        EXPECT_STREQ(m->popUpFlag, r.flag);
        // The key catalogue agrees.
        int i = rules::eventIndex(r.scene);
        // Guards the array access below: a negative index must not reach kEvents.
        ASSERT_GE(i, 0);
        EXPECT_STREQ(keys::kEvents[i].completion, r.marker);
    }
    EXPECT_EQ(rules::completionFor("DressUpChallengeMode"), nullptr);
}

}  // namespace
