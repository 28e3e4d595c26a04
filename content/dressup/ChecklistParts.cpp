// The judges' checklist: a small card in the lower left corner, under the look tools, the star
// beside them and the achievement notices' place, left of the stage's lowest star: clear of the
// wardrobe, the tabs and the character's face (the judges' faces pop up nearer the wardrobe).
// Its height follows what it lists; its bottom edge stays.
#include "content/dressup/ChecklistParts.h"

#include "content/kit/Ui.h"
#include "game/checklist/Checklist.h"
#include "game/dressup/DressUp.h"
#include "game/state/Events.h"

namespace dressup {

namespace {

using eng::Object;
using eng::Vec2;

// The corner the card keeps to, in design pixels: its left and bottom edges, its width and how
// tall it may grow (the star at (-860, -200) and the notices' place above, the star at
// (-570, -490) to the right).
constexpr float kLeft = -952, kBottom = -536, kWidth = 330, kMaxHeight = 282;
constexpr float kPad = 22, kTickSize = 40, kWordsWidth = kWidth - 2 * kPad - kTickSize - 8;
constexpr float kTextSize = 34;
// Enough lines for the longest list of any event (a match's "wins for certain").
constexpr int kRows = 14;

Checklist::Line line(Object* card, std::string name) {
    Checklist::Line l;
    l.row = ui::node(card, std::move(name), {0, 0}, {kWidth - 2 * kPad, Checklist::kMaxLines * Checklist::kLineHeight});
    const float tickX = -(kWidth - 2 * kPad) * 0.5f + kTickSize * 0.5f;
    auto* box = ui::image(l.row, "Box", "ui/TickEmpty", {tickX, 0}, {kTickSize, kTickSize});
    box->raycastTarget = false;
    auto* tick = ui::image(l.row, "Tick", "ui/Tick", {tickX, 0}, {kTickSize, kTickSize});
    tick->raycastTarget = false;
    l.tick = &tick->obj();
    l.tick->setActive(false);
    const float wordsX = tickX + kTickSize * 0.5f + 8 + kWordsWidth * 0.5f;
    l.words = ui::text(l.row, "Words", "", {wordsX, 0}, {kWordsWidth, Checklist::kMaxLines * Checklist::kLineHeight},
                       kTextSize, ui::colors::ink);
    l.words->align = eng::Text::Align::Left;
    l.words->minScale = 1;
    return l;
}

}  // namespace

void addChecklistParts(const SceneParts& p) {
    auto* list = p.stage->add<Checklist>();
    // The whole card is one button: a tap opens the task card again and reaches nothing under it.
    auto* card = ui::button(p.canvas, "ui/PanelSmall", {kLeft + kWidth * 0.5f, kBottom + kMaxHeight * 0.5f},
                            {kWidth, kMaxHeight}, list, "OpenTask", {}, "Checklist");
    Object* c = &card->obj();
    list->Panel = c;
    list->maxHeight = kMaxHeight;
    const float inner = kWidth - 2 * kPad, countWidth = 96;
    list->Title = ui::text(c, "ChecklistTitle", "", {-countWidth * 0.5f, 0}, {inner - countWidth, Checklist::kTitleHeight},
                           kTextSize, ui::colors::purple);
    list->Title->align = eng::Text::Align::Left;
    list->Title->minScale = 1;
    list->Count = ui::text(c, "ChecklistCount", "", {(inner - countWidth) * 0.5f, 0}, {countWidth, Checklist::kTitleHeight},
                           kTextSize, ui::colors::ink);
    list->Count->align = eng::Text::Align::Right;
    list->Note = ui::text(c, "ChecklistNote", "", {0, 0}, {inner, 5 * Checklist::kLineHeight}, kTextSize, ui::colors::ink);
    list->Note->align = eng::Text::Align::Left;
    list->Clock = ui::text(c, "ChecklistClock", "", {0, 0}, {inner, Checklist::kLineHeight}, kTextSize, ui::colors::ink,
                           "fonts/display");
    list->Clock->minScale = 1;
    list->More = ui::text(c, "ChecklistMore", "", {0, 0}, {inner, Checklist::kLineHeight}, kTextSize, ui::colors::grey);
    list->More->align = eng::Text::Align::Left;
    // The challenge has no count: its title has the whole line.
    if (!events::byScene(p.sceneName)) {
        list->Title->obj().size.x = inner;
        list->Title->obj().localPosition.x = 0;
    }
    for (int i = 0; i < kRows; ++i) list->Rows.push_back(line(c, "ChecklistRow" + std::to_string(i + 1)));
    list->Wish = line(c, "ChecklistWish");
    list->Wish.words->color = ui::colors::pink;
    c->setActive(false);
}

}  // namespace dressup
