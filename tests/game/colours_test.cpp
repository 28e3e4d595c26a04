// Colours: the colourways keep what is not the item's paint, the swatch row colours the open
// category, and the coloured look is the same wherever it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Ops.h"
#include "engine/media/Resources.h"
#include "game/dressup/DressUpDice.h"
#include "game/dressup/JudgeCardPanel.h"
#include "game/dressup/SwatchRow.h"
#include "game/judging/JudgingRoom.h"
#include "engine/core/MainQueue.h"
#include "game/lookbook/LookTools.h"
#include "game/lookbook/LookbookPanel.h"
#include "game/lookbook/Outfit.h"
#include "game/stage/Colourway.h"
#include "game/state/Palettes.h"
#include "tests/game/dressup_fixture.h"
#include "tests/game/multi_fixture.h"

namespace {

// A small item as the art draws one: a red dress with a darker outline, lit at the top and
// shaded at the bottom, white dots, a gold buckle, and a bit of skin (a hand over it).
struct Fixture {
    static constexpr int kSize = 48;
    enum class Part { Clear, Outline, Fill, Dot, Buckle, Skin };
    std::array<Part, kSize * kSize> parts{};
    std::vector<std::uint32_t> px = std::vector<std::uint32_t>(kSize * kSize, 0);
    Fixture() {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float d = std::hypot(float(x) - 23.5f, float(y) - 23.5f);
                Part p = d >= 21 ? Part::Clear : d >= 18 ? Part::Outline : Part::Fill;
                if (p == Part::Fill && (x % 9 < 2) && (y % 9 < 2)) p = Part::Dot;
                if (x >= 22 && x < 27 && y >= 30 && y < 34) p = Part::Buckle;
                if (x >= 8 && x < 14 && y >= 20 && y < 28) p = Part::Skin;
                std::uint32_t c = 0;
                switch (p) {
                    case Part::Clear: c = 0; break;
                    case Part::Outline: c = 0xff5a1a22; break;
                    case Part::Fill: {  // lit at the top, shaded at the bottom
                        int k = y * 60 / kSize;
                        c = 0xff000000u | std::uint32_t(235 - k) << 16 | std::uint32_t(60 - k / 3) << 8 | std::uint32_t(72 - k / 3);
                        break;
                    }
                    case Part::Dot: c = 0xfffafafa; break;
                    case Part::Buckle: c = 0xfff5c84c; break;
                    case Part::Skin: c = 0xfff7d0b6; break;
                }
                parts[std::size_t(y * kSize + x)] = p;
                px[std::size_t(y * kSize + x)] = c;
            }
    }
};

float luma(std::uint32_t c) { return 0.299f * float((c >> 16) & 0xff) + 0.587f * float((c >> 8) & 0xff) + 0.114f * float(c & 0xff); }
float distance(std::uint32_t c, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return std::hypot(float(int((c >> 16) & 0xff) - r), float(int((c >> 8) & 0xff) - g), float(int(c & 0xff) - b));
}

TEST(Colourway, TheItemsPaintTakesTheSwatchAndOutlinesShadingPatternsAndSkinStay) {
    using Part = Fixture::Part;
    const Fixture drawn;
    for (int number : {7, 13, 14, 22, 27}) {  // denim, ink, snow, neon lime, gold
        const palettes::Swatch* s = palettes::swatch(number);
        ASSERT_NE(s, nullptr) << number;
        SCOPED_TRACE(s->name);
        Fixture f;
        colourway::recolour(f.px.data(), Fixture::kSize, Fixture::kSize, Fixture::kSize, *s);
        float outline = 0, fill = 0;
        int outlines = 0, fills = 0, closer = 0;
        std::vector<float> column;  // the fill's lightness down the middle
        for (std::size_t i = 0; i < f.px.size(); ++i) {
            const std::uint32_t was = drawn.px[i], now = f.px[i];
            ASSERT_EQ(now >> 24, was >> 24) << "the shape is kept at " << i;
            switch (f.parts[i]) {
                case Part::Clear: EXPECT_EQ(now, was); break;
                case Part::Dot:
                case Part::Buckle:
                case Part::Skin: EXPECT_EQ(now, was) << "not the item's paint, at " << i; break;
                case Part::Outline: outline += luma(now), ++outlines; break;
                case Part::Fill:
                    fill += luma(now), ++fills;
                    closer += distance(now, s->r, s->g, s->b) < distance(was, s->r, s->g, s->b);
                    if (i % Fixture::kSize == 35) column.push_back(luma(now));
                    break;
            }
        }
        EXPECT_GT(closer, fills * 9 / 10) << "the paint moved towards the swatch";
        EXPECT_LT(outline / float(outlines), fill / float(fills) * 0.85f) << "the outline stays darker than the paint";
        ASSERT_GT(column.size(), 20u);
        for (std::size_t k = 1; k < column.size(); ++k)
            EXPECT_LE(column[k], column[k - 1] + 1.0f) << "the shading still darkens downwards, row " << k;
    }
}

