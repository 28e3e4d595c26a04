// The judges' checklist beside the wardrobe: its ticks against the judging rule over many
// seeded looks of every event and match, the card's tap back to the task card, the updates
// after an undo, a dice roll and a share code, the wish line, and the match clock's words.
#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ops.h"
#include "game/checklist/Checklist.h"
#include "game/judging/JudgeCard.h"
#include "game/rules/WishWords.h"
#include "game/lookbook/LookTools.h"
#include "game/lookbook/ShareCode.h"
#include "game/rules/MatchRules.h"
#include "game/rules/StyleRules.h"
#include "tests/game/dressup_fixture.h"

namespace {

class ChecklistTest : public DressUpTest {
protected:
    static Checklist& list(DressUp& d) {
        Checklist* c = d.collaborator<Checklist>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // The look as the judges read it, straight from the outfit flags (as the judging and the
    // match rooms read them), not through the checklist.
    static rules::LookFlags styleLook(const WardrobeRoom& w) {
        rules::LookFlags l;
        l.dress = w.DressTrue, l.top = w.Toptrue, l.skirt = w.Skirttrue, l.jeans = w.JeansCheck;
        l.necklace = w.NeclaceCheck, l.earrings = w.EaringCheck, l.bracelet = w.BracletCheck;
        l.skin = w.SkinCheck, l.blush = w.BlushCheck, l.lips = w.LipsCheck, l.eyeShade = w.EyeShadecheck;
        l.wig = w.Wigcheck;
        return l;
    }
    static rules::Look matchLook(const WardrobeRoom& w) {
        rules::Look l;
        l.dress = w.DressTrue, l.top = w.Toptrue, l.skirt = w.Skirttrue, l.jeans = w.JeansCheck, l.shoes = w.ShoesCheck;
        l.necklace = w.NeclaceCheck, l.bracelet = w.BracletCheck, l.earrings = w.EaringCheck, l.bag = w.BagCheck;
        l.crown = w.CrownCheck, l.wings = w.WingsCheck, l.stick = w.StickCheck, l.jacket = w.JacketCheck;
        l.hoodie = w.HoodCheck, l.glasses = w.GlassesCheck;
        l.skin = w.SkinCheck, l.blush = w.BlushCheck, l.lips = w.LipsCheck, l.eyeShade = w.EyeShadecheck;
        l.wig = w.Wigcheck;
        return l;
    }
    // Each category of the scene put on (a random item), taken off or left as it is.
    static void dressAtRandom(DressUp& d, std::mt19937& rng) {
        for (const WardrobeRoom::Category& c : WardrobeRoom::categories()) {
            const int count = c.pictures ? int((d.wardrobeRoom().*c.pictures).size()) : 0;
            if (count == 0) continue;
            switch (rng() % 3) {
                case 0: eng::OpRegistry::invoke(d, c.change, int(rng() % unsigned(count)) + 1); break;
                case 1:
                    if (c.remove) eng::OpRegistry::invoke(d, c.remove);
                    break;
                default: break;
            }
        }
    }
    // The card shows the lines of the list, each ticked exactly when its model says so.
    static void expectCardShows(const Checklist& c) {
        const auto& rows = c.wishes().rows;
        for (std::size_t i = 0; i < c.Rows.size(); ++i) {
            if (i >= rows.size()) {
                EXPECT_FALSE(c.Rows[i].row->activeSelf()) << i;
                continue;
            }
            EXPECT_EQ(c.Rows[i].words->text, rows[i].words);
            EXPECT_EQ(c.Rows[i].tick->activeSelf(), rows[i].met) << rows[i].words;
        }
    }
};

TEST_F(ChecklistTest, EveryTickIsExactlyWhatTheJudgingRuleCountsOverManySeededLooksOfEveryEvent) {
    std::vector<std::string> scenes;
    for (const events::Event& e : events::kEvents) scenes.insert(scenes.end(), {e.scene, e.multiScene});
    std::mt19937 rng(29);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        DressUp& d = openDressing(scene);
        Checklist& c = list(d);
        const events::Event* event = events::byScene(scene);
        const bool match = scene == event->multiScene;
        ASSERT_EQ(c.wishes().kind, match ? checklist::Kind::Match : checklist::Kind::Style);
        int high = 0;
        for (int look = 0; look < 60; ++look) {
            dressAtRandom(d, rng);
            const auto& rows = c.wishes().rows;
            ASSERT_FALSE(rows.empty());
            ASSERT_LE(rows.size(), c.Rows.size()) << "the card has too few lines built";
            const std::uint32_t worn = match ? matchLook(d.wardrobeRoom()).worn() : styleLook(d.wardrobeRoom()).worn();
            // The groups of the list are the rule's own, each ticked exactly when it holds ...
            const events::Condition* cond =
                match ? &event->winsWith : &events::stepsOf(event->classRule).steps[c.wishes().step].when;
            if (!match) {
                EXPECT_EQ(events::stepsOf(event->classRule).steps[c.wishes().step].cls, events::LookClass::High);
            }
            int groups = 0;
            for (const checklist::Row& r : rows) {
                bool holds = true;
                for (const events::Group& g : r.groups) holds = holds && g.holds(worn), ++groups;
                EXPECT_EQ(r.met, holds) << r.words;
            }
            EXPECT_EQ(groups, cond->count);
            // ... and all of them are ticked exactly when the judges give the best class (a
            // certain win in a match).
            const bool best = match ? rules::wearsAll(rules::matchFor(scene)->event, matchLook(d.wardrobeRoom()))
                                    : rules::classify(event->classRule, styleLook(d.wardrobeRoom())).cls ==
                                          events::LookClass::High;
            EXPECT_EQ(c.wishes().allMet(), best);
            high += best;
            expectCardShows(c);
        }
        if (!match) {
            EXPECT_GT(high, 0) << "no look of the sample reached the best class";
        }
    }
}

// Where the best class can be reached two ways, the list follows the way the look is nearer to:
// the fewest groups lacking, then the most held, then the first of the rule.
TEST(ChecklistWays, TheListFollowsTheWayTheLookIsNearestTo) {
    using W = events::Wear;
    struct Case {
        const char* scene;
        std::uint32_t worn;
        const char* firstLine;
        int lines;
        bool firstMet;
    };
    const events::Event* college = events::byScene("CollegeEvent");
    const std::string dressWay = judging::groupLine(events::stepsOf(college->classRule).steps[0].when.groups[0], college);
    const std::string top = rules::garmentWord(college, W::Top);
    const std::string promTop = rules::garmentWord(events::byScene("PromNightEvent"), W::Top);
    const Case cases[] = {
        {"CollegeEvent", 0, dressWay.c_str(), 3, false},                    // nothing on: the first way
        {"CollegeEvent", W::Top, top.c_str(), 4, true},                     // a top: the top's way
        {"CollegeEvent", W::Dress, dressWay.c_str(), 3, false},             // as many lacking: the first
        {"CollegeEvent", W::Dress | W::Top, top.c_str(), 4, true},          // as many lacking, the top's holds one
        {"CollegeEvent", W::Jeans | W::Necklace, dressWay.c_str(), 3, true},  // jeans are the dress's way too
        {"PromNightEvent", W::Top, promTop.c_str(), 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.worn));
        const checklist::Wishes w = checklist::wishesFor(c.scene, c.worn);
        ASSERT_EQ(int(w.rows.size()), c.lines);
        EXPECT_EQ(w.rows[0].words, c.firstLine);
        EXPECT_EQ(w.rows[0].met, c.firstMet);
    }
}

