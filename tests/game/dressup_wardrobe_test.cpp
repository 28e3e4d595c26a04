#include <algorithm>

#include "engine/core/Ops.h"
#include "engine/media/Animator.h"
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
        for (const char* s : steps) {
            std::string step = s;
            auto sp = step.find(' ');
            if (sp == std::string::npos) {
                ASSERT_TRUE(eng::OpRegistry::invoke(d, step)) << step;
            } else {
                ASSERT_TRUE(eng::OpRegistry::invoke(d, step.substr(0, sp), std::stoi(step.substr(sp + 1)))) << step;
            }
        }
    }
    static int glowOn(const DressUp::Glows& glows) {
        int on = 0;
        for (std::size_t i = 0; i < glows.size(); ++i)
            if (glows[i]->enabled()) {
                EXPECT_FALSE(glows[i]->obj().child(0)->get<eng::Image>()->enabled()) << "normal image of " << i + 1;
                on = on ? -1 : int(i) + 1;
            } else {
                EXPECT_TRUE(glows[i]->obj().child(0)->get<eng::Image>()->enabled()) << "normal image of " << i + 1;
            }
        return on;  // the one lit item, 0 for none, -1 for several
    }
    int faces() {
        int n = 0;
        eng::walkObjects([&](Object& o) { return n += o.name == "EmojiPlayer(Clone)", true; }, false);
        return n;
    }
};

// What the character shows and what the flags say after a few changes, per event.
struct Clash {
    const char* scene;
    std::initializer_list<const char*> steps;
    std::initializer_list<const char*> shown, hidden;
};

TEST_F(Wardrobe, ClashRulesHideTheRightLayersInEachEvent) {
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
        SCOPED_TRACE(std::string(c.scene) + ": " + steps);
        DressUp& d = open(c.scene);
        run(d, c.steps);
        for (const char* n : c.shown) {
            EXPECT_TRUE(visible(d.MyChar->findChild(n))) << n << " should show";
        }
        for (const char* n : c.hidden) {
            EXPECT_FALSE(visible(d.MyChar->findChild(n))) << n << " should be hidden";
        }
    }
}

TEST_F(Wardrobe, FlagsRecordWhatWasChosenNotWhatIsVisible) {
    DressUp& d = open("CollegeEvent");
    run(d, {"DressChange 1", "TopChange 2", "DeleteTop"});
    EXPECT_TRUE(d.DressTrue) << "hidden by the top, never deleted";
    EXPECT_FALSE(d.Toptrue);
    run(d, {"JacketChange 1", "HoodieChange 1", "SkirtChange 2", "JeansChange 1"});
    EXPECT_TRUE(d.JacketCheck && d.HoodCheck && d.Skirttrue && d.JeansCheck);

    DressUp& f = open("FairyDressEvent");
    run(f, {"WingsChange 2"});
    EXPECT_TRUE(visible(f.Jacket));
    EXPECT_EQ(sprite(f.Jacket->child(0)), f.JacktAssign[1]);
    EXPECT_EQ(sprite(f.Jacket->child(1)), f.JacktAssign[1]);
    EXPECT_TRUE(f.WingsCheck);
    f.JacketCheck = true;  // as a jacket would have
    run(f, {"DeleteJacket"});
    EXPECT_FALSE(visible(f.Jacket));
    EXPECT_FALSE(f.WingsCheck || f.JacketCheck);
    run(f, {"BouqeutChange 3", "DeleteBpuquet"});
    EXPECT_FALSE(visible(f.Bouquet));
}

