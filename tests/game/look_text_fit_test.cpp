// Every caption of every scene fits its box, and its box sits inside the button or panel it
// belongs to, so no text spills at any window size (the window only scales the design).
#include <gtest/gtest.h>

#include "engine/automation/TestDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalogue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using eng::Object;
using eng::Text;

class TextFit : public ::testing::Test {
protected:
    eng::test::HeadlessGame game;

    static Text& make(Object* root, const std::string& str, eng::Vec2 box, float size) {
        Object* o = root->addChild("Caption");
        o->size = box;
        auto* t = o->add<Text>();
        t->text = str;
        t->fontSize = size;
        t->font = "fonts/display";
        return *t;
    }
};

TEST_F(TextFit, ACaptionWrapsAtWordsAndShrinksOnlyWhenItMust) {
    ASSERT_TRUE(game.load("MainMenu"));
    Object* root = eng::Engine::get().scenes.active().createRoot("Probe");
    struct Case {
        const char* text;
        eng::Vec2 box;
        int lines;       // expected number of lines
        bool shrinks;    // drawn smaller than asked
    };
    const Case cases[] = {
        {"Play", {400, 120}, 1, false},
        {"Keep styling", {240, 90}, 1, true},  // a button caption: one line, smaller
        {"Your rival is finishing her look", {700, 240}, 2, false},
        {"Try again!", {300, 110}, 1, true},
        {"Supercalifragilistic", {320, 100}, 1, true},  // one long word is never broken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text& t = make(root, c.text, c.box, 60);
        const Text::Layout& l = t.layout();
        EXPECT_TRUE(l.fits) << l.size.x << "x" << l.size.y;
        EXPECT_EQ(std::count(l.shown.begin(), l.shown.end(), '\n') + 1, c.lines) << l.shown;
        EXPECT_EQ(l.px < 60, c.shrinks) << l.px;
        std::string joined = l.shown;
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        EXPECT_EQ(joined, c.text);
    }
}

TEST_F(TextFit, NoCaptionOfAnySceneOverflowsItsButtonOrPanel) {
    for (const eng::SceneDef* def : eng::SceneCatalogue::all()) {
        SCOPED_TRACE(def->name);
        ASSERT_TRUE(game.load(def->name));
        game.frames(2);
        eng::walkObjects(
            [&](Object& o) {
                auto* t = o.get<Text>();
                if (!t || t->text.empty()) return true;
                const Text::Layout& l = t->layout();
                EXPECT_TRUE(l.fits) << o.path() << " \"" << t->text << "\" needs " << l.size.x << "x" << l.size.y
                                    << " in " << o.size.x << "x" << o.size.y;
                // A caption on a button or panel stays inside it (a label set below an icon
                // has its centre outside the icon and is not on it).
                Object* p = o.parent();
                eng::Vec2 half = p ? p->size * 0.5f : eng::Vec2{}, pos{o.localPosition.x, o.localPosition.y};
                bool onIt = std::abs(pos.x) < half.x && std::abs(pos.y) < half.y;
                if (p && p->get<eng::Image>() && o.localScale.x == 1 && onIt) {
                    eng::Vec2 ink = l.size * 0.5f;
                    EXPECT_TRUE(std::abs(pos.x) + ink.x <= half.x + 1 && std::abs(pos.y) + ink.y <= half.y + 1)
                        << o.path() << " \"" << t->text << "\" spills out of " << p->path();
                }
                return true;
            },
            true);
    }
}

// Every caption stays readable on a phone: the whole design shrinks to about a third there,
// so a caption laid out under 34 design pixels comes out under 12 screen pixels. Hidden
// panels count too, at their own size (they grow in from nothing).
TEST_F(TextFit, EveryCaptionIsBigEnoughForAPhone) {
    for (const eng::SceneDef* def : eng::SceneCatalogue::all()) {
        SCOPED_TRACE(def->name);
        ASSERT_TRUE(game.load(def->name));
        game.frames(2);
        eng::walkObjects(
            [&](Object& o) {
                auto* t = o.get<Text>();
                if (!t || t->text.empty()) return true;
                EXPECT_GE(t->layout().px, 34) << o.path() << " \"" << t->text << "\"";
                return true;
            },
            true);
    }
}

}  // namespace