// The card, as tall as it may grow, covers no button of the dressing view (items, bins, tabs,
// the look tools, the dice, the stage's stars) in any scene, whichever tab is open.
TEST_F(ChecklistTest, TheCardAtItsTallestCoversNoButtonOfAnyScene) {
    std::vector<std::string> scenes{"DressUpChallengeMode"};
    for (const events::Event& e : events::kEvents) scenes.insert(scenes.end(), {e.scene, e.multiScene});
    auto box = [](const eng::Object& o) {
        eng::Vec3 p = o.worldPosition(), sc = o.localScale;
        for (const eng::Object* up = o.parent(); up; up = up->parent()) sc = {sc.x * up->localScale.x, sc.y * up->localScale.y, 1};
        return std::array<float, 4>{p.x - o.size.x * sc.x / 2, p.y - o.size.y * sc.y / 2, p.x + o.size.x * sc.x / 2,
                                    p.y + o.size.y * sc.y / 2};
    };
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        DressUp& d = open(scene, 0);
        game.wait(2.8);
        if (scene.rfind("Multi-", 0) == 0) {
            ASSERT_TRUE(tap("Startbtn"));
        }
        game.wait(1);
        Checklist& c = list(d);
        ASSERT_TRUE(visible(c.Panel));
        const auto at = box(*c.Panel);
        const std::array<float, 4> card{at[0], at[1], at[2], at[1] + c.maxHeight};
        for (std::size_t tab = 0; tab < d.flowRoom().AllSubScrollers.size(); ++tab) {
            if (!d.flowRoom().AllSubScrollers[tab]) continue;
            d.MainSelectionButton(int(tab));
            eng::walkObjects(
                [&](eng::Object& o) {
                    if (!o.get<eng::Button>() || &o == c.Panel) return true;
                    const auto b = box(o);
                    EXPECT_TRUE(b[2] <= card[0] || card[2] <= b[0] || b[3] <= card[1] || card[3] <= b[1])
                        << "covers " << o.path() << " with tab " << tab << " open";
                    return true;
                },
                false);
        }
    }
}

