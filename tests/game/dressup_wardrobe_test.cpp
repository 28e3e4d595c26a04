/*
 * Drives the dress-up controller by operation name and reads the outcome from its rooms: which
 * layers under MyChar are visible, which sprite they carry, and which flags are set. A test opens
 * an event scene, passes steps to run, then compares state; a few let frames or seconds pass
 * first, because some effects need time to show. Each opened scene brings its own controller, and
 * no test touches an earlier reference once it has opened another scene. GameManager, Prefs, the
 * log and the sound record sit outside the controller, so tests set or clear what they rely on.
 * MultiTwin reuses the same helpers on scenes it builds itself.
 */
#include <algorithm>

#include "engine/core/Ops.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "content/dressup/DressUpBuilder.h"
#include "engine/core/Engine.h"
#include "game/stage/EmojieHandler.h"
#include "tests/game/dressup_fixture.h"

namespace {

using eng::Object;

class Wardrobe : public DressUpTest {
protected:
    // Runs "Op n" / "Op" steps on the controller, as the item buttons would.
    void run(DressUp& d, std::initializer_list<const char*> steps) {
        // A failed ASSERT leaves run only, not the calling test, so one unknown step can be
        // followed by further failures in the checks after it.
        for (const char* s : steps) {
            std::string step = s;
            // The step is split at its first space: "TopChange 2" becomes the name "TopChange" and
            // the number 2, while "DeleteTop" has no space and is invoked without an argument.
            auto sp = step.find(' ');
            if (sp == std::string::npos) {
                ASSERT_TRUE(eng::OpRegistry::invoke(d, step)) << step;
            } else {
                // std::stoi throws when the text after the space is not a number, so a mistyped
                // step ends the test with an exception instead of a failed check.
                ASSERT_TRUE(eng::OpRegistry::invoke(d, step.substr(0, sp), std::stoi(step.substr(sp + 1)))) << step;
            }
        }
    }
    // Besides finding the lit item, this checks on each call that exactly one of the glow and the
    // normal image is enabled for every item. The normal image must be an Image on the first child
    // of the glow's object, since it is dereferenced without a check.
    static int glowOn(const DressUp::Glows& glows) {
        int on = 0;
        for (std::size_t i = 0; i < glows.size(); ++i)
            if (glows[i]->enabled()) {
                EXPECT_FALSE(glows[i]->obj().child(0)->get<eng::Image>()->enabled()) << "normal image of " << i + 1;
                // With items 2 and 5 lit, the value goes from 0 to 2 to -1. It stays -1 for
                // further lit items because -1 also counts as true.
                on = on ? -1 : int(i) + 1;
            } else {
                EXPECT_TRUE(glows[i]->obj().child(0)->get<eng::Image>()->enabled()) << "normal image of " << i + 1;
            }
        return on;  // the one lit item, 0 for none, -1 for several
    }
    int faces() {
        int n = 0;
        // The comma operator does two things here: the comparison adds 1 or 0 to n, then the
        // lambda returns true whatever the name was.
        eng::walkObjects([&](Object& o) { return n += o.name == "EmojiPlayer(Clone)", true; }, false);
        return n;
    }
};

// What the character shows and what the flags say after a few changes, per event.
struct Clash {
    // An initializer_list does not own its elements. Those below live as long as the cases array
    // they are written in, so a Clash copied out of it would be left pointing at nothing.
    const char* scene;
    std::initializer_list<const char*> steps;
    std::initializer_list<const char*> shown, hidden;
};

TEST_F(Wardrobe, ClashRulesHideTheRightLayersInEachEvent) {
    // Most pairs appear in both orders, because the later choice wins: a top after a dress hides
    // the dress, a dress after a top hides the top. Deleting the winner does not bring the hidden
    // layer back, except that the old hair returns when the wig goes. Ties are drawn on the Top
    // layer, which is why DeleteTop removes one. The rules depend on the event: a skirt leaves the
    // dress showing in CollegeEvent but hides it in FairyDressEvent.
    const Clash cases[] = {
        {"CollegeEvent", {"DressChange 1", "TopChange 2"}, {"Top"}, {"Dress"}},
        {"CollegeEvent", {"DressChange 1", "TopChange 2", "DeleteTop"}, {}, {"Dress", "Top"}},
        {"CollegeEvent", {"TopChange 1", "DressChange 2"}, {"Dress"}, {"Top"}},
        {"CollegeEvent", {"DressChange 1", "SkirtChange 1"}, {"Dress", "Skirt"}, {}},
        {"CollegeEvent", {"SkirtChange 1", "JeansChange 1"}, {"JeansShort"}, {"Skirt"}},
        {"CollegeEvent", {"JeansChange 1", "SkirtChange 1"}, {"Skirt"}, {"JeansShort"}},
        {"CollegeEvent", {"JacketChange 1", "HoodieChange 1"}, {"Hoodie"}, {"Jacket"}},
        {"CollegeEvent", {"HoodieChange 1", "JacketChange 1"}, {"Jacket"}, {"Hoodie"}},
        {"CollegeEvent", {"HairChange 3"}, {"HairNew"}, {"OldHair"}},
        {"CollegeEvent", {"HairChange 3", "Deletewig"}, {"OldHair"}, {"HairNew"}},
        {"FairyDressEvent", {"DressChange 1", "SkirtChange 1"}, {"Skirt"}, {"Dress"}},
        {"FairyDressEvent", {"SkirtChange 1", "DressChange 1"}, {"Dress"}, {"Skirt"}},
        {"HighSchoolDressEvent", {"NecklaceChange 1", "TiesChange 1"}, {"Top"}, {"Necklace"}},
        {"HighSchoolDressEvent", {"TiesChange 1", "NecklaceChange 1"}, {"Necklace"}, {"Top"}},
        {"HighSchoolDressEvent", {"DressChange 1", "TiesChange 1"}, {"Dress", "Top"}, {}},  // a tie keeps the dress
        {"ShoppingDressUpEvent", {"NecklaceChange 1", "TiesChange 1"}, {"Necklace", "Top"}, {}},
        {"ShoppingDressUpEvent", {"NecklaceChange 1", "SticksChange 1"}, {"Sticks"}, {"Necklace"}},
        {"ShoppingDressUpEvent", {"SticksChange 1", "NecklaceChange 1"}, {"Necklace"}, {"Sticks"}},
        {"PromNightEvent", {"NecklaceChange 1", "SticksChange 1"}, {"Necklace", "Sticks"}, {}},
        {"HighSchoolCasualEvent", {"TopChange 1", "TiesChange 2", "DeleteTop"}, {}, {"Top"}},
        {"FairyDressEvent", {"BouqeutChange 2", "GlassesChange 1"}, {"Bouquet"}, {"Glasses"}},  // no glasses there
    };
    for (const Clash& c : cases) {
        std::string steps;
        for (auto* s : c.steps) steps += std::string(s) + "; ";
        // The checks below name only a layer, so the trace adds the case, for example
        // "CollegeEvent: DressChange 1; TopChange 2; ".
        SCOPED_TRACE(std::string(c.scene) + ": " + steps);
        DressUp& d = open(c.scene);
        run(d, c.steps);
        for (const char* n : c.shown) {
            EXPECT_TRUE(visible(d.judgingRoom().MyChar->findChild(n))) << n << " should show";
        }
        for (const char* n : c.hidden) {
            EXPECT_FALSE(visible(d.judgingRoom().MyChar->findChild(n))) << n << " should be hidden";
        }
    }
}

// Visibility and flags are separate state: a clash hides a layer and leaves its flag set, and a
// delete clears the flag of its own category.
TEST_F(Wardrobe, FlagsRecordWhatWasChosenNotWhatIsVisible) {
    DressUp& d = open("CollegeEvent");
    run(d, {"DressChange 1", "TopChange 2", "DeleteTop"});
    EXPECT_TRUE(d.wardrobeRoom().DressTrue) << "hidden by the top, never deleted";
    EXPECT_FALSE(d.wardrobeRoom().Toptrue);
    // The hoodie hides the jacket and the jeans hide the skirt, yet all four flags end up true
    // together.
    run(d, {"JacketChange 1", "HoodieChange 1", "SkirtChange 2", "JeansChange 1"});
    EXPECT_TRUE(d.wardrobeRoom().JacketCheck && d.wardrobeRoom().HoodCheck && d.wardrobeRoom().Skirttrue &&
                d.wardrobeRoom().JeansCheck);

    DressUp& f = open("FairyDressEvent");
    // Wings use the Jacket layer and its pictures here. Item numbers start at 1, so wings 2 is
    // JacktAssign[1], and the same picture goes on both children, one for each wing.
    run(f, {"WingsChange 2"});
    EXPECT_TRUE(visible(f.wardrobeRoom().Jacket));
    EXPECT_EQ(sprite(f.wardrobeRoom().Jacket->child(0)), f.wardrobeRoom().JacktAssign[1]);
    EXPECT_EQ(sprite(f.wardrobeRoom().Jacket->child(1)), f.wardrobeRoom().JacktAssign[1]);
    EXPECT_TRUE(f.wardrobeRoom().WingsCheck);
    f.wardrobeRoom().JacketCheck = true;  // as a jacket would have
    // One delete has to clear both flags, since jacket and wings share the layer. With only
    // WingsCheck set beforehand, the JacketCheck half of the test would prove nothing.
    run(f, {"DeleteJacket"});
    EXPECT_FALSE(visible(f.wardrobeRoom().Jacket));
    EXPECT_FALSE(f.wardrobeRoom().WingsCheck || f.wardrobeRoom().JacketCheck);
    run(f, {"BouqeutChange 3", "DeleteBpuquet"});
    EXPECT_FALSE(visible(f.wardrobeRoom().Bouquet));
}

TEST_F(Wardrobe, EveryCategoryPutsItsPictureOnItsLayerAndSetsItsFlag) {
    // The member pointers let one loop read a different picture list and flag for each row. The
    // operation and layer names are plain strings that must match the registered spelling exactly,
    // including forms such as "DeleteCROWN" and "Deletewig".
    struct Row {
        const char* change;
        const char* del;
        const char* layer;
        WardrobeRoom::Pictures WardrobeRoom::*pics;
        bool WardrobeRoom::*flag;
    } rows[] = {
        {"DressChange", "DeleteDress", "Dress", &WardrobeRoom::DressesAssign, &WardrobeRoom::DressTrue},
        {"SkirtChange", "DeleteSkirt", "Skirt", &WardrobeRoom::SkirtsAssign, &WardrobeRoom::Skirttrue},
        {"JeansChange", "DeleteJeans", "JeansShort", &WardrobeRoom::JeansAssign, &WardrobeRoom::JeansCheck},
        {"TopChange", "DeleteTop", "Top", &WardrobeRoom::TopAssign, &WardrobeRoom::Toptrue},
        {"GlassesChange", "DeleteGlasses", "Glasses", &WardrobeRoom::GlassesAssign, &WardrobeRoom::GlassesCheck},
        {"JacketChange", "DeleteJacket", "Jacket", &WardrobeRoom::JacktAssign, &WardrobeRoom::JacketCheck},
        {"HoodieChange", "DeleteHood", "Hoodie", &WardrobeRoom::HoodieAssign, &WardrobeRoom::HoodCheck},
        {"HairChange", "Deletewig", "HairNew", &WardrobeRoom::HairsAssign, &WardrobeRoom::Wigcheck},
        {"NecklaceChange", "DeleteNeclace", "Necklace", &WardrobeRoom::NeclaceAssign, &WardrobeRoom::NeclaceCheck},
        {"BracletChange", "DeleteBraclet", "Braclet", &WardrobeRoom::BracletAssign, &WardrobeRoom::BracletCheck},
        {"EaringChange", "DeleteEaring", "Earings", &WardrobeRoom::EaringAssign, &WardrobeRoom::EaringCheck},
        {"BlushChange", "DeleteBlush", "Blush", &WardrobeRoom::BlushAssign, &WardrobeRoom::BlushCheck},
        {"CrownChange", "DeleteCROWN", "Crown", &WardrobeRoom::CrownAssign, &WardrobeRoom::CrownCheck},
        {"ShoesChange", "DeleteShoes", "Shoes", &WardrobeRoom::ShoesAssign, &WardrobeRoom::ShoesCheck},
        {"BagsChange", "DeleteBags", "Bag", &WardrobeRoom::BagsAssign, &WardrobeRoom::BagCheck},
        {"SticksChange", "DeleteSticks", "Sticks", &WardrobeRoom::SticksAssign, &WardrobeRoom::StickCheck},
    };
    DressUp& d = open("ShoppingDressUpEvent");  // the fullest wardrobe
    // All rows share one scene without reopening it. Each one deletes its item before the next
    // begins, so no chosen item is left over to clash with a later row.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.change);
        // The sound record is cleared before the change and again before the delete, so each check
        // counts the sounds of one operation only.
        eng::Audio::clearPlayed();
        // This guards the [3] below: item 4 is index 3, and a shorter list would be read past its
        // end.
        ASSERT_GE((d.wardrobeRoom().*r.pics).size(), 4u);
        // The result of invoke is not checked here, unlike in run. A misspelt name shows up as a
        // hidden layer and an unset flag instead.
        eng::OpRegistry::invoke(d, r.change, 4);
        Object* layer = d.judgingRoom().MyChar->findChild(r.layer);
        EXPECT_TRUE(visible(layer));
        EXPECT_EQ(sprite(layer), (d.wardrobeRoom().*r.pics)[3]);
        EXPECT_TRUE(d.wardrobeRoom().*r.flag);
        EXPECT_EQ(eng::Audio::played().size(), 1u) << "one item sound";
        eng::Audio::clearPlayed();
        eng::OpRegistry::invoke(d, r.del);
        EXPECT_FALSE(visible(layer));
        EXPECT_FALSE(d.wardrobeRoom().*r.flag);
        EXPECT_TRUE(eng::Audio::played().empty()) << "deletes are silent";
    }
}