TEST(Colourway, AMadePicturesNameSaysItsSwatch) {
    EXPECT_EQ(colourway::pictureOf("College/Dresses/2", 0), "College/Dresses/2");
    EXPECT_EQ(colourway::pictureOf("College/Dresses/2", 5), "College/Dresses/2~c5");
    EXPECT_EQ(colourway::pictureOf("College/Dresses/2~c5", 9), "College/Dresses/2~c9");
    EXPECT_EQ(colourway::drawnPicture("College/Dresses/2~c9"), "College/Dresses/2");
    EXPECT_EQ(colourway::colourOf("College/Dresses/2~c9"), 9);
    EXPECT_EQ(colourway::colourOf("College/Dresses/2"), 0);
}

class Colours : public DressUpTest {
protected:
    Colours() : DressUpTest({.drawing = true}) {}
    ~Colours() override { SwatchRow::ownsPalette = nullptr; }
    static SwatchRow& row(DressUp& d) {
        auto* r = d.collaborator<SwatchRow>();
        EXPECT_NE(r, nullptr);
        return *r;
    }
    // Opens the item panel of a category by its tab.
    void openPanel(DressUp& d, const char* change) {
        for (const SwatchRow::Panel& p : row(d).Panels) p.panel->setActive(false);
        const auto& panels = d.flowRoom().AllSubScrollers;
        for (eng::Object* p : panels)
            if (p) p->setActive(false);
        d.flowRoom().Scroller->setActive(true);
        for (eng::Object* p : panels)
            if (p && p->child(1) && p->child(1)->name.rfind(std::string(change) + " ", 0) == 0) p->setActive(true);
        game.frames(1);
    }
    static int colourOf(DressUp& d, Item i) { return d.wardrobeRoom().colour[std::size_t(i)]; }
};

TEST_F(Colours, TheSwatchRowColoursTheItemOfTheOpenPanelAndScriptsChooseByCategory) {
    DressUp& d = openDressing("CollegeEvent");
    SwatchRow& r = row(d);
    openPanel(d, "DressChange");
    ASSERT_TRUE(visible(r.Row));
    EXPECT_EQ(r.Caption->text, "Put an item on to colour it");
    ASSERT_TRUE(tap("Swatch 1"));
    game.frames(1);
    EXPECT_EQ(colourOf(d, Item::Dress), 0) << "nothing worn to colour";

    ASSERT_TRUE(eng::OpRegistry::invoke(d, "DressChange", 2));
    ASSERT_TRUE(tap("Swatch 1"));
    game.frames(1);
    const int first = palettes::palette("classic")->swatches[0];
    EXPECT_EQ(colourOf(d, Item::Dress), first);
    EXPECT_EQ(sprite(d.wardrobeRoom().Dress), colourway::pictureOf(d.wardrobeRoom().DressesAssign[1], first));
    EXPECT_EQ(r.Caption->text, palettes::swatch(first)->name);
    EXPECT_TRUE(visible(r.Ring));
    ASSERT_TRUE(tap("Swatch 0"));
    game.frames(1);
    EXPECT_EQ(colourOf(d, Item::Dress), 0);
    EXPECT_EQ(sprite(d.wardrobeRoom().Dress), d.wardrobeRoom().DressesAssign[1]);
    EXPECT_EQ(r.Caption->text, "As drawn");

    // The skin and the make-up have no swatch row.
    openPanel(d, "SkinToneChange");
    EXPECT_FALSE(visible(r.Row));

    // Scripts name the category; what cannot be coloured says why and changes nothing.
    const int pastel = palettes::palette("pastel")->swatches[0];
    ASSERT_TRUE(eng::OpRegistry::invoke(r, "Paint", std::string("DressChange 3")));
    EXPECT_EQ(colourOf(d, Item::Dress), 3);
    struct Case {
        const char* what;
        const char* says;
    } refused[] = {
        {"ShoesChange 2", "nothing is worn in ShoesChange"},
        {"SkinToneChange 2", "SkinToneChange cannot be worn in other colours"},
        {"DressChange 999", "swatch 999 is not in the palettes"},
        {"DressChange red", "is not a category's operation and a swatch"},
        {"Nothing 2", "is not a category's operation and a swatch"},
    };
    for (const Case& c : refused) {
        eng::Log::clear();
        ASSERT_TRUE(eng::OpRegistry::invoke(r, "Paint", std::string(c.what)));
        EXPECT_TRUE(eng::Log::contains(c.says)) << c.what;
        EXPECT_EQ(colourOf(d, Item::Dress), 3) << c.what;
    }
    eng::Log::clear();
    r.Paint("DressChange " + std::to_string(pastel));
    EXPECT_TRUE(eng::Log::contains("is in a palette not owned"));
    EXPECT_EQ(colourOf(d, Item::Dress), 3);

    // A bought palette is the row's next page.
    SwatchRow::ownsPalette = [](std::string_view id) { return id == "pastel"; };
    openPanel(d, "DressChange");
    EXPECT_TRUE(visible(r.PaletteArrows));
    EXPECT_EQ(r.PaletteName->text, "Classic");
    ASSERT_TRUE(tap("NextPalette"));
    game.frames(1);
    EXPECT_EQ(r.PaletteName->text, "Pastel");
    ASSERT_TRUE(tap("Swatch 1"));
    game.frames(1);
    EXPECT_EQ(colourOf(d, Item::Dress), pastel);
    // A new item is put on as drawn; each colour was one undo step.
    ASSERT_TRUE(eng::OpRegistry::invoke(d, "DressChange", 4));
    EXPECT_EQ(colourOf(d, Item::Dress), 0);
    ASSERT_TRUE(d.wardrobeRoom().history.undo());
    EXPECT_EQ(colourOf(d, Item::Dress), pastel);
    ASSERT_TRUE(d.wardrobeRoom().history.undo());
    EXPECT_EQ(colourOf(d, Item::Dress), 3);
}