TEST_F(Wardrobe, EveryCategoryPutsItsPictureOnItsLayerAndSetsItsFlag) {
    struct Row {
        const char* change;
        const char* del;
        const char* layer;
        DressUp::Pictures DressUp::*pics;
        bool DressUp::*flag;
    } rows[] = {
        {"DressChange", "DeleteDress", "Dress", &DressUp::DressesAssign, &DressUp::DressTrue},
        {"SkirtChange", "DeleteSkirt", "Skirt", &DressUp::SkirtsAssign, &DressUp::Skirttrue},
        {"JeansChange", "DeleteJeans", "JeansShort", &DressUp::JeansAssign, &DressUp::JeansCheck},
        {"TopChange", "DeleteTop", "Top", &DressUp::TopAssign, &DressUp::Toptrue},
        {"GlassesChange", "DeleteGlasses", "Glasses", &DressUp::GlassesAssign, &DressUp::GlassesCheck},
        {"JacketChange", "DeleteJacket", "Jacket", &DressUp::JacktAssign, &DressUp::JacketCheck},
        {"HoodieChange", "DeleteHood", "Hoodie", &DressUp::HoodieAssign, &DressUp::HoodCheck},
        {"HairChange", "Deletewig", "HairNew", &DressUp::HairsAssign, &DressUp::Wigcheck},
        {"NecklaceChange", "DeleteNeclace", "Necklace", &DressUp::NeclaceAssign, &DressUp::NeclaceCheck},
        {"BracletChange", "DeleteBraclet", "Braclet", &DressUp::BracletAssign, &DressUp::BracletCheck},
        {"EaringChange", "DeleteEaring", "Earings", &DressUp::EaringAssign, &DressUp::EaringCheck},
        {"BlushChange", "DeleteBlush", "Blush", &DressUp::BlushAssign, &DressUp::BlushCheck},
        {"CrownChange", "DeleteCROWN", "Crown", &DressUp::CrownAssign, &DressUp::CrownCheck},
        {"ShoesChange", "DeleteShoes", "Shoes", &DressUp::ShoesAssign, &DressUp::ShoesCheck},
        {"BagsChange", "DeleteBags", "Bag", &DressUp::BagsAssign, &DressUp::BagCheck},
        {"SticksChange", "DeleteSticks", "Sticks", &DressUp::SticksAssign, &DressUp::StickCheck},
    };
    DressUp& d = open("ShoppingDressUpEvent");  // the fullest wardrobe
    for (const Row& r : rows) {
        SCOPED_TRACE(r.change);
        eng::Audio::clearPlayed();
        ASSERT_GE((d.*r.pics).size(), 4u);
        eng::OpRegistry::invoke(d, r.change, 4);
        Object* layer = d.MyChar->findChild(r.layer);
        EXPECT_TRUE(visible(layer));
        EXPECT_EQ(sprite(layer), (d.*r.pics)[3]);
        EXPECT_TRUE(d.*r.flag);
        EXPECT_EQ(eng::Audio::played().size(), 1u) << "one item sound";
        eng::Audio::clearPlayed();
        eng::OpRegistry::invoke(d, r.del);
        EXPECT_FALSE(visible(layer));
        EXPECT_FALSE(d.*r.flag);
        EXPECT_TRUE(eng::Audio::played().empty()) << "deletes are silent";
    }
}

TEST_F(Wardrobe, SkinToneTakesTheHandsAlongAndDeletingGoesBackToTheFirstTone) {
    DressUp& d = open("BeachEvent");
    run(d, {"SkinToneChange 5"});
    EXPECT_EQ(sprite(d.Char), d.SkinToneAssign[4]);
    EXPECT_EQ(sprite(d.RightHand), "hands/5");
    EXPECT_EQ(sprite(d.LeftHand), "hands/Layer 5");
    EXPECT_TRUE(d.SkinCheck);
    run(d, {"DeleteSkin"});
    EXPECT_EQ(sprite(d.Char), d.SkinToneAssign[0]);
    EXPECT_EQ(sprite(d.RightHand), "hands/1");
    EXPECT_EQ(sprite(d.LeftHand), "hands/Layer 1");
    EXPECT_FALSE(d.SkinCheck);
    EXPECT_EQ(glowOn(d.SkinToneGlow), 5) << "the highlight stays on the last chosen tone";
}

TEST_F(Wardrobe, EyeShadeAndLipsFallBackToTheDefaultsAndStayVisible) {
    DressUp& d = open("PromNightEvent");
    run(d, {"EyeChange 2", "LipsStickChange 3"});
    EXPECT_EQ(sprite(d.eyeShade), d.EyeshadeAssign[1]);
    EXPECT_EQ(sprite(d.Lips), d.LipsAssign[2]);
    run(d, {"DeleteEyeShade", "DeleteLips"});
    EXPECT_EQ(sprite(d.eyeShade), d.DefaultEye);
    EXPECT_EQ(sprite(d.Lips), d.DefaultLips);
    EXPECT_TRUE(visible(d.eyeShade) && visible(d.Lips));
    EXPECT_FALSE(d.EyeShadecheck || d.LipsCheck);
}

TEST_F(Wardrobe, HighlightsFollowTheLastChoiceAndSurviveADelete) {
    DressUp& d = open("CollegeEvent");
    EXPECT_EQ(glowOn(d.DressGlow), 0);
    run(d, {"DressChange 3"});
    EXPECT_EQ(glowOn(d.DressGlow), 3);
    run(d, {"DressChange 6"});
    EXPECT_EQ(glowOn(d.DressGlow), 6);
    run(d, {"DeleteDress"});
    EXPECT_EQ(glowOn(d.DressGlow), 6);
    // Ties and tops share highlights.
    DressUp& h = open("HighSchoolDressEvent");
    run(h, {"TiesChange 2"});
    EXPECT_EQ(glowOn(h.TopGlow), 2);
    EXPECT_EQ(h.TopGlow.size(), h.TopAssign.size());
}