// The skin cannot be hidden like a garment, so DeleteSkin puts back tone 1 on body and hands and
// clears the flag.
TEST_F(Wardrobe, SkinToneTakesTheHandsAlongAndDeletingGoesBackToTheFirstTone) {
    DressUp& d = open("BeachEvent");
    run(d, {"SkinToneChange 5"});
    // The body picture is found by index, so tone 5 is element 4, while the hand sprites carry the
    // tone number itself in their names.
    EXPECT_EQ(sprite(d.wardrobeRoom().Char), d.wardrobeRoom().SkinToneAssign[4]);
    EXPECT_EQ(sprite(d.wardrobeRoom().RightHand), "hands/5");
    EXPECT_EQ(sprite(d.wardrobeRoom().LeftHand), "hands/Layer 5");
    EXPECT_TRUE(d.wardrobeRoom().SkinCheck);
    run(d, {"DeleteSkin"});
    EXPECT_EQ(sprite(d.wardrobeRoom().Char), d.wardrobeRoom().SkinToneAssign[0]);
    EXPECT_EQ(sprite(d.wardrobeRoom().RightHand), "hands/1");
    EXPECT_EQ(sprite(d.wardrobeRoom().LeftHand), "hands/Layer 1");
    EXPECT_FALSE(d.wardrobeRoom().SkinCheck);
    EXPECT_EQ(glowOn(d.wardrobeRoom().SkinToneGlow), 5) << "the highlight stays on the last chosen tone";
}