// "Surprise me" may wear items in colours; a locked category keeps its item and its colour.
TEST_F(Colours, TheDiceMayPickColoursAndALockedCategoryKeepsItsOwn) {
    DressUp& d = openDressing("CollegeEvent");
    auto* dice = d.collaborator<DressUpDice>();
    ASSERT_NE(dice, nullptr);
    ASSERT_TRUE(eng::OpRegistry::invoke(d, "DressChange", 3));
    row(d).Paint("DressChange 5");
    for (const DressUpDice::Tab& t : dice->Tabs)
        if (t.item == Item::Dress) dice->ToggleLock(t.tab);
    int coloured = 0;
    for (int roll = 0; roll < 12; ++roll) {
        dice->SurpriseMe();
        EXPECT_EQ(d.wardrobeRoom().worn[std::size_t(Item::Dress)], 3);
        EXPECT_EQ(colourOf(d, Item::Dress), 5);
        for (const auto& c : WardrobeRoom::categories())
            if (c.item != Item::Dress && colourOf(d, c.item) > 0) {
                ++coloured;
                EXPECT_TRUE(WardrobeRoom::colourable(c.item));
                EXPECT_NE(d.wardrobeRoom().worn[std::size_t(c.item)], 0) << "a colour is worn on an item";
            }
    }
    EXPECT_GT(coloured, 0);
}

// The look in colours is drawn from the same pictures on the character and on the result panel's
// copy, the judges' card names its colours, and it comes back from the autosave.
TEST_F(Colours, AColouredLookIsTheSameEverywhereItIsDrawn) {
    DressUp& d = openDressing("CollegeEvent");
    for (auto [op, n] : {std::pair{"TopChange", 2}, {"SkirtChange", 4}, {"BracletChange", 1}, {"HairChange", 2}})
        ASSERT_TRUE(eng::OpRegistry::invoke(d, op, n)) << op;
    row(d).Paint("TopChange 7");
    row(d).Paint("HairChange 10");
    game.frames(2);
    const std::string top = sprite(d.wardrobeRoom().Top), hair = sprite(d.wardrobeRoom().HairNew);
    ASSERT_EQ(colourway::colourOf(top), 7);
    ASSERT_EQ(colourway::colourOf(hair), 10);
    // A made picture is cut like the picture it is made from.
    const std::string drawnTop(colourway::drawnPicture(top));
    ASSERT_NE(eng::Resources::trim(top), nullptr);
    EXPECT_EQ(eng::Resources::trim(top), eng::Resources::trim(drawnTop));
    EXPECT_EQ(eng::Resources::pictureSize(top).y, eng::Resources::pictureSize(drawnTop).y);

    // The autosave keeps the colours: another visit wears them again.
    DressUp& again = openDressing("CollegeEvent");
    EXPECT_EQ(sprite(again.wardrobeRoom().Top), top);
    EXPECT_EQ(sprite(again.wardrobeRoom().HairNew), hair);
    EXPECT_EQ(colourOf(again, Item::Top), 7);

    // Handed in, the result panel shows a copy of the character: the same pictures.
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    ASSERT_TRUE(tap("DoneBtn"));
    game.wait(1.3);
    ASSERT_TRUE(game.expectActive("Congo"));
    eng::Object* copy = again.judgingRoom().TempChar;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(sprite(copy->findChild("Top")), top);
    EXPECT_EQ(sprite(copy->findChild("HairNew")), hair);
    ASSERT_TRUE(tap("Congo/Card/OpenWhy"));
    auto* card = again.collaborator<JudgeCardPanel>();
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->Lines->text.find(" in " + palettes::swatch(7)->name), std::string::npos) << card->Lines->text;
}

