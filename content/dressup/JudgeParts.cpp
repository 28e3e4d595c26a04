// The judges' card on the result panels, and the dice with their locks in the wardrobe.
#include "content/dressup/JudgeParts.h"

#include <tuple>

#include "content/kit/Ui.h"
#include "content/dressup/DressUpBuilder.h"
#include "content/dressup/WardrobeData.h"
#include "engine/ui/PressGuard.h"
#include "game/dressup/DressUp.h"
#include "game/dressup/DressUpDice.h"
#include "game/dressup/JudgeCardPanel.h"
#include "game/scenes/BackKey.h"

namespace dressup {

namespace {

using eng::Object;
using eng::Vec2;

// A round button with its word underneath, as on the result panels (none: an icon alone, as
// the failure panel's row of buttons is).
eng::Button* wordButton(Object* parent, const char* sprite, Vec2 at, float size, const char* word,
                        eng::Behaviour* target, const char* op) {
    auto* b = ui::button(parent, sprite, at, {size, size}, target, op);
    if (word) ui::caption(&b->obj(), "Caption", word, {0, -size * 0.5f - 28}, {260, 50}, 34);
    return b;
}

void whyCard(const SceneParts& p, const Wardrobe& w) {
    auto* card = p.stage->add<JudgeCardPanel>();
    for (const WardrobeTab& t : w.tabs)
        if (const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t.change); c && !w.pictures(t.array).empty())
            card->Tabs.push_back({c->item, t.title});

    // The card: dimmed behind, over the result panel; the back key closes it as its cross does.
    auto* dim = ui::image(p.canvas, "JudgeCard", "", {0, 0}, {1920, 1080}, ui::colors::clear);
    dim->obj().add<eng::PressGuard>();
    Object* panel = &dim->obj();
    Object* c = &ui::image(panel, "Card", "ui/PanelLarge", {0, 0}, {1400, 860})->obj();
    card->Title = ui::caption(c, "Title", "Why this score?", {0, 340}, {1000, 80}, 56);
    card->Rule = ui::text(c, "Rule", "", {0, 240}, {1200, 110}, 34, ui::colors::purple);
    card->Lines = ui::text(c, "Lines", "", {0, 10}, {1200, 340}, 32, ui::colors::ink);
    card->Lines->align = eng::Text::Align::Left;
    // The category lines start under the rule line, however few there are.
    card->Rule->valign = card->Lines->valign = eng::Text::VAlign::Top;
    card->Verdict = ui::text(c, "Verdict", "", {0, -210}, {1200, 80}, 34, ui::colors::ink);
    card->Tip = ui::text(c, "Tip", "", {0, -310}, {1200, 100}, 36, ui::colors::pink);
    auto* close = ui::button(c, "ui/Close", {640, 370}, {110, 110}, card, "CloseWhy");
    panel->add<BackAction>()->button = close;
    card->Panel = panel;
    panel->setActive(false);

    // A match explains itself on its verdict screen; its result panel only pays.
    if (p.sceneName.rfind("Multi-", 0) == 0) return;
    if (p.resultCard) wordButton(p.resultCard, "ui/Why", {590, -105}, 100, "Why?", card, "OpenWhy");
    if (p.failedCard) wordButton(p.failedCard, "ui/Why", {0, -200}, 100, nullptr, card, "OpenWhy");
}

void dice(const SceneParts& p, const Wardrobe& w) {
    DressUp* d = p.controller;
    auto* dice = p.stage->add<DressUpDice>();
    dice->Grid = d->flowRoom().MainGrid;
    for (const WardrobeTab& t : w.tabs) {
        const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t.change);
        const int count = c ? int(w.pictures(t.array).size()) : 0;
        if (!c || count == 0 || t.tab < 0 || std::size_t(t.tab) >= d->flowRoom().MainGridGlows.size()) continue;
        eng::Image* tab = d->flowRoom().MainGridGlows[std::size_t(t.tab)];
        if (!tab) continue;
        // A small lock on the tab's corner; the tab itself still opens the panel.
        auto* lock = ui::button(&tab->obj(), DressUpDice::kUnlocked, {-40, 40}, {52, 52}, dice, "ToggleLock", t.tab,
                                "Lock");
        dice->Tabs.push_back({t.tab, c->item, count, w.fitting(t), &lock->obj()});
    }
    if (!d->flowRoom().MainGrid) return;
    // Beside the tabs, under the group switch; their words in two short lines, clear of the panel.
    for (auto [sprite, at, word, op] : {std::tuple{"ui/Dice", Vec2{640, 110}, "Surprise\nme", "SurpriseMe"},
                                        std::tuple{"ui/DiceTheme", Vec2{640, -95}, "For the\ntheme", "ForTheTheme"}}) {
        auto* b = ui::button(d->flowRoom().MainGrid, sprite, at, {104, 104}, dice, op);
        auto* t = ui::text(&b->obj(), "Caption", word, {0, -100}, {180, 90}, 34, ui::colors::white, "fonts/display");
        t->outline = ui::colors::ink;
    }
}

}  // namespace

void addJudgeParts(const SceneParts& p) {
    const Wardrobe& w = sceneWardrobe(p.sceneName);
    whyCard(p, w);
    dice(p, w);
}

}  // namespace dressup