TEST_F(Wardrobe, AnItemNumberOutsideTheCategoryChangesNothingAndSaysSo) {
    DressUp& d = open("CollegeEvent");
    std::string before = sprite(d.Dress);
    for (int bad : {0, -1, 9, 1000}) {
        eng::Log::clear();
        run(d, {});
        eng::OpRegistry::invoke(d, "DressChange", bad);
        EXPECT_FALSE(d.DressTrue) << bad;
        EXPECT_FALSE(visible(d.Dress)) << bad;
        EXPECT_EQ(sprite(d.Dress), before);
        EXPECT_TRUE(eng::Log::contains("DressChange: no item " + std::to_string(bad) + " (8 pictures)"));
    }
    // A category the event does not offer has no pictures at all.
    eng::Log::clear();
    eng::OpRegistry::invoke(d, "SticksChange", 1);
    EXPECT_FALSE(d.StickCheck);
    EXPECT_TRUE(eng::Log::contains("SticksChange: no item 1 (0 pictures)"));
    eng::OpRegistry::invoke(d, "MainSelectionButton", 40);
    EXPECT_TRUE(eng::Log::contains("MainSelectionButton: no item panel for tab 40"));
}

TEST_F(Wardrobe, EveryChangeAsksTheJudgesForOneHappyFace) {
    DressUp& d = openDressing("BeachEvent");
    int before = faces();
    run(d, {"DressChange 1"});
    game.frames(1);
    EXPECT_EQ(faces(), before + 1);
    run(d, {"DeleteDress"});
    game.frames(1);
    EXPECT_EQ(faces(), before + 1);
}

TEST_F(Wardrobe, TabsColourTheChosenOneAndShowOnlyItsPanel) {
    DressUp& d = openDressing("CollegeEvent");
    run(d, {"MainSelectionButton 3"});
    for (std::size_t t = 0; t < d.MainGridGlows.size(); ++t) {
        if (!d.MainGridGlows[t]) continue;
        auto* icon = d.MainGridGlows[t]->obj().child(0)->get<eng::Image>();
        if (t == 3) {
            EXPECT_EQ(d.MainGridGlows[t]->color, (eng::Color{203, 25, 255, 255}));
            EXPECT_EQ(icon->color, (eng::Color{255, 255, 255, 255}));
        } else {
            EXPECT_EQ(d.MainGridGlows[t]->color, (eng::Color{255, 255, 255, 255})) << t;
            EXPECT_EQ(icon->color, (eng::Color{152, 152, 152, 255})) << t;
        }
        if (t < d.AllSubScrollers.size() && d.AllSubScrollers[t]) {
            EXPECT_EQ(d.AllSubScrollers[t]->activeSelf(), t == 3) << t;
        }
    }
    EXPECT_TRUE(visible(d.Scroller));
}

TEST_F(Wardrobe, TheBackgroundButtonCyclesOneToNineAndColoursItsTabPink) {
    DressUp& d = openDressing("CollegeEvent");
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        run(d, {"BgChanger"});
        seen.push_back(sprite(d.Bg));
    }
    std::vector<std::string> want = {"bag/bg1", "bag/bg2", "bag/bg3", "bag/bg4", "bag/bg5",
                                     "bag/bg6", "bag/bg7", "bag/bg8", "bag/bg9", "bag/bg1"};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(d.MainGridGlows[15]->color, (eng::Color{254, 34, 110, 255}));
    EXPECT_TRUE(visible(d.Scroller)) << "the item panels stay as they were";
}