// Deleting these two swaps in DefaultEye and DefaultLips and keeps the layers visible, where most
// other categories hide theirs. Only the flags then tell a default from a choice.
TEST_F(Wardrobe, EyeShadeAndLipsFallBackToTheDefaultsAndStayVisible) {
    DressUp& d = open("PromNightEvent");
    run(d, {"EyeChange 2", "LipsStickChange 3"});
    EXPECT_EQ(sprite(d.wardrobeRoom().eyeShade), d.wardrobeRoom().EyeshadeAssign[1]);
    EXPECT_EQ(sprite(d.wardrobeRoom().Lips), d.wardrobeRoom().LipsAssign[2]);
    run(d, {"DeleteEyeShade", "DeleteLips"});
    EXPECT_EQ(sprite(d.wardrobeRoom().eyeShade), d.wardrobeRoom().DefaultEye);
    EXPECT_EQ(sprite(d.wardrobeRoom().Lips), d.wardrobeRoom().DefaultLips);
    EXPECT_TRUE(visible(d.wardrobeRoom().eyeShade) && visible(d.wardrobeRoom().Lips));
    EXPECT_FALSE(d.wardrobeRoom().EyeShadecheck || d.wardrobeRoom().LipsCheck);
}

TEST_F(Wardrobe, HighlightsFollowTheLastChoiceAndSurviveADelete) {
    DressUp& d = open("CollegeEvent");
    EXPECT_EQ(glowOn(d.wardrobeRoom().DressGlow), 0);
    run(d, {"DressChange 3"});
    EXPECT_EQ(glowOn(d.wardrobeRoom().DressGlow), 3);
    // Getting 6 here, and not -1, also shows that item 3 went dark when item 6 was lit.
    run(d, {"DressChange 6"});
    EXPECT_EQ(glowOn(d.wardrobeRoom().DressGlow), 6);
    // The highlight does not follow the flag: DeleteDress clears DressTrue but leaves item 6 lit.
    run(d, {"DeleteDress"});
    EXPECT_EQ(glowOn(d.wardrobeRoom().DressGlow), 6);
    // Ties and tops share highlights.
    DressUp& h = open("HighSchoolDressEvent");
    // Tie 2 lights the second entry of TopGlow. That list needs one highlight for each picture in
    // TopAssign, which the size check below holds it to.
    run(h, {"TiesChange 2"});
    EXPECT_EQ(glowOn(h.wardrobeRoom().TopGlow), 2);
    EXPECT_EQ(h.wardrobeRoom().TopGlow.size(), h.wardrobeRoom().TopAssign.size());
}

