// Undo and redo of the look: every change one step, an undo puts back exactly what showed.
#include <string>
#include <vector>

#include "engine/core/Ops.h"
#include "tests/game/dressup_fixture.h"

namespace {

using eng::Object;

// Adds two helpers to the dress-up fixture: step() drives the scene with a short text command, and
// seen() turns the visible look into one string. The tests compare such strings before and after
// undo and redo, so a difference in a single object or flag shows up as unequal text.
class Undo : public DressUpTest {
protected:
    void step(DressUp& d, const std::string& s) {
        if (s.rfind("Paint ", 0) == 0) {  // "Paint DressChange 5": the category's item in swatch 5
            // The last space splits off the swatch. In "Paint DressChange 5" it stands at index
            // 17, so substr(6, 11) gives "DressChange" and the rest is read as 5.
            auto sp = s.rfind(' ');
            const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(s.substr(6, sp - 6));
            ASSERT_NE(c, nullptr) << s;
            d.wardrobeRoom().paint(c->item, std::stoi(s.substr(sp + 1)));
            return;
        }
        auto sp = s.find(' ');
        // A command without a space, such as "DeleteTop", is invoked with no argument; "TopChange
        // 2" becomes the operation "TopChange" with 2.
        bool ok = sp == std::string::npos ? eng::OpRegistry::invoke(d, s)
                                           : eng::OpRegistry::invoke(d, s.substr(0, sp), std::stoi(s.substr(sp + 1)));
        // An assertion that fails here leaves this helper but not the calling test, so the command
        // goes into the message.
        ASSERT_TRUE(ok) << s;
    }
    // What the player sees of the look, read from the scene itself: every object of the
    // character (shown, picture), every image of the item panels (lit or not), the background,
    // and the flags the judges read.
    static std::string seen(DressUp& d) {
        std::string out;
        // The lambda receives itself as a parameter because it cannot name itself while it is
        // being defined. It visits parents before children in child order, so equal trees give
        // equal text.
        auto walk = [&](auto&& self, const Object* o) -> void {
            out += o->name + (o->activeSelf() ? "+" : "-");
            if (auto* img = o->get<eng::Image>()) out += (img->enabled() ? "[" : "(") + img->sprite + ";";
            for (int i = 0; i < o->childCount(); ++i) self(self, o->child(i));
        };
        walk(walk, d.judgingRoom().MyChar);
        for (Object* panel : d.flowRoom().AllSubScrollers)
            if (panel) walk(walk, panel);
        // The flags follow as one digit per category that has one, in category order, read through
        // a pointer to member.
        out += "|bg " + sprite(d.flowRoom().Bg) + " flags ";
        for (const auto& c : WardrobeRoom::categories())
            if (c.flag) out += (d.wardrobeRoom().*c.flag) ? '1' : '0';
        out += " colours";
        for (int colour : d.wardrobeRoom().colour) out += " " + std::to_string(colour);
        return out;
    }
};

struct Sequence {
    const char* scene;
    std::vector<std::string> steps;
};

TEST_F(Undo, EveryChangeIsOneStepAndUndoRedoRetraceTheLookExactly) {
    const Sequence cases[] = {
        // a clash rule hides the dress under the top, the undo shows it again
        {"CollegeEvent", {"DressChange 1", "TopChange 2", "DeleteTop", "SkirtChange 1", "JeansChange 1"}},
        {"CollegeEvent", {"JacketChange 1", "HoodieChange 1", "HairChange 3", "Deletewig", "BgChanger"}},
        // an event's own clashes, wings on the jacket's layer, bouquets without pictures of their own
        {"FairyDressEvent", {"DressChange 1", "SkirtChange 1", "WingsChange 2", "DeleteJacket", "BouqeutChange 2"}},
        {"HighSchoolDressEvent", {"NecklaceChange 1", "TiesChange 1", "DressChange 2", "NecklaceChange 2"}},
        {"ShoppingDressUpEvent", {"SticksChange 1", "NecklaceChange 1", "SkinToneChange 2", "EyeChange 1",
                                  "LipsStickChange 2", "DeleteLips", "DeleteSkin", "BgChanger", "BgChanger"}},
        {"Multi-CollegeEvent", {"DressChange 2", "TopChange 1", "ShoesChange 1", "DeleteDress"}},
        // colours: each one step; a new item is put on as drawn; wings take the jacket's colour
        {"CollegeEvent", {"DressChange 1", "Paint DressChange 5", "Paint DressChange 9", "TopChange 2",
                          "Paint TopChange 3", "DressChange 2", "Paint DressChange 4", "Paint DressChange 0", "DeleteTop"}},
        {"FairyDressEvent", {"WingsChange 2", "Paint WingsChange 7", "BouqeutChange 2", "Paint BouqeutChange 1"}},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.scene);
        eng::Prefs::deleteAll();  // no look kept from the case before
        DressUp& d = open(c.scene);
        EXPECT_FALSE(d.wardrobeRoom().history.canUndo()) << "a level starts with no history";
        // Holds one look more than there are steps: states[i] is the look before step i and
        // states[i + 1] the look after it.
        std::vector<std::string> states{seen(d)};
        for (const std::string& s : c.steps) {
            step(d, s);
            states.push_back(seen(d));
        }
        // An operation that also hides or removes other items must still add a single step, so the
        // two counts have to match.
        EXPECT_EQ(d.wardrobeRoom().history.undoSteps(), c.steps.size());
        // The decrement inside the condition lets an unsigned index reach 0: five steps are undone
        // as 4, 3, 2, 1, 0.
        for (std::size_t i = c.steps.size(); i-- > 0;) {
            ASSERT_TRUE(d.wardrobeRoom().history.undo());
            EXPECT_EQ(seen(d), states[i]) << "undo of " << c.steps[i];
        }
        EXPECT_FALSE(d.wardrobeRoom().history.undo());
        for (std::size_t i = 1; i < states.size(); ++i) {
            ASSERT_TRUE(d.wardrobeRoom().history.redo());
            EXPECT_EQ(seen(d), states[i]) << "redo of " << c.steps[i - 1];
        }
        EXPECT_FALSE(d.wardrobeRoom().history.redo());
    }
}