TEST_F(Wardrobe, TabGroupsSwitchAndZoomTheFace) {
    DressUp& d = openDressing("CollegeEvent");
    auto* anim = d.character->get<eng::Animator>();
    run(d, {"SwitchMaingrid"});
    EXPECT_TRUE(visible(d.MakeUpItems));
    EXPECT_FALSE(visible(d.DressItem));
    EXPECT_EQ(anim->currentState(), "CharFaceZoom");
    EXPECT_FALSE(d.DressGridCheck);
    EXPECT_TRUE(d.AllSubScrollers[7]->activeSelf());
    EXPECT_EQ(d.SwitchCount, 1);
    run(d, {"SwitchMaingrid"});
    EXPECT_TRUE(visible(d.DressItem));
    EXPECT_FALSE(visible(d.MakeUpItems));
    EXPECT_EQ(anim->currentState(), "CharFaceZoomBack");
    EXPECT_TRUE(d.DressGridCheck);
    EXPECT_TRUE(d.AllSubScrollers[0]->activeSelf());
    EXPECT_EQ(d.SwitchCount, 0);

    // The group buttons leave the count alone, so the switch opens make-up again after them.
    run(d, {"AccessoriesBtnClicked"});
    EXPECT_TRUE(visible(d.MakeUpItems) && visible(d.AccessoriesItem));
    EXPECT_EQ(d.SwitchCount, 0);
    run(d, {"DressItemBtnClicked", "SwitchMaingrid"});
    EXPECT_TRUE(visible(d.MakeUpItems));
    EXPECT_EQ(d.SwitchCount, 1);

    run(d, {"MakeUpItemBtnClicked"});
    EXPECT_FALSE(visible(d.AccessoriesItem));
    EXPECT_FALSE(d.DressGridCheck) << "unchanged";
    run(d, {"AccessoriesBtnClicked"});
    EXPECT_TRUE(visible(d.AccessoriesItem)) << "the accessory tabs come back";

    // The face zoom brings the face up close: the character doubles in size at least.
    game.wait(1);
    EXPECT_GT(d.character->localScale.x, 2.0f);
}

TEST_F(Wardrobe, TheResultCopyIsACopySmallerInTheFrame) {
    DressUp& d = open("CollegeEvent");
    run(d, {"DressChange 2", "ShowChar"});
    ASSERT_NE(d.TempChar, nullptr);
    Object* frame = d.Congo->child(0)->child(0)->child(0);
    EXPECT_EQ(d.TempChar->parent(), frame);
    EXPECT_EQ(d.TempChar->localScale, (eng::Vec3{0.75f, 0.75f, 0}));
    EXPECT_EQ(d.TempChar->localPosition, (eng::Vec3{9, -14, 0}));
    EXPECT_FALSE(d.TempChar->get<eng::Animator>()->enabled());
    EXPECT_EQ(sprite(d.TempChar->findChild("Dress")), d.DressesAssign[1]);
    EXPECT_EQ(d.MyChar->parent(), d.character);
}

TEST_F(Wardrobe, ClosingTheWardrobeHidesItsPanelsAndClearsTheCoinsBasis) {
    DressUp& d = openDressing("CollegeEvent");
    GameManager::Instance().Scoring = 40;
    run(d, {"DoneMyChar"});
    EXPECT_FALSE(visible(d.MainGrid) || visible(d.Scroller) || visible(d.CoinsPanel) || visible(d.SemiFinalGrid));
    EXPECT_EQ(GameManager::Instance().Scoring, 0);
}

}  // namespace

namespace {

// The "Multi-" twins are built by a later part of the game on the same controller; their
// fairy and high-school rules and the player's name already hold here.
class MultiTwin : public Wardrobe {
protected:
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
    run(f, {"DressChange 1", "SkirtChange 1"});
    EXPECT_FALSE(visible(f.Dress));
    DressUp& h = openTwin("Multi-HighSchoolDressEvent");
    run(h, {"NecklaceChange 1", "TiesChange 1"});
    EXPECT_FALSE(visible(h.Necklace));
}

TEST_F(MultiTwin, ThePlayersNameIsDrawnOnceAndKept) {
    DressUp& d = openTwin("Multi-BeachEvent");
    std::string name = d.MyId->text;
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(eng::Prefs::getString("MyId"), name);
    EXPECT_NE(std::find(d.MyId_Array.begin(), d.MyId_Array.begin() + 15, name), d.MyId_Array.begin() + 15);
    for (int i = 0; i < 5; ++i) {
        DressUp& again = openTwin("Multi-CollegeEvent");
        EXPECT_EQ(again.MyId->text, name);
    }
    // The twin's task panel stays until the player closes it, and then the clocks start.
    int started = 0;
    DressUp::hooks().multiTaskClosed = [&](DressUp&) { ++started; };
    DressUp& m = openTwin("Multi-PromNightEvent");
    game.wait(5);
    EXPECT_TRUE(visible(m.DescriptionPanel));
    EXPECT_TRUE(GameManager::Instance().DescriptionBool);
    ASSERT_TRUE(tap("DescriptionCross"));
    game.wait(0.7);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(m.TimeStart);
}

}  // namespace