TEST_F(Wardrobe, AnItemNumberOutsideTheCategoryChangesNothingAndSaysSo) {
    DressUp& d = open("CollegeEvent");
    std::string before = sprite(d.wardrobeRoom().Dress);
    // Valid numbers run from 1 to 8. Both neighbours of that range, 0 and 9, are tried along with
    // a negative and a far larger number.
    for (int bad : {0, -1, 9, 1000}) {
        // Clearing the log in each round ties the message found below to this number and not to an
        // earlier one.
        eng::Log::clear();
        run(d, {});
        eng::OpRegistry::invoke(d, "DressChange", bad);
        EXPECT_FALSE(d.wardrobeRoom().DressTrue) << bad;
        EXPECT_FALSE(visible(d.wardrobeRoom().Dress)) << bad;
        EXPECT_EQ(sprite(d.wardrobeRoom().Dress), before);
        EXPECT_TRUE(eng::Log::contains("DressChange: no item " + std::to_string(bad) + " (8 pictures)"));
    }
    // A category the event does not offer has no pictures at all.
    eng::Log::clear();
    // Number 1 is valid wherever a category has pictures, so here it is refused only because the
    // list is empty.
    eng::OpRegistry::invoke(d, "SticksChange", 1);
    EXPECT_FALSE(d.wardrobeRoom().StickCheck);
    EXPECT_TRUE(eng::Log::contains("SticksChange: no item 1 (0 pictures)"));
    eng::OpRegistry::invoke(d, "MainSelectionButton", 40);
    EXPECT_TRUE(eng::Log::contains("MainSelectionButton: no item panel for tab 40"));
}

