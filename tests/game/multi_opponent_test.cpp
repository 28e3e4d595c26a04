// The opponent's outfit: which array fills which slot, the pictures never chosen at the end of
// each array, and the outfit as it lands on the verdict screen.
#include <map>

#include "content/dressup/MultiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/multiplayer/OpponentOutfit.h"
#include "tests/game/multi_fixture.h"

namespace {

using multi::Event;
using multi::Pick;
using multi::Slot;

// Every array twelve pictures long, named after the array: "ShoesAssign/7".
void fillArrays(DressUp& d, int length = 12) {
    std::pair<DressUp::Pictures DressUp::*, const char*> arrays[] = {
        {&DressUp::DressesAssign, "DressesAssign"},   {&DressUp::SkirtsAssign, "SkirtsAssign"},
        {&DressUp::TopAssign, "TopAssign"},           {&DressUp::JeansAssign, "JeansAssign"},
        {&DressUp::JacktAssign, "JacktAssign"},       {&DressUp::ShoesAssign, "ShoesAssign"},
        {&DressUp::GlassesAssign, "GlassesAssign"},   {&DressUp::NeclaceAssign, "NeclaceAssign"},
        {&DressUp::EaringAssign, "EaringAssign"},     {&DressUp::BracletAssign, "BracletAssign"},
        {&DressUp::CrownAssign, "CrownAssign"},       {&DressUp::BagsAssign, "BagsAssign"},
        {&DressUp::SticksAssign, "SticksAssign"},     {&DressUp::SkinToneAssign, "SkinToneAssign"},
        {&DressUp::BlushAssign, "BlushAssign"},       {&DressUp::EyeshadeAssign, "EyeshadeAssign"},
        {&DressUp::LipsAssign, "LipsAssign"},         {&DressUp::HairsAssign, "HairsAssign"}};
    for (auto& [field, name] : arrays) {
        (d.*field).clear();
        for (int i = 1; i <= length; ++i) (d.*field).push_back(std::string(name) + "/" + std::to_string(i));
    }
}

std::string arrayOf(const std::string& picture) { return picture.substr(0, picture.find('/')); }

// Slot → (array, pictures it may choose from), for every slot the event fills from an array.
using Expect = std::map<Slot, std::pair<const char*, int>>;
struct EventTable {
    Event event;
    Expect slots;
};

const int L = 12;
const EventTable kTables[] = {
    {Event::Unicorn,
     {{Slot::Dress, {"DressesAssign", L - 2}}, {Slot::Tights, {"SkirtsAssign", L - 2}},
      {Slot::Shoes, {"ShoesAssign", L - 2}}, {Slot::Glasses, {"GlassesAssign", L - 2}},
      {Slot::Neclace, {"NeclaceAssign", L - 4}}, {Slot::Earings, {"EaringAssign", L - 4}},
      {Slot::Braclet, {"BracletAssign", L - 2}}, {Slot::Crown, {"CrownAssign", L - 4}},
      {Slot::Bag, {"BagsAssign", L - 2}}, {Slot::Wings, {"JacktAssign", L - 2}}}},
    {Event::PromNight,
     {{Slot::Dress, {"DressesAssign", L - 2}}, {Slot::Shoes, {"ShoesAssign", L - 2}},
      {Slot::Glasses, {"GlassesAssign", L - 2}}, {Slot::Neclace, {"NeclaceAssign", L - 5}},
      {Slot::Earings, {"EaringAssign", L - 5}}, {Slot::Braclet, {"BracletAssign", L - 2}},
      {Slot::Crown, {"CrownAssign", L - 2}}, {Slot::Bag, {"BagsAssign", L - 2}},
      {Slot::Wings, {"JeansAssign", L - 2}}, {Slot::Bouquet, {"SticksAssign", L - 2}}}},
    {Event::Shopping,
     {{Slot::Dress, {"DressesAssign", L - 2}}, {Slot::Tights, {"JeansAssign", L - 2}},
      {Slot::Jacket, {"JacktAssign", L - 2}}, {Slot::Scarf, {"SticksAssign", L - 2}},
      {Slot::Shoes, {"ShoesAssign", L - 2}}, {Slot::Glasses, {"GlassesAssign", L - 2}},
      {Slot::Neclace, {"NeclaceAssign", L - 5}}, {Slot::Earings, {"EaringAssign", L - 5}},
      {Slot::Braclet, {"BracletAssign", L - 2}}, {Slot::Crown, {"CrownAssign", 2}},
      {Slot::Bag, {"BagsAssign", L - 2}}}},
    {Event::HighSchoolDress,
     {{Slot::Dress, {"DressesAssign", L - 2}}, {Slot::Tights, {"SkirtsAssign", L - 2}},
      {Slot::Scarf, {"TopAssign", L - 2}}, {Slot::Shoes, {"ShoesAssign", L - 2}},
      {Slot::Glasses, {"GlassesAssign", L - 2}}, {Slot::Neclace, {"NeclaceAssign", L - 5}},
      {Slot::Earings, {"EaringAssign", L - 5}}, {Slot::Braclet, {"BracletAssign", L - 2}},
      {Slot::Crown, {"CrownAssign", 3}}, {Slot::Bag, {"BagsAssign", L - 2}}}},
    {Event::HighSchoolCasual,
     {{Slot::Dress, {"DressesAssign", L - 2}}, {Slot::Tights, {"SkirtsAssign", L - 2}},
      {Slot::Jacket, {"JacktAssign", L - 2}}, {Slot::Shoes, {"ShoesAssign", L - 2}},
      {Slot::Glasses, {"GlassesAssign", L - 5}}, {Slot::Earings, {"EaringAssign", L - 5}},
      {Slot::Braclet, {"BracletAssign", L - 2}}, {Slot::Crown, {"CrownAssign", 3}},
      {Slot::Bag, {"BagsAssign", L - 2}}}},
    {Event::College,
     {{Slot::Dress, {"DressesAssign", L - 2}}, {Slot::Tights, {"SkirtsAssign", L - 2}},
      {Slot::Jacket, {"JacktAssign", L - 2}}, {Slot::Shoes, {"ShoesAssign", L - 4}},
      {Slot::Glasses, {"GlassesAssign", L - 2}}, {Slot::Neclace, {"NeclaceAssign", L - 5}},
      {Slot::Earings, {"EaringAssign", L - 5}}, {Slot::Braclet, {"BracletAssign", L - 2}},
      {Slot::Bag, {"BagsAssign", L - 2}}}},
    {Event::FairyDress,
     {{Slot::Dress, {"DressesAssign", L - 2}}, {Slot::Jacket, {"JacktAssign", L - 2}},
      {Slot::Shoes, {"ShoesAssign", L - 2}}, {Slot::Crown, {"CrownAssign", L - 2}},
      {Slot::Neclace, {"NeclaceAssign", L - 5}}, {Slot::Earings, {"EaringAssign", L - 5}},
      {Slot::Braclet, {"BracletAssign", L - 2}}, {Slot::Bag, {"BagsAssign", L - 2}},
      {Slot::Bouquet, {"SticksAssign", L - 2}}}},
    {Event::Beach,
     {{Slot::Dress, {"TopAssign", L - 2}}, {Slot::Tights, {"JeansAssign", L - 2}},
      {Slot::Shoes, {"ShoesAssign", L - 2}}, {Slot::Neclace, {"NeclaceAssign", L - 5}},
      {Slot::Earings, {"EaringAssign", L - 5}}, {Slot::Braclet, {"BracletAssign", L - 2}}}},
};

// The body and face of every event.
const Expect kBody = {{Slot::SkinTone, {"SkinToneAssign", L - 2}}, {Slot::BlushOn, {"BlushAssign", L - 2}},
                      {Slot::EyeShade, {"EyeshadeAssign", L - 2}}, {Slot::Lips, {"LipsAssign", L - 2}},
                      {Slot::Wigs, {"HairsAssign", L - 2}}};

TEST(OpponentOutfit, EachSlotDrawsFromItsArrayAndNeverFromItsLastPictures) {
    DressUp d;
    fillArrays(d);
    eng::Random::seed(11);
    for (const EventTable& t : kTables) {
        SCOPED_TRACE(int(t.event));
        Expect expect = t.slots;
        expect.insert(kBody.begin(), kBody.end());
        std::map<Slot, int> highest;
        for (int round = 0; round < 1500; ++round) {
            std::map<Slot, int> filled;
            for (const Pick& p : multi::planOpponent(t.event, d)) {
                if (p.how == Pick::How::ShowOnly) continue;
                if (p.slot == Slot::RightHand || p.slot == Slot::LeftHand) continue;
                ++filled[p.slot];
                auto it = expect.find(p.slot);
                ASSERT_NE(it, expect.end()) << "slot " << int(p.slot) << " is not filled in this event";
                EXPECT_EQ(arrayOf(p.picture), it->second.first) << "slot " << int(p.slot);
                EXPECT_LT(p.index, it->second.second) << "slot " << int(p.slot);
                highest[p.slot] = std::max(highest[p.slot], p.index);
            }
            for (auto& [slot, n] : filled) {
                EXPECT_EQ(n, 1) << "slot " << int(slot) << " drawn twice";
            }
            EXPECT_EQ(filled.size(), expect.size());
        }
        // And every allowed picture does come up.
        for (auto& [slot, e] : expect) {
            EXPECT_EQ(highest[slot], e.second - 1) << "slot " << int(slot);
        }
    }
}

TEST(OpponentOutfit, HandsFollowTheSkinToneAndWingsGoOnBothChildren) {
    DressUp d;
    fillArrays(d);
    eng::Random::seed(2);
    bool sawFour = false;
    for (int round = 0; round < 300; ++round) {
        int skin = -1;
        for (const Pick& p : multi::planOpponent(Event::Unicorn, d)) {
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
    for (const Pick& p : multi::planOpponent(Event::FairyDress, d))
        if (p.slot == Slot::Jacket) {
            EXPECT_EQ(p.how, Pick::How::BothChildren);
        }
    for (const Pick& p : multi::planOpponent(Event::Shopping, d))
        if (p.slot == Slot::Jacket) {
            EXPECT_EQ(p.how, Pick::How::SetAndShow);
        }
}

TEST(OpponentOutfit, TheShoppingCrownComesFromTheFirstTwoWhateverTheLength) {
    DressUp d;
    eng::Random::seed(4);
    for (int length : {2, 3, 12, 40}) {
        fillArrays(d, length);
        for (int round = 0; round < 200; ++round)
            for (const Pick& p : multi::planOpponent(Event::Shopping, d))
                if (p.slot == Slot::Crown) {
                    EXPECT_LT(p.index, 2) << length;
                }
    }
}

// A short array is skipped, not read past its end.
TEST(OpponentOutfit, AnArrayWithNothingToChooseLeavesItsSlotAlone) {
    DressUp d;
    fillArrays(d);
    d.NeclaceAssign.resize(5);  // L − 5 leaves nothing
    eng::Log::clear();
    for (const Pick& p : multi::planOpponent(Event::College, d)) {
        EXPECT_NE(p.slot, Slot::Neclace);
    }
    EXPECT_TRUE(eng::Log::contains("opponent: no picture to draw"));
}

class OpponentOnScreen : public MultiTest {};

TEST_F(OpponentOnScreen, TheVerdictDressesTheOpponentFromTheScenesOwnWardrobe) {
    DressUp& d = openMatch("Multi-BeachEvent");
    EXPECT_FALSE(visible(d.OtherCharacter));
    d.SubmittingPanel->setActive(true);
    d.OtherCharacterGettingReady();
    EXPECT_TRUE(visible(d.OtherCharacter));
    // A swim top on the dress slot, shorts on the tights slot, nothing on glasses, crown, bag.
    EXPECT_EQ(arrayOf(sprite(d.OtherDress)), "Beach");
    auto in = [](const DressUp::Pictures& pics, const std::string& p) {
        return std::find(pics.begin(), pics.end(), p) != pics.end();
    };
    EXPECT_TRUE(in(d.TopAssign, sprite(d.OtherDress)));
    EXPECT_TRUE(in(d.JeansAssign, sprite(d.OtherTights)));
    EXPECT_TRUE(in(d.SkinToneAssign, sprite(d.OtherSkinTone)));
    for (eng::Object* o : {d.OtherGlasses, d.OtherCrown, d.OtherBag}) {
        EXPECT_FALSE(visible(o)) << o->name;
    }
    EXPECT_TRUE(visible(d.OtherWigs));
    EXPECT_TRUE(visible(d.OtherBlushOn));

    DressUp& u = openMatch("Multi-UnicornDressUpEvent");
    u.SubmittingPanel->setActive(true);
    u.OtherCharacterGettingReady();
    EXPECT_TRUE(visible(u.OtherWings));
    EXPECT_NE(sprite(u.OtherWings->child(0)), "");
    EXPECT_EQ(sprite(u.OtherWings->child(0)), sprite(u.OtherWings->child(1)));
    EXPECT_TRUE(in(u.JacktAssign, sprite(u.OtherWings->child(0))));
}

TEST_F(OpponentOnScreen, AMatchSceneOfAnotherNameLeavesTheOpponentAlone) {
    eng::SceneDef def{"Multi-Rehearsal", 99, [](eng::Scene& s) {
                          dressup::buildMultiScene(s, "Multi-Rehearsal", "CollegeEvent");
                      }};
    eng::Engine::get().scenes.open(def);
    game.frames(1);
    DressUp& d = *DressUp::live();
    d.OtherCharacterGettingReady();
    EXPECT_FALSE(visible(d.OtherCharacter));
    EXPECT_EQ(sprite(d.OtherDress), "");
}

}  // namespace
