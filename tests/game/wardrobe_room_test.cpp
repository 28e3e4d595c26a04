// The wardrobe room on its own: bare layers, no controller, no scene wiring.
#include <gtest/gtest.h>

#include "engine/automation/TestDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/stage/SceneCues.h"
#include "game/stage/WardrobeRoom.h"

namespace {

// Holds a room whose layers are plain objects, so that only the room's own rules decide what is
// shown. A test calls open before anything else, because the layers and picture lists are filled
// there.
class WardrobeRoomTest : public ::testing::Test {
protected:
    // Opens `scene` (the clash rules go by the open scene) and gives every layer a bare object
    // of it with an image; two pictures per category.
    void open(const char* scene) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(game.load(scene));
        // The list holds the addresses of the room's pointers, so each one is set in place.
        // Opening a second scene in the same test gives every layer a new object; the flags in the
        // room are not touched here.
        for (eng::Object** layer : {&w.Char, &w.RightHand, &w.LeftHand, &w.Dress, &w.Skirt, &w.JeansShort, &w.Top,
                                    &w.Jacket, &w.Hoodie, &w.OldHair, &w.HairNew, &w.Necklace, &w.Braclet, &w.Earings,
                                    &w.Crown, &w.Shoes, &w.Bag, &w.Sticks, &w.Bouquet, &w.Glasses, &w.Blush,
                                    &w.eyeShade, &w.Lips}) {
            *layer = eng::Object::create("Layer");
            (*layer)->add<eng::Image>();
        }
        // Items are numbered from 1, so with two pictures the valid numbers are 1 and 2, and item
        // 2 shows "pic/2".
        for (auto* pics : {&w.DressesAssign, &w.SkirtsAssign, &w.JeansAssign, &w.TopAssign, &w.JacktAssign,
                           &w.HoodieAssign, &w.HairsAssign, &w.NeclaceAssign, &w.BracletAssign, &w.EaringAssign,
                           &w.SkinToneAssign, &w.BlushAssign, &w.EyeshadeAssign, &w.LipsAssign, &w.CrownAssign,
                           &w.ShoesAssign, &w.BagsAssign, &w.SticksAssign, &w.GlassesAssign})
            *pics = {"pic/1", "pic/2"};
        w.DefaultEye = "eye/default";
        w.DefaultLips = "lips/default";
    }
    static std::string sprite(const eng::Object* o) { return o->get<eng::Image>()->sprite; }

    eng::test::HeadlessGame game;
    WardrobeRoom w;
    SceneCues cues;
};

TEST_F(WardrobeRoomTest, WearingPutsThePictureOnTheLayerHidesItsClashAndSetsTheFlag) {
    open("CollegeEvent");
    // The top is made visible first, so that finding it hidden afterwards is the work of putting
    // on the dress.
    w.Top->setActive(true);
    w.wear(Item::Dress, 2, cues);
    EXPECT_TRUE(w.Dress->activeSelf());
    EXPECT_EQ(sprite(w.Dress), "pic/2");
    EXPECT_FALSE(w.Top->activeSelf());
    EXPECT_TRUE(w.DressTrue);

    w.Top->setActive(false);
    // Ties have no layer of their own: they are shown on the top's layer and raise the top's flag.
    // Unlike a top, they leave the dress on.
    w.wear(Item::Ties, 1, cues);  // a tie goes over the dress
    EXPECT_TRUE(w.Dress->activeSelf());
    EXPECT_TRUE(w.Top->activeSelf());
    EXPECT_TRUE(w.Toptrue);
}

// The same two calls are made in two scenes and end differently, because the room looks at which
// scene is open. The skirt goes on first in both, so it is the dress that decides whether the
// skirt stays.
TEST_F(WardrobeRoomTest, AnEventsOwnClashAppliesOnlyInThatEvent) {
    open("CollegeEvent");
    w.wear(Item::Skirt, 1, cues);
    w.wear(Item::Dress, 1, cues);
    EXPECT_TRUE(w.Skirt->activeSelf()) << "a dress and a skirt go together at college";

    open("FairyDressEvent");
    w.wear(Item::Skirt, 1, cues);
    w.wear(Item::Dress, 1, cues);
    EXPECT_FALSE(w.Skirt->activeSelf()) << "the fairy gown covers the skirt";
    EXPECT_TRUE(w.Skirttrue) << "a hidden layer keeps its flag: the judges read it";
}