TEST_F(Wardrobe, EveryChangeAsksTheJudgesForOneHappyFace) {
    DressUp& d = openDressing("BeachEvent");
    int before = faces();
    run(d, {"DressChange 1"});
    // The face is counted one frame after the change. The same total after the delete shows that
    // deleting asks for no face of its own.
    game.frames(1);
    EXPECT_EQ(faces(), before + 1);
    run(d, {"DeleteDress"});
    game.frames(1);
    EXPECT_EQ(faces(), before + 1);
}

TEST_F(Wardrobe, TabsColourTheChosenOneAndShowOnlyItsPanel) {
    DressUp& d = openDressing("CollegeEvent");
    run(d, {"MainSelectionButton 3"});
    // Tab numbers start at 0, unlike item numbers, so tab 3 is index 3 in both lists. Entries may
    // be null, and AllSubScrollers may be shorter than MainGridGlows, hence the checks before each
    // use.
    for (std::size_t t = 0; t < d.flowRoom().MainGridGlows.size(); ++t) {
        if (!d.flowRoom().MainGridGlows[t]) continue;
        auto* icon = d.flowRoom().MainGridGlows[t]->obj().child(0)->get<eng::Image>();
        if (t == 3) {
            // The extra parentheses keep the commas inside the braces from being read as separate
            // macro arguments.
            EXPECT_EQ(d.flowRoom().MainGridGlows[t]->color, (eng::Color{203, 25, 255, 255}));
            EXPECT_EQ(icon->color, (eng::Color{255, 255, 255, 255}));
        } else {
            EXPECT_EQ(d.flowRoom().MainGridGlows[t]->color, (eng::Color{255, 255, 255, 255})) << t;
            EXPECT_EQ(icon->color, (eng::Color{152, 152, 152, 255})) << t;
        }
        if (t < d.flowRoom().AllSubScrollers.size() && d.flowRoom().AllSubScrollers[t]) {
            EXPECT_EQ(d.flowRoom().AllSubScrollers[t]->activeSelf(), t == 3) << t;
        }
    }
    EXPECT_TRUE(visible(d.flowRoom().Scroller));
}