// The lookbook's picture of a look in colours is drawn in its colours, and drawn again from the
// kept row (when its picture is lost) it is the very same picture.
TEST_F(Colours, TheLookbooksPictureOfALookShowsItsColours) {
    DressUp& d = openDressing("CollegeEvent");
    auto* book = d.collaborator<LookbookPanel>();
    ASSERT_NE(book, nullptr);
    auto& store = LookbookPanel::store();
    ASSERT_TRUE(eng::OpRegistry::invoke(d, "DressChange", 2));
    book->SaveLookNamed("Plain");
    row(d).Paint("DressChange 10");
    book->SaveLookNamed("Pink");
    auto looks = store.list("CollegeEvent");
    ASSERT_EQ(looks.size(), 2u);
    const std::int64_t pink = looks[0].id, plain = looks[1].id;
    const std::string saved = store.picture(pink);
    ASSERT_FALSE(saved.empty());
    EXPECT_NE(saved, store.picture(plain)) << "the colour shows in the picture";

    // Its picture damaged, the look is put on for a moment and drawn again: the same picture.
    const std::string damaged = saved.substr(0, 40);
    ASSERT_TRUE(store.setPicture(pink, damaged));
    ASSERT_TRUE(eng::OpRegistry::invoke(d, "DeleteDress"));
    DressUp& e = openDressing("CollegeEvent");  // nothing of the lookbook in memory
    book = e.collaborator<LookbookPanel>();
    book->OpenLookbook();
    for (int i = 0; i < 400 && store.picture(pink) == damaged; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        game.frames(1);
        eng::MainQueue::drain();
    }
    EXPECT_TRUE(store.picture(pink) == saved) << "drawn again the same";
    EXPECT_EQ(e.wardrobeRoom().worn[std::size_t(Item::Dress)], 0) << "the player's own look stays on";
}

// A colour kept in the store that this game does not have (a newer game's, or a damaged row)
// opens the event with the item as drawn and a line in the log.
TEST_F(Colours, AStoredColourOutOfRangeWearsTheItemAsDrawn) {
    DressUp& d = openDressing("CollegeEvent");
    const std::string dress = d.wardrobeRoom().DressesAssign[1];
    eng::Prefs::setString(LookTools::autosaveKey("CollegeEvent"),
                          "look1;DressChange=" + dress + ";DressChange.colour=" + std::to_string(palettes::swatchCount() + 3));
    eng::Log::clear();
    DressUp& e = openDressing("CollegeEvent");
    EXPECT_EQ(e.wardrobeRoom().worn[std::size_t(Item::Dress)], 2);
    EXPECT_EQ(colourOf(e, Item::Dress), 0);
    EXPECT_EQ(sprite(e.wardrobeRoom().Dress), dress);
    EXPECT_TRUE(eng::Log::contains("look: DressChange: colour"));
}

}  // namespace

namespace {

// A match's verdict shows the player's look beside the rival's: in its colours.
class ColoursInAMatch : public MultiTest {};

TEST_F(ColoursInAMatch, TheVerdictShowsTheLookInItsColours) {
    DressUp& d = startMatch("Multi-CollegeEvent");
    dress(d, {"TopChange 2", "SkirtChange 4", "BracletChange 1", "HairChange 2"});
    auto* row = d.collaborator<SwatchRow>();
    ASSERT_NE(row, nullptr);
    row->Paint("SkirtChange 8");
    game.frames(1);
    const std::string skirt = sprite(d.wardrobeRoom().Skirt);
    ASSERT_EQ(colourway::colourOf(skirt), 8);
    ASSERT_TRUE(tap("OkBtnClickCameraOn"));
    game.wait(0.5);
    ASSERT_TRUE(tap("Submitbtnclick"));
    if (visible(game.anyObject("WantToSubmitPanelBeforeTime"))) {
        ASSERT_TRUE(tap("WantToSubmitPanelBeforeTime/Panel/SubmitPanelActive"));
    }
    for (int f = 0; f < 600 && !visible(d.matchRoom().NextbtnMultiEvent); ++f) game.frames(1);
    ASSERT_TRUE(visible(d.matchRoom().NextbtnMultiEvent));
    ASSERT_NE(d.judgingRoom().TempChar, nullptr);
    EXPECT_EQ(sprite(d.judgingRoom().TempChar->findChild("Skirt")), skirt);
}

}  // namespace