TEST_F(WardrobeRoomTest, TakingOffRestoresWhatTheBodyShowsWithoutIt) {
    open("CollegeEvent");
    w.wear(Item::Hair, 1, cues);
    w.wear(Item::Wings, 2, cues);
    w.wear(Item::SkinTone, 2, cues);
    w.wear(Item::Lips, 2, cues);
    // The hands follow the skin tone: tone 2 changes them along with the body, and taking the tone
    // off must bring back both.
    EXPECT_EQ(sprite(w.RightHand), "hands/2");

    w.takeOff(Item::Hair);
    EXPECT_FALSE(w.HairNew->activeSelf());
    // The character's own hair and the worn hair are separate layers, so taking one off has to
    // show the other, or the head would be bare.
    EXPECT_TRUE(w.OldHair->activeSelf());
    w.takeOff(Item::Jacket);
    EXPECT_FALSE(w.WingsCheck) << "wings go with the jacket they hang on";
    w.takeOff(Item::SkinTone);
    EXPECT_EQ(sprite(w.Char), "pic/1");
    EXPECT_EQ(sprite(w.LeftHand), "hands/Layer 1");
    w.takeOff(Item::Lips);
    // Lips are never hidden when taken off. The layer stays visible and goes back to the default
    // picture, where the worn hair's layer is switched off instead.
    EXPECT_EQ(sprite(w.Lips), "lips/default");
    EXPECT_TRUE(w.Lips->activeSelf());
    EXPECT_FALSE(w.Wigcheck || w.SkinCheck || w.LipsCheck);
}

// Seeded runs repeat only if every step draws the same numbers as before: a refused change,
// a delete and a cleared highlight draw none (no item sound, no judge's face).
TEST_F(WardrobeRoomTest, ARefusedChangeADeleteOrAClearedHighlightDrawsNothing) {
    open("CollegeEvent");
    eng::Random::seed(11);
    // The first number after seed 11 is the mark to compare with. If any step below drew even
    // once, the draw at the end would give the second number of the sequence instead.
    const int first = eng::Random::draw(0, 1000);

    eng::Random::seed(11);
    // Numbers 3 and 0 lie just outside the two pictures on either side. A refused number must
    // change neither the layer nor the flag, which the last two checks confirm.
    w.wear(Item::Shoes, 3, cues);  // there is no third pair
    w.wear(Item::Shoes, 0, cues);
    w.takeOff(Item::Shoes);
    w.takeOff(Item::Bouquet);
    w.clearHighlights(Item::Shoes);
    EXPECT_EQ(eng::Random::draw(0, 1000), first);
    EXPECT_FALSE(w.ShoesCheck);
    EXPECT_FALSE(w.Shoes->activeSelf());
}

// Every item is put on first, so that each flag has been raised before forgetLook has to lower it.
// Some items clash and hide each other, but that does not matter here, since a hidden layer keeps
// its flag. A new flag in the room needs its item in the first list and its name in the second.
TEST_F(WardrobeRoomTest, ASceneStartsWithEveryFlagDown) {
    open("CollegeEvent");
    for (Item i : {Item::Dress, Item::Skirt, Item::Jeans, Item::Top, Item::Glasses, Item::Jacket, Item::Hoodie,
                   Item::Wings, Item::Hair, Item::Necklace, Item::Bracelet, Item::Earrings, Item::SkinTone,
                   Item::Blush, Item::EyeShade, Item::Lips, Item::Crown, Item::Shoes, Item::Bag, Item::Sticks})
        w.wear(i, 1, cues);
    w.forgetLook();
    bool any = false;
    for (bool f : {w.DressTrue, w.Skirttrue, w.JeansCheck, w.Toptrue, w.GlassesCheck, w.JacketCheck, w.HoodCheck,
                   w.WingsCheck, w.Wigcheck, w.NeclaceCheck, w.BracletCheck, w.EaringCheck, w.SkinCheck, w.BlushCheck,
                   w.EyeShadecheck, w.LipsCheck, w.CrownCheck, w.ShoesCheck, w.BagCheck, w.StickCheck})
        any = any || f;
    EXPECT_FALSE(any);
}

// Every per-category table (the worn items, a kept look, a share code's places) is sized by the
// count of categories in the data, whichever category comes last there.
TEST(WardrobeCategories, EachRecordSitsAtItsItemsPlaceAndTheCountCoversThemAll) {
    const auto& all = WardrobeRoom::categories();
    ASSERT_EQ(all.size(), std::size_t(kItemCount));
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(std::size_t(all[i].item), i) << all[i].change;
}

}  // namespace