TEST_F(ChecklistTest, TheChallengeSaysWhatItIsWithNoTicks) {
    DressUp& d = openDressing("DressUpChallengeMode", 0);
    Checklist& c = list(d);
    d.DressChange(1);
    EXPECT_EQ(c.wishes().kind, checklist::Kind::Challenge);
    EXPECT_TRUE(c.wishes().rows.empty());
    EXPECT_TRUE(game.expectActive("ChecklistNote"));
    EXPECT_TRUE(game.expectActive("ChecklistCount", false));
    EXPECT_TRUE(game.expectActive("ChecklistRow1", false));
}

TEST_F(ChecklistTest, ShowsOnceTheTaskCardClosesAndATapOpensItAgain) {
    DressUp& d = open("PromNightEvent", 3);
    game.frames(2);
    EXPECT_TRUE(game.expectActive("DescriptionPanel"));
    EXPECT_TRUE(game.expectActive("Checklist", false));
    game.wait(2.8);  // the free mode's task card closes by itself
    EXPECT_TRUE(game.expectActive("DescriptionPanel", false));
    ASSERT_TRUE(game.expectActive("Checklist"));
    EXPECT_TRUE(game.expectText("ChecklistTitle", "Judges want"));
    EXPECT_TRUE(tap("Checklist"));
    game.frames(2);
    EXPECT_TRUE(game.expectActive("DescriptionPanel"));
    EXPECT_TRUE(game.expectActive("Checklist", false));
    // The card opened from the checklist stays until the player closes it.
    game.wait(3);
    EXPECT_TRUE(game.expectActive("DescriptionPanel"));
    d.DescriptionCross();
    game.wait(1);
    EXPECT_TRUE(game.expectActive("Checklist"));
}

TEST_F(ChecklistTest, FollowsUndoRedoTheDiceAndAShareCode) {
    DressUp& d = openDressing("PromNightEvent", 3);
    Checklist& c = list(d);
    auto ticks = [&] {
        std::string out;
        for (const checklist::Row& r : c.wishes().rows) out += r.met ? '1' : '0';
        return out;
    };
    ASSERT_EQ(ticks(), "000");
    d.DressChange(2);
    EXPECT_EQ(ticks(), "100");
    EXPECT_TRUE(game.expectActive("ChecklistRow1/Tick"));
    EXPECT_TRUE(game.expectText("ChecklistCount", "1/3"));
    EXPECT_TRUE(game.call("LookTools.Undo"));
    EXPECT_EQ(ticks(), "000");
    EXPECT_TRUE(game.expectActive("ChecklistRow1/Tick", false));
    EXPECT_TRUE(game.call("LookTools.Redo"));
    EXPECT_EQ(ticks(), "100");
    EXPECT_TRUE(game.call("DressUpDice.ForTheTheme"));
    EXPECT_EQ(ticks(), "111");
    expectCardShows(c);
    // A code of a look with the gown alone puts back one tick of three.
    LookTools* tools = LookTools::live();
    ASSERT_NE(tools, nullptr);
    lookbook::Outfit gown;
    gown.items[std::size_t(Item::Dress)] = 1;
    const std::string code = lookbook::encode(tools->shape, gown);
    EXPECT_TRUE(game.call("LookTools.EnterCodeText", code));
    EXPECT_TRUE(game.call("LookTools.ConfirmReplace"));  // the look on now was never saved
    EXPECT_EQ(ticks(), "100");
    expectCardShows(c);
}