TEST_F(Wardrobe, TheBackgroundButtonCyclesOneToNineAndColoursItsTabPink) {
    DressUp& d = openDressing("CollegeEvent");
    std::vector<std::string> seen;
    // Ten presses are one more than there are backgrounds, so the ninth gives bg9 and the tenth
    // must wrap round to bg1.
    for (int i = 0; i < 10; ++i) {
        run(d, {"BgChanger"});
        seen.push_back(sprite(d.flowRoom().Bg));
    }
    std::vector<std::string> want = {"bag/bg1", "bag/bg2", "bag/bg3", "bag/bg4", "bag/bg5",
                                     "bag/bg6", "bag/bg7", "bag/bg8", "bag/bg9", "bag/bg1"};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(d.flowRoom().MainGridGlows[15]->color, (eng::Color{254, 34, 110, 255}));
    EXPECT_TRUE(visible(d.flowRoom().Scroller)) << "the item panels stay as they were";
}

// SwitchCount decides what the next SwitchMaingrid does: at 0 it opens make-up and becomes 1, at 1
// it returns to the dresses and becomes 0. Each group also opens a panel of its own, 7 for make-up
// and 0 for dresses.
TEST_F(Wardrobe, TabGroupsSwitchAndZoomTheFace) {
    DressUp& d = openDressing("CollegeEvent");
    auto* anim = d.flowRoom().character->get<eng::Animator>();
    run(d, {"SwitchMaingrid"});
    EXPECT_TRUE(visible(d.flowRoom().MakeUpItems));
    EXPECT_FALSE(visible(d.flowRoom().DressItem));
    EXPECT_EQ(anim->currentState(), "CharFaceZoom");
    EXPECT_FALSE(d.flowRoom().DressGridCheck);
    EXPECT_TRUE(d.flowRoom().AllSubScrollers[7]->activeSelf());
    EXPECT_EQ(d.flowRoom().SwitchCount, 1);
    run(d, {"SwitchMaingrid"});
    EXPECT_TRUE(visible(d.flowRoom().DressItem));
    EXPECT_FALSE(visible(d.flowRoom().MakeUpItems));
    EXPECT_EQ(anim->currentState(), "CharFaceZoomBack");
    EXPECT_TRUE(d.flowRoom().DressGridCheck);
    EXPECT_TRUE(d.flowRoom().AllSubScrollers[0]->activeSelf());
    EXPECT_EQ(d.flowRoom().SwitchCount, 0);

    // The group buttons leave the count alone, so the switch opens make-up again after them.
    run(d, {"AccessoriesBtnClicked"});
    EXPECT_TRUE(visible(d.flowRoom().MakeUpItems) && visible(d.flowRoom().AccessoriesItem));
    EXPECT_EQ(d.flowRoom().SwitchCount, 0);
    // The count is still 0 after both group buttons, so this switch goes to make-up even though
    // make-up was opened by a button just before.
    run(d, {"DressItemBtnClicked", "SwitchMaingrid"});
    EXPECT_TRUE(visible(d.flowRoom().MakeUpItems));
    EXPECT_EQ(d.flowRoom().SwitchCount, 1);

    run(d, {"MakeUpItemBtnClicked"});
    EXPECT_FALSE(visible(d.flowRoom().AccessoriesItem));
    EXPECT_FALSE(d.flowRoom().DressGridCheck) << "unchanged";
    run(d, {"AccessoriesBtnClicked"});
    EXPECT_TRUE(visible(d.flowRoom().AccessoriesItem)) << "the accessory tabs come back";

    // The face zoom brings the face up close: the character doubles in size at least.
    game.wait(1);
    EXPECT_GT(d.flowRoom().character->localScale.x, 2.0f);
}

