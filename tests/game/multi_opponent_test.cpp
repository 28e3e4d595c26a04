// The opponent's outfit: which array fills which slot, the pictures never chosen at the end of
// each array, and the outfit as it lands on the verdict screen.
#include <map>
#include <set>

#include "content/dressup/MultiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/multiplayer/OpponentOutfit.h"
#include "tests/game/multi_fixture.h"

namespace {

using rules::Event;
using multi::Pick;
using multi::Slot;

// Every array twelve pictures long, named after the array: "ShoesAssign/7".
void fillArrays(DressUp& d, int length = 12) {
    // Pairs each list, as a pointer to member, with its own name. The name becomes the first part
    // of every picture, which lets a test tell from a picture alone which list it was drawn from.
    std::pair<WardrobeRoom::Pictures WardrobeRoom::*, const char*> arrays[] = {
        {&WardrobeRoom::DressesAssign, "DressesAssign"}, {&WardrobeRoom::SkirtsAssign, "SkirtsAssign"},
        {&WardrobeRoom::TopAssign, "TopAssign"},         {&WardrobeRoom::JeansAssign, "JeansAssign"},
        {&WardrobeRoom::JacktAssign, "JacktAssign"},     {&WardrobeRoom::ShoesAssign, "ShoesAssign"},
        {&WardrobeRoom::GlassesAssign, "GlassesAssign"}, {&WardrobeRoom::NeclaceAssign, "NeclaceAssign"},
        {&WardrobeRoom::EaringAssign, "EaringAssign"},   {&WardrobeRoom::BracletAssign, "BracletAssign"},
        {&WardrobeRoom::CrownAssign, "CrownAssign"},     {&WardrobeRoom::BagsAssign, "BagsAssign"},
        {&WardrobeRoom::SticksAssign, "SticksAssign"},   {&WardrobeRoom::SkinToneAssign, "SkinToneAssign"},
        {&WardrobeRoom::BlushAssign, "BlushAssign"},     {&WardrobeRoom::EyeshadeAssign, "EyeshadeAssign"},
        {&WardrobeRoom::LipsAssign, "LipsAssign"},       {&WardrobeRoom::HairsAssign, "HairsAssign"}};
    for (auto& [field, name] : arrays) {
        (d.wardrobeRoom().*field).clear();
        // Pictures are numbered from 1 while picks carry an index from 0, so index 0 of the
        // dresses is DressesAssign/1.
        for (int i = 1; i <= length; ++i)
            (d.wardrobeRoom().*field).push_back(std::string(name) + "/" + std::to_string(i));
    }
}

// Returns the part before the first slash. Text without a slash comes back whole, because find
// then gives npos and substr takes everything.
std::string arrayOf(const std::string& picture) { return picture.substr(0, picture.find('/')); }

using events::OpponentStep;
using events::PickHow;

// What one step may draw from a twelve-picture list: the pictures it holds back never come,
// every other does, and a drawn step takes one number from the random source (a seeded match
// repeats only if each takes the same count), a shown-only step none.
TEST(OpponentOutfit, AStepNeverDrawsThePicturesItHoldsBackAndEveryOtherComes) {
    struct Case {
        const char* what;
        // The flag after the array name says how to read the number behind it. With false, that
        // many pictures at the end are held back: 2 of twelve leaves indexes 0 to 9. With true,
        // only that many from the front may come: 3 gives indexes 0 to 2.
        OpponentStep step;
        int lowest, highest;  // the pictures that may come; -1: none is drawn
    } cases[] = {
        {"all but the last two", {Slot::Dress, "DressesAssign", false, 2, PickHow::SetAndShow, false}, 0, 9},
        {"all but the last five", {Slot::Neclace, "NeclaceAssign", false, 5, PickHow::SetAndShow, false}, 0, 6},
        {"the whole list", {Slot::Bag, "BagsAssign", false, 0, PickHow::SetAndShow, false}, 0, 11},
        {"the first three", {Slot::Crown, "CrownAssign", true, 3, PickHow::SetAndShow, false}, 0, 2},
        {"only shown", {Slot::Character, nullptr, false, 0, PickHow::ShowOnly, false}, -1, -1},
    };
    DressUp d;
    fillArrays(d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A plan of a single step, so whatever is drawn or taken from the random source belongs to
        // that step alone.
        const events::OpponentPlan plan{&c.step, 1};
        eng::Random::seed(5);
        std::set<int> seen;
        // Twelve pictures at most and 600 rounds: an allowed picture has about 50 chances or more
        // to turn up, and the fixed seed makes the result repeat.
        for (int round = 0; round < 600; ++round)
            for (const Pick& p : multi::planOpponent(plan, d.wardrobeRoom())) {
                EXPECT_EQ(p.slot, c.step.slot);
                if (p.how == Pick::How::ShowOnly) continue;
                EXPECT_EQ(arrayOf(p.picture), c.step.array);
                seen.insert(p.index);
            }
        std::set<int> allowed;
        // For the step that is only shown, the lowest index of -1 ends the loop at once. The
        // allowed set stays empty, and so must the set of pictures seen.
        for (int i = c.lowest; i >= 0 && i <= c.highest; ++i) allowed.insert(i);
        // Equal sets check both directions: no held-back picture came, and no allowed one is
        // missing.
        EXPECT_EQ(seen, allowed);

        // Measures how many numbers a step uses. After seed 11 one number is thrown away for a
        // drawn step and none for a shown one, and the next number is noted. Planning from the
        // same seed must leave the source at that same number. This relies on draw using one
        // number whatever its range; the range up to 2^30 makes a chance match very unlikely.
        eng::Random::seed(11);
        if (c.lowest >= 0) eng::Random::draw(0, 2);
        const int next = eng::Random::draw(0, 1 << 30);
        eng::Random::seed(11);
        multi::planOpponent(plan, d.wardrobeRoom());
        EXPECT_EQ(eng::Random::draw(0, 1 << 30), next);
    }
}

// Over every event's steps in the events table: the opponent is always shown, dressed and made
// up; no slot is filled twice in one outfit (a second draw would overwrite the first and shift
// every later draw); and a slot's picture comes from the list its step names.
TEST(OpponentOutfit, EveryEventDressesAndMakesUpTheOpponentFillingEachSlotOnce) {
    DressUp d;
    fillArrays(d);
    eng::Random::seed(11);
    for (const events::Event& e : events::kEvents) {
        SCOPED_TRACE(e.multiScene);
        // Records which list the table names for each slot. Steps that only show something have no
        // array and are left out, so the size of this map is the number of slots to be filled with
        // pictures.
        std::map<Slot, const char*> from;
        for (const OpponentStep& s : events::opponentOf(e))
            if (s.array) from[s.slot] = s.array;
        for (Slot always : {Slot::Dress, Slot::SkinTone, Slot::BlushOn, Slot::EyeShade, Slot::Lips, Slot::Wigs})
            EXPECT_TRUE(from.count(always)) << "slot " << int(always);
        // The result of matchFor is used at once, so each multiScene in the events table must also
        // be known to the match rules.
        const Event event = rules::matchFor(e.multiScene)->event;
        for (int round = 0; round < 50; ++round) {
            std::map<Slot, int> filled;
            bool shown = false;
            for (const Pick& p : multi::planOpponent(event, d.wardrobeRoom())) {
                if (p.how == Pick::How::ShowOnly) {
                    shown = shown || p.slot == Slot::Character;
                    continue;
                }
                ++filled[p.slot];
                // The hands have no step of their own. The planner adds them to go with the skin
                // tone, so there is no list name to compare.
                if (p.slot == Slot::RightHand || p.slot == Slot::LeftHand) continue;
                EXPECT_EQ(arrayOf(p.picture), from[p.slot]) << "slot " << int(p.slot);
            }
            EXPECT_TRUE(shown);
            for (auto& [slot, n] : filled) EXPECT_EQ(n, 1) << "slot " << int(slot) << " filled twice";
            // The two extra slots are the hands. An outfit whose table steps fill ten slots must
            // come out with twelve; a step that was skipped would make the number too small.
            EXPECT_EQ(filled.size(), from.size() + 2) << "every step's slot and the two hands";
        }
    }
}

// The hand pictures are not drawn but worked out from the skin tone: index 3 must give hands/4 for
// the right and hands/Layer 4 for the left. They only replace a picture, while wings are put on
// two child objects.
TEST(OpponentOutfit, HandsFollowTheSkinToneAndWingsGoOnBothChildren) {
    DressUp d;
    fillArrays(d);
    eng::Random::seed(2);
    bool sawFour = false;
    for (int round = 0; round < 300; ++round) {
        int skin = -1;
        for (const Pick& p : multi::planOpponent(Event::Unicorn, d.wardrobeRoom())) {
            // The skin tone has to come before the hands in the plan. If a hand came first, skin
            // would still be -1 and the expected name would end in 0.
            if (p.slot == Slot::SkinTone) skin = p.index;
            if (p.slot == Slot::RightHand) {
                EXPECT_EQ(p.picture, "hands/" + std::to_string(skin + 1));
            }
            if (p.slot == Slot::LeftHand) {
                EXPECT_EQ(p.picture, "hands/Layer " + std::to_string(skin + 1));
            }
            if (p.slot == Slot::RightHand || p.slot == Slot::LeftHand) {
                EXPECT_EQ(p.how, Pick::How::PictureOnly);
            }
            if (p.slot == Slot::Wings) {
                EXPECT_EQ(p.how, Pick::How::BothChildren);
            }
        }
        sawFour = sawFour || skin == 3;
    }
    EXPECT_TRUE(sawFour);
    // The jacket slot is treated differently by event: the fairy outfit puts its picture on both
    // children, the shopping outfit sets a single one.
    for (const Pick& p : multi::planOpponent(Event::FairyDress, d.wardrobeRoom()))
        if (p.slot == Slot::Jacket) {
            EXPECT_EQ(p.how, Pick::How::BothChildren);
        }
    for (const Pick& p : multi::planOpponent(Event::Shopping, d.wardrobeRoom()))
        if (p.slot == Slot::Jacket) {
            EXPECT_EQ(p.how, Pick::How::SetAndShow);
        }
}

TEST(OpponentOutfit, TheShoppingCrownComesFromTheFirstTwoWhateverTheLength) {
    DressUp d;
    eng::Random::seed(4);
    // Length 3 alone could not tell the first two from all but the last. Lengths 12 and 40 can,
    // and length 2 shows that a list with no picture to spare still works.
    for (int length : {2, 3, 12, 40}) {
        fillArrays(d, length);
        for (int round = 0; round < 200; ++round)
            for (const Pick& p : multi::planOpponent(Event::Shopping, d.wardrobeRoom()))
                if (p.slot == Slot::Crown) {
                    EXPECT_LT(p.index, 2) << length;
                }
    }
}

// A short array is skipped, not read past its end.
TEST(OpponentOutfit, AnArrayWithNothingToChooseLeavesItsSlotAlone) {
    DressUp d;
    fillArrays(d);
    d.wardrobeRoom().NeclaceAssign.resize(5);  // L − 5 leaves nothing
    // Clears earlier messages, so the text found at the end must come from this plan.
    eng::Log::clear();
    for (const Pick& p : multi::planOpponent(Event::College, d.wardrobeRoom())) {
        EXPECT_NE(p.slot, Slot::Neclace);
    }
    EXPECT_TRUE(eng::Log::contains("opponent: no picture to draw"));
}

// Gives these tests the fixture with a running game, which they need for real scenes and objects.
// The tests above work on a bare DressUp and lists filled by hand.
class OpponentOnScreen : public MultiTest {};

TEST_F(OpponentOnScreen, TheVerdictDressesTheOpponentFromTheScenesOwnWardrobe) {
    DressUp& d = openMatch("Multi-BeachEvent");
    EXPECT_FALSE(visible(d.matchRoom().OtherCharacter));
    // The panel is switched on by hand and the outfit function called directly, so the test needs
    // no played match and no verdict.
    d.matchRoom().SubmittingPanel->setActive(true);
    d.OtherCharacterGettingReady();
    EXPECT_TRUE(visible(d.matchRoom().OtherCharacter));
    // A swim top on the dress slot, shorts on the tights slot, nothing on glasses, crown, bag.
    EXPECT_EQ(arrayOf(sprite(d.matchRoom().OtherDress)), "Beach");
    // Tells whether a picture is in one of the scene's lists. The lists hold the scene's real
    // pictures here, not the numbered names from fillArrays, so membership is what can be checked.
    auto in = [](const DressUp::Pictures& pics, const std::string& p) {
        return std::find(pics.begin(), pics.end(), p) != pics.end();
    };
    EXPECT_TRUE(in(d.wardrobeRoom().TopAssign, sprite(d.matchRoom().OtherDress)));
    EXPECT_TRUE(in(d.wardrobeRoom().JeansAssign, sprite(d.matchRoom().OtherTights)));
    EXPECT_TRUE(in(d.wardrobeRoom().SkinToneAssign, sprite(d.matchRoom().OtherSkinTone)));
    for (eng::Object* o : {d.matchRoom().OtherGlasses, d.matchRoom().OtherCrown, d.matchRoom().OtherBag}) {
        EXPECT_FALSE(visible(o)) << o->name;
    }
    EXPECT_TRUE(visible(d.matchRoom().OtherWigs));
    EXPECT_TRUE(visible(d.matchRoom().OtherBlushOn));

    // Opens a second scene with its own DressUp. The earlier reference belongs to the beach scene
    // and is not used from here on.
    DressUp& u = openMatch("Multi-UnicornDressUpEvent");
    u.matchRoom().SubmittingPanel->setActive(true);
    u.OtherCharacterGettingReady();
    EXPECT_TRUE(visible(u.matchRoom().OtherWings));
    // Checked before the comparison, because two children without a picture would also be equal.
    EXPECT_NE(sprite(u.matchRoom().OtherWings->child(0)), "");
    EXPECT_EQ(sprite(u.matchRoom().OtherWings->child(0)), sprite(u.matchRoom().OtherWings->child(1)));
    // The unicorn wings are drawn from the jacket list, so a change to that list changes the wings
    // as well.
    EXPECT_TRUE(in(u.wardrobeRoom().JacktAssign, sprite(u.matchRoom().OtherWings->child(0))));
}

TEST_F(OpponentOnScreen, AMatchSceneOfAnotherNameLeavesTheOpponentAlone) {
    // Builds the college content under a scene name the rules do not know. Only the name differs
    // from a working match, so the name must be what keeps the opponent untouched.
    eng::SceneDef def{"Multi-Rehearsal", 99, [](eng::Scene& s) {
                          dressup::buildMultiScene(s, "Multi-Rehearsal", "CollegeEvent");
                      }};
    eng::Engine::get().scenes.open(def);
    game.frames(1);
    DressUp& d = *DressUp::live();
    d.OtherCharacterGettingReady();
    EXPECT_FALSE(visible(d.matchRoom().OtherCharacter));
    // An empty picture shows that no outfit was applied at all, and not merely that the figure
    // stayed hidden.
    EXPECT_EQ(sprite(d.matchRoom().OtherDress), "");
}

}  // namespace