TEST_F(ChecklistTest, AWishLineStandsUnderTheJudgesRowsWithItsOwnTick) {
    DressUp& d = openDressing("CollegeEvent", 4);
    Checklist& c = list(d);
    EXPECT_TRUE(game.expectActive("ChecklistWish", false));
    c.setWish("A hat and a bag", false);
    EXPECT_TRUE(game.expectText("ChecklistWish/Words", "A hat and a bag"));
    EXPECT_TRUE(game.expectActive("ChecklistWish/Tick", false));
    c.setWish("A hat and a bag", true);
    EXPECT_TRUE(game.expectActive("ChecklistWish/Tick"));
    // A test asked again at every change of the look, undo included.
    c.setWish("Wear a dress", [&d] { return d.wardrobeRoom().DressTrue; });
    EXPECT_TRUE(game.expectActive("ChecklistWish/Tick", false));
    d.DressChange(1);
    EXPECT_TRUE(c.wishMet());
    EXPECT_TRUE(game.expectActive("ChecklistWish/Tick"));
    EXPECT_TRUE(game.call("LookTools.Undo"));
    EXPECT_FALSE(c.wishMet());
    c.clearWish();
    EXPECT_TRUE(game.expectActive("ChecklistWish", false));
}

TEST_F(ChecklistTest, AMatchListsWhatWinsForCertainAndTheClockGrowsUrgent) {
    DressUp& d = open("Multi-CollegeEvent", 4);
    game.wait(2.8);
    ASSERT_TRUE(tap("Startbtn"));  // the match's task card, closed by the player
    game.wait(1);
    Checklist& c = list(d);
    EXPECT_EQ(c.wishes().kind, checklist::Kind::Match);
    EXPECT_EQ(c.wishes().rows.back().words, "full make-up");
    struct Case {
        int minute, second;
        const char* words;
        Checklist::Urgency urgency;
    };
    for (const Case& k : {Case{1, 60, "Time left 01:60", Checklist::Urgency::Calm},
                          Case{0, 31, "Time left 00:31", Checklist::Urgency::Calm},
                          Case{0, 30, "Hurry! 00:30", Checklist::Urgency::Hurry},
                          Case{0, 10, "Hurry! 00:10", Checklist::Urgency::Last},
                          Case{0, 0, "Time is up!", Checklist::Urgency::Last},
                          Case{-1, 0, "Time is up!", Checklist::Urgency::Last}}) {
        EXPECT_EQ(Checklist::clockWords(k.minute, k.second), k.words);
        EXPECT_EQ(Checklist::urgencyOf(Checklist::secondsLeft(k.minute, k.second)), k.urgency) << k.words;
    }
    d.matchClock().minute = 0, d.matchClock().second = 25;
    game.frames(1);
    EXPECT_TRUE(game.expectText("ChecklistClock", "Hurry! 00:25"));
    // The list is longer than the corner: what the look lacks comes first, and the rest is
    // counted. A line just ticked keeps its place a moment, then gives it to one still lacking.
    EXPECT_TRUE(game.expectActive("ChecklistMore"));
    auto shown = [&] {
        std::string out;
        for (const Checklist::Line& l : c.Rows) out += l.row->activeSelf() ? (l.tick->activeSelf() ? 'v' : 'o') : '.';
        return out;
    };
    const std::string before = shown();
    ASSERT_EQ(before.substr(0, 2), "oo");
    d.DressChange(1);
    EXPECT_EQ(shown()[0], 'v') << shown();
    game.wait(Checklist::kTickedStays + 0.1);
    const std::string after = shown();
    EXPECT_EQ(after[0], '.') << after;
    EXPECT_EQ(std::count(after.begin(), after.end(), 'o'), std::count(before.begin(), before.end(), 'o')) << after;
    EXPECT_TRUE(game.call("LookTools.Undo"));
    EXPECT_EQ(shown(), before);
}

}  // namespace