TEST_F(Wardrobe, TheResultCopyIsACopySmallerInTheFrame) {
    DressUp& d = open("CollegeEvent");
    run(d, {"DressChange 2", "ShowChar"});
    ASSERT_NE(d.judgingRoom().TempChar, nullptr);
    // The frame is reached by position, three first children deep, so an object inserted ahead of
    // any of them in the scene would break this lookup.
    Object* frame = d.judgingRoom().Congo->child(0)->child(0)->child(0);
    EXPECT_EQ(d.judgingRoom().TempChar->parent(), frame);
    EXPECT_EQ(d.judgingRoom().TempChar->localScale, (eng::Vec3{0.75f, 0.75f, 0}));
    EXPECT_EQ(d.judgingRoom().TempChar->localPosition, (eng::Vec3{9, -14, 0}));
    // With its animator off, nothing the animator drives can move the copy away from the scale and
    // position checked above.
    EXPECT_FALSE(d.judgingRoom().TempChar->get<eng::Animator>()->enabled());
    EXPECT_EQ(sprite(d.judgingRoom().TempChar->findChild("Dress")), d.wardrobeRoom().DressesAssign[1]);
    // The original must still hang under the character; had it been moved into the frame instead
    // of copied, its parent would differ.
    EXPECT_EQ(d.judgingRoom().MyChar->parent(), d.flowRoom().character);
}

