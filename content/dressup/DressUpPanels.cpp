// The panels of a dress-up scene: the task card and the judges' tips, the success and failure
// panels with their buttons, and the leave-this-event question.
#include "content/dressup/SceneBuilder.h"
#include "game/judging/ResultPanels.h"
#include "game/dressup/PanelSwitch.h"
#include "game/dressup/popupopen.h"

namespace dressup {

// A card that grows out of a dimmed screen.
Object* SceneBuilder::card(Object* panel, const char* sprite, Vec2 size, float startScale) {
    // The scale is applied to the card alone, not to the panel around it, so the dimmed backdrop
    // keeps its full size while the card grows. Callers that pass 1 get a card at full size from
    // the start.
    auto* c = ui::image(panel, "Card", sprite, {0, 0}, size);
    c->obj().localScale = {startScale, startScale, 1};
    return &c->obj();
}

void SceneBuilder::taskPanels() {
    Object* task = panelRoot(root_, "DescriptionPanel");
    Object* c = card(task, "I/1", {1100, 700});
    c->get<eng::Image>()->sprite.clear();  // the event's task is set when the scene starts
    Object* heading = ui::node(c, "Heading", {0, 280}, {600, 120});
    ui::image(heading, "TitlePicture", "", {0, 0}, {600, 120})->raycastTarget = false;
    ui::image(c, "TaskPicture", "", {0, 0}, {1100, 700})->raycastTarget = false;
    ui::button(c, "ui/Close", {520, 320}, {110, 110}, d_, "DescriptionCross");
    task->setActive(false);
    flow().DescriptionPanel = task;

    Object* simple = panelRoot(root_, "SimpleDescription");
    Object* sc = card(simple, "ui/Panel", {900, 640});
    ui::caption(sc, "Title", "What the judges like", {0, 230}, {760, 90}, 56);
    ui::text(sc, "Tips",
             "A dress with a skirt, jeans, or a top with a skirt or jeans makes a look. Add jewellery "
             "and make-up for the top marks.",
             {0, 10}, {760, 300}, 40, ui::colors::ink);
    ui::button(sc, "ui/Close", {410, 280}, {100, 100}, d_, "SimpleDescriptionCross");
    simple->setActive(false);
    flow().SimpleDescription = simple;
}

eng::Button* SceneBuilder::navButton(Object* parent, const char* icon, Vec2 pos, const char* op, const char* label) {
    auto* b = ui::button(parent, icon, pos, {130, 130}, d_, op);
    ui::caption(&b->obj(), "Caption", label, {0, -90}, {220, 50}, 34);
    return b;
}

void SceneBuilder::resultPanels() {
    Object* congo = panelRoot(root_, "Congo");
    auto* congoPanel = congo->add<Congo>();
    Object* c = card(congo, "ui/PanelLarge", {1400, 860}, 1);
    resultCard_ = c;
    Object* holder = ui::node(c, "FrameHolder", {-380, -10}, {500, 800});
    ui::image(holder, "Frame", "ui/PanelTall", {0, 0}, {480, 800});
    auto* ribbon = ui::image(c, "Ribbon", "ui/Ribbon", {0, 400}, {760, 170});
    ui::caption(&ribbon->obj(), "Title", "Fabulous!", {0, 10}, {700, 100}, 64, ui::colors::white);
    Object* board = ui::node(c, "ScoreBoard", {250, 150}, {700, 300});
    ui::caption(board, "StyleCaption", "Style score out of 10", {0, 110}, {600, 70}, 48);
    judging().StyleScoreTxt =
        ui::text(board, "StyleScoreTxt", "0", {0, 20}, {300, 110}, 96, ui::colors::purple, "fonts/display");
    // The coin draws land here; the panel shows the amount once, in EarningCoins.
    judging().Score1Text = ui::text(board, "Score1Text", "0", {0, -80}, {300, 70}, 44, ui::colors::ink);
    judging().Score1Text->obj().setActive(false);
    Object* coins = ui::node(c, "CoinsRow", {250, -20}, {500, 100});
    ui::image(coins, "Coin", "ui/Coin", {-90, 0}, {90, 90});
    judging().EarningCoins =
        ui::text(coins, "EarningCoins", "0", {40, 0}, {200, 90}, 64, ui::colors::ink, "fonts/display");
    // 180 apart, so that the words under them keep clear of each other.
    // High enough that the words under them keep off the card's lower edge.
    navButton(c, "ui/Home", {0, -278}, "Home", "Home");
    navButton(c, "ui/Restart", {180, -278}, "Next", "Play again");
    navButton(c, "ui/More", {360, -278}, "MainSelectionGo", "Modes");
    navButton(c, "ui/Versus", {540, -278}, "GoToMultiEventsSelection", "Versus");
    auto* next = navButton(c, "ui/Next", {560, 140}, "NextSelection", "Event list");
    next->addListener(d_, "ForPopupShowing");
    next->obj().localScale = {0, 0, 1};  // grows in once the player has seen the result
    congoPanel->Continue = &next->obj();
    congo->setActive(false);
    judging().Congo = congo;

    Object* failed = panelRoot(root_, "FailedPanel");
    auto* failedPanel = failed->add<FailedPanel>();
    Object* fc = card(failed, "ui/Panel", {900, 640}, 1);
    failedCard_ = fc;
    ui::caption(fc, "Title", "Not quite there!", {0, 220}, {760, 90}, 60);
    ui::text(fc, "Message", "The judges want a complete outfit. Try again!", {0, 80}, {760, 160}, 42, ui::colors::ink);
    auto* hideFailed = failed->add<PanelSwitch>();
    hideFailed->panel = failed;
    auto* retry = button2(fc, "ui/ButtonPink", {0, -80}, {380, 130}, d_, "OkaybtnOfFailed", hideFailed, "HidePanel");
    ui::caption(&retry->obj(), "Caption", "Try again", {0, 0}, {340, 100}, 48, ui::colors::white);
    // Info, Why? and Home share one row, clear of the card's lower edge.
    ui::button(fc, "ui/Info", {-300, -200}, {100, 100}, d_, "SimpleDescriptionOpen");
    Object* want = confirmPanel(failed, "WantToExitPanel");
    auto* ask = ui::button(fc, "ui/Home", {300, -200}, {100, 100}, nullptr, "", {}, "ShowPanel");
    auto* showWant = ask->obj().add<PanelSwitch>();
    showWant->panel = want;
    ask->addListener(showWant, "ShowPanel");
    failedPanel->WantToExitPanel = want;
    failed->setActive(false);
    judging().FailedPanel = failed;
}

// "Leave this event?" with Home and No; the game clock stands still while it is open.
Object* SceneBuilder::confirmPanel(Object* parent, const char* name) {
    Object* p = panelRoot(parent, name);
    p->add<popupopen>();
    Object* c = card(p, "ui/PanelSmall", {640, 440}, 1);
    ui::caption(c, "Question", "Leave this event?", {0, 110}, {560, 90}, 52);
    // Home goes straight to the controller, while No only hides the question and leaves the game
    // as it was.
    ui::button(c, "ui/Home", {-120, -80}, {130, 130}, d_, "Home");
    auto* no = ui::button(c, "ui/Close", {120, -80}, {130, 130}, nullptr, "", {}, "HidePanel");
    auto* sw = no->obj().add<PanelSwitch>();
    sw->panel = p;
    no->addListener(sw, "HidePanel");
    // Handed back closed; the caller has to supply the switch that opens it.
    p->setActive(false);
    return p;
}

// Needs homeButton_ to be built already, because the switch is placed on it. Pressing that button
// only opens the question; leaving happens through the Home button inside the panel.
void SceneBuilder::exitPopup() {
    Object* p = confirmPanel(root_, "HomeExitPanel");
    auto* sw = homeButton_->obj().add<PanelSwitch>();
    sw->panel = p;
    homeButton_->addListener(d_, "SoundsPlay");
    homeButton_->addListener(sw, "ShowPanel");
}

}  // namespace dressup