TEST_F(Undo, AGroupIsOneStepAndNothingChangedIsNoStep) {
    DressUp& d = open("CollegeEvent");
    const std::string bare = seen(d);
    // Both operations exist, so step() passes, but they leave the look as it was and must add
    // nothing to the history.
    step(d, "DressChange 99");  // no such item
    step(d, "DeleteShoes");     // nothing to take off
    EXPECT_FALSE(d.wardrobeRoom().history.canUndo());
    {
        // The group lasts until this object goes out of scope, so the closing brace is what turns
        // its changes into a step.
        LookHistory::Step roll(d.wardrobeRoom().history);
        step(d, "DressChange 1");
        step(d, "TopChange 2");
        {
            LookHistory::Step inner(d.wardrobeRoom().history);
            step(d, "ShoesChange 1");
        }
        EXPECT_FALSE(d.wardrobeRoom().history.canUndo()) << "nothing is a step until the outer group ends";
    }
    EXPECT_EQ(d.wardrobeRoom().history.undoSteps(), 1u);
    const std::string rolled = seen(d);
    {
        // An open group blocks undo, and since nothing changes inside it, closing it leaves the
        // count at 1.
        LookHistory::Step empty(d.wardrobeRoom().history);
        EXPECT_FALSE(d.wardrobeRoom().history.undo()) << "nothing is undone in the middle of a group";
        EXPECT_EQ(seen(d), rolled);
    }
    EXPECT_EQ(d.wardrobeRoom().history.undoSteps(), 1u);

    // One undo takes back the dress, the top and the shoes together.
    ASSERT_TRUE(d.wardrobeRoom().history.undo());
    EXPECT_EQ(seen(d), bare);
    step(d, "HairChange 1");
    EXPECT_FALSE(d.wardrobeRoom().history.redo()) << "a new change drops what could be redone";
    ASSERT_TRUE(d.wardrobeRoom().history.undo());
    EXPECT_EQ(seen(d), bare);
    // Also proves that the two looks differ, without which the comparisons with them would show
    // nothing.
    EXPECT_NE(seen(d), rolled);

    DressUp& again = open("CollegeEvent");
    EXPECT_FALSE(again.wardrobeRoom().history.canUndo()) << "the next level starts with no history";
}

TEST_F(Undo, TheHistoryKeepsTheLastTwoHundredChanges) {
    DressUp& d = open("CollegeEvent");
    // Five changes more than the limit push out the five oldest. With a limit of 200, 205 are made
    // and states[5] is the earliest look that undo can reach.
    const std::size_t keep = LookHistory::kMaxSteps, made = keep + 5;
    std::vector<std::string> states{seen(d)};
    for (std::size_t i = 0; i < made; ++i) {
        // Cycles through items 1, 2, 3, so neighbouring looks differ and each pick counts as a
        // change. An undo that stopped one step too early or too late would show other hair.
        step(d, "HairChange " + std::to_string(1 + i % 3));
        states.push_back(seen(d));
    }
    EXPECT_EQ(d.wardrobeRoom().history.undoSteps(), keep);
    for (std::size_t i = 0; i < keep; ++i) ASSERT_TRUE(d.wardrobeRoom().history.undo()) << i;
    EXPECT_FALSE(d.wardrobeRoom().history.undo()) << "the oldest changes are gone";
    EXPECT_EQ(seen(d), states[made - keep]) << "back to the look before the oldest change kept";
    for (std::size_t i = 0; i < keep; ++i) ASSERT_TRUE(d.wardrobeRoom().history.redo()) << i;
    EXPECT_EQ(seen(d), states[made]) << "the newest change is kept";
}

}  // namespace