TEST_F(Wardrobe, ClosingTheWardrobeHidesItsPanelsAndClearsTheCoinsBasis) {
    DressUp& d = openDressing("CollegeEvent");
    // A value other than 0 is set first, so the 0 below can only come from DoneMyChar.
    GameManager::Instance().Scoring = 40;
    run(d, {"DoneMyChar"});
    // The four panels share one check, which fails if any of them is visible but does not say
    // which.
    EXPECT_FALSE(visible(d.flowRoom().MainGrid) || visible(d.flowRoom().Scroller) || visible(d.flowRoom().CoinsPanel) ||
                 visible(d.flowRoom().SemiFinalGrid));
    EXPECT_EQ(GameManager::Instance().Scoring, 0);
}

}  // namespace

namespace {

// The "Multi-" twins are built by a later part of the game on the same controller; their
// fairy and high-school rules and the player's name already hold here.
class MultiTwin : public Wardrobe {
protected:
    // The scene is described on the spot and opened directly, without the fixture's open. The
    // builder captures the name by value, so it does not depend on the caller's string. One frame
    // must pass before live() is dereferenced, to let the new scene bring up its controller.
    DressUp& openTwin(const std::string& name) {
        eng::SceneDef def{name, 99, [name](eng::Scene& s) { dressup::buildDressUpScene(s, name); }};
        eng::Engine::get().scenes.open(def);
        game.frames(1);
        return *DressUp::live();
    }
};

TEST_F(MultiTwin, TheTwinsKeepTheirEventsClashRules) {
    DressUp& f = openTwin("Multi-FairyDressEvent");
    EXPECT_TRUE(f.IsMulti());
    // These steps match the FairyDressEvent and HighSchoolDressEvent rows of the clash table, so
    // the "Multi-" prefix must not switch a rule off.
    run(f, {"DressChange 1", "SkirtChange 1"});
    EXPECT_FALSE(visible(f.wardrobeRoom().Dress));
    DressUp& h = openTwin("Multi-HighSchoolDressEvent");
    run(h, {"NecklaceChange 1", "TiesChange 1"});
    EXPECT_FALSE(visible(h.wardrobeRoom().Necklace));
}

TEST_F(MultiTwin, ThePlayersNameIsDrawnOnceAndKept) {
    DressUp& d = openTwin("Multi-BeachEvent");
    // The name is copied because the scenes opened below replace this one.
    std::string name = d.matchClock().MyId->text;
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(eng::Prefs::getString("MyId"), name);
    // The name must be among the first 15 entries of the list. The list needs at least that many,
    // or the end iterator itself would be out of range.
    EXPECT_NE(std::find(d.matchClock().MyId_Array.begin(), d.matchClock().MyId_Array.begin() + 15, name),
              d.matchClock().MyId_Array.begin() + 15);
    // A fresh draw for each scene would hardly give the same name five times running, so a match
    // here means the stored one is used.
    for (int i = 0; i < 5; ++i) {
        DressUp& again = openTwin("Multi-CollegeEvent");
        EXPECT_EQ(again.matchClock().MyId->text, name);
    }
    // The twin's task panel stays until the player closes it, and then the clocks start.
    int started = 0;
    DressUp::hooks().multiTaskClosed = [&](DressUp&) { ++started; };
    DressUp& m = openTwin("Multi-PromNightEvent");
    // Five seconds without a tap must leave the panel open: only the cross closes it.
    game.wait(5);
    EXPECT_TRUE(visible(m.flowRoom().DescriptionPanel));
    EXPECT_TRUE(GameManager::Instance().DescriptionBool);
    ASSERT_TRUE(tap("DescriptionCross"));
    // The hook is checked after a short wait for the panel to close, and it must have run exactly
    // once. TimeStart is still false at that point in a twin.
    game.wait(0.7);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(m.flowRoom().TimeStart);
}

}  // namespace
