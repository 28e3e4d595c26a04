/*
 * Builds the lookbook side of a dress-up scene: it describes the wardrobe as a Shape of picture
 * lists per category, then lays out the tool buttons and pop-ups that act on looks. addLookParts
 * is the entry; it puts a LookTools and a LookbookPanel on the stage, then has the panel builders
 * create the widgets and store pointers to them in those two behaviours. Buttons reach their
 * target through an operation name given as a string, so renaming a method there means changing
 * the string here too. Shapes are built once per scene name and shared from a cache, and event
 * number 0 stands for the challenge throughout.
 */
#include "content/dressup/LookbookParts.h"

#include <map>

#include "content/kit/Pieces.h"
#include "content/kit/Ui.h"
#include "content/dressup/WardrobeData.h"
#include "game/dressup/DressUp.h"
#include "game/lookbook/LookTools.h"
#include "game/lookbook/LookbookPanel.h"
#include "game/lookbook/TextField.h"
#include "game/scenes/BackKey.h"
#include "game/state/Events.h"

namespace dressup {
namespace {

using eng::Object;
using eng::Vec2;


// The wardrobe is the event's own when the scene belongs to an event, else the one under the
// scene's name. For numbered categories without listed pictures, names are made from the tab's
// count: a count of 3 gives "<numbered>/1" to "<numbered>/3".
lookbook::Shape buildShape(const std::string& scene) {
    lookbook::Shape s;
    const events::Event* e = events::byScene(scene);
    const Wardrobe* w = e ? &wardrobeFor(e->wardrobe) : &wardrobeFor(scene);
    // Only a scene that is no event and has no usable wardrobe of its own falls back to the
    // challenge's.
    if (!e && !w->ok) w = &wardrobeFor(events::kChallengeWardrobe);
    s.event = e ? e->number : 0;
    s.scene = scene;
    EventInfo info = eventInfo(scene);
    s.title = e ? (info.title.empty() ? std::string(e->scene) : info.title) : "Challenge";
    for (const WardrobeTab& t : w->tabs) {
        const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t.change);
        // A tab that maps to no category is skipped, so its entries in counts and pictures stay as
        // Shape initialises them.
        if (!c) continue;
        std::vector<std::string> pics = w->pictures(t.array);
        // Numbered pictures (bouquets) that the wardrobe file does not list: "<numbered>/<n>".
        if (pics.empty() && c->numbered)
            for (int n = 1; n <= t.count; ++n) pics.push_back(std::string(c->numbered) + "/" + std::to_string(n));
        // The size has to be read before the next line moves the list away. Should two tabs share
        // a category, the later one replaces the earlier.
        s.counts[std::size_t(c->item)] = int(pics.size());
        s.pictures[std::size_t(c->item)] = std::move(pics);
    }
    return s;
}

eng::Button* toolButton(Object* parent, const char* sprite, Vec2 at, const char* word, eng::Behaviour* target,
                        const char* op) {
    auto* b = ui::button(parent, sprite, at, {100, 100}, target, op);
    auto* t = ui::text(&b->obj(), "Caption", word, {0, -72}, {200, 46}, 34, ui::colors::white, "fonts/display");
    t->outline = ui::colors::ink;
    return b;
}

void codePanel(const SceneParts& parts, LookTools* tools) {
    Object* panel = ui::popup(parts.canvas, "LookCodePanel", "Share a look", {1000, 700});
    Object* card = panel->child(0);
    ui::text(card, "CopyHint", "Give a friend this look's code:", {-90, 120}, {700, 60}, 36, ui::colors::ink);
    ui::captionButton(card, "ui/ButtonGreenSmall", "Copy code", {300, 120}, {300, 100}, tools, "CopyCode");
    ui::text(card, "EnterHint", "Or wear a friend's look:", {0, 10}, {860, 56}, 36, ui::colors::ink);
    auto* box = ui::image(card, "CodeBox", "ui/ItemSlot", {-120, -90}, {600, 100});
    // The slot picture is stretched: its frame sits well inside the box at the round ends.
    auto* shown = ui::text(&box->obj(), "CodeText", "", {0, 0}, {470, 80}, 40, ui::colors::ink);
    auto* field = box->obj().add<TextField>();
    field->Shown = shown;
    field->maxChars = 40;
    field->placeholder = "XXXXX-XXXXX-...";
    // Submitting from the field runs the same method as the "Wear it" button. The lambda holds a
    // bare pointer, so tools must live as long as the field can submit.
    field->submitted = [tools] { tools->SubmitCode(); };
    ui::captionButton(card, "ui/ButtonPinkSmall", "Wear it", {330, -90}, {240, 100}, tools, "SubmitCode");
    tools->CodeMessage = ui::text(card, "CodeMessage", "", {0, -200}, {880, 90}, 32, ui::colors::pink);
    auto* close = ui::button(card, "ui/Close", {440, 290}, {100, 100}, tools, "CloseCode");
    ui::backPresses(panel, close);
    tools->CodePanel = panel;
    tools->CodeField = field;

    Object* ask = ui::popup(parts.canvas, "ReplaceLookPanel", "Replace your look?", {900, 560});
    Object* c = ask->child(0);
    ui::text(c, "Question", "The look you are building is not saved in the lookbook.", {0, 40}, {760, 130}, 38,
             ui::colors::ink);
    ui::captionButton(c, "ui/ButtonPinkSmall", "Replace it", {-170, -150}, {280, 100}, tools, "ConfirmReplace");
    auto* keep = ui::captionButton(c, "ui/ButtonGreenSmall", "Keep mine", {170, -150}, {280, 100}, tools,
                                   "CancelReplace");
    // Back is tied to the keep button, so leaving this question that way does not replace the look
    // being built.
    ui::backPresses(ask, keep);
    tools->ReplacePanel = ask;
}

void lookbookPanels(const SceneParts& parts, LookbookPanel* book, LookTools* tools) {
    (void)tools;
    Object* panel = ui::popup(parts.canvas, "LookbookPanel", "Lookbook", {1500, 940});
    Object* card = panel->child(0);
    card->get<eng::Image>()->sprite = "ui/PanelLarge";
    for (int r = 0; r < LookbookPanel::kPerPage; ++r) {
        // Cells fill three columns from the left, then go down a row: r = 4 gives column 1, row 1,
        // so {0, -200}. The card has room for two rows; r = 6 would be centred at y = -530, below
        // the card's lower edge at -470.
        Vec2 at{-470.0f + 470.0f * float(r % 3), 130.0f - 330.0f * float(r / 3)};
        Object* cell = &ui::image(card, "Look" + std::to_string(r), "ui/ItemSlot", at, {440, 310})->obj();
        LookbookPanel::Row row;
        row.root = cell;
        row.picture = ui::image(cell, "Picture", "", {-142, 0}, {120, 260});
        row.picture->preserveAspect = true;
        // The slot's frame is drawn well inside the picture (its lower edge higher than its upper,
        // for the shadow) with wide round corners: the name and buttons keep inside it.
        row.name = ui::text(cell, "Name", "", {52, 86}, {240, 70}, 34, ui::colors::ink);
        // The last argument is the cell's place on the page, counted from 0, not a look's place in
        // the whole book. The three buttons of a cell must pass the same r.
        ui::captionButton(cell, "ui/ButtonGreenSmall", "Wear", {58, 14}, {210, 76}, book, "LoadLook", r);
        ui::captionButton(cell, "ui/ButtonBlueSmall", "Rename", {-9, -70}, {196, 72}, book, "RenameLook", r);
        ui::button(cell, "ui/Delete", {132, -70}, {70, 70}, book, "DeleteLook", r);
        // Pushed in loop order, so the position in Rows matches the r that the cell's buttons
        // send.
        book->Rows.push_back(row);
    }
    book->Message = ui::text(card, "LookbookMessage", "", {-40, -365}, {760, 60}, 34, ui::colors::pink);  // clear of Save look
    book->PageText = ui::text(card, "PageText", "", {0, -420}, {200, 50}, 34, ui::colors::ink);
    book->PrevButton = ui::button(card, "ui/Back", {-160, -420}, {80, 80}, book, "PrevPage");
    book->NextButton = ui::button(card, "ui/Next", {160, -420}, {80, 80}, book, "NextPage");
    ui::captionButton(card, "ui/ButtonPinkSmall", "Save look", {520, -400}, {260, 90}, book, "SaveLook");
    auto* close = ui::button(card, "ui/Close", {690, 410}, {100, 100}, book, "CloseLookbook");
    ui::backPresses(panel, close);
    book->Panel = panel;

    Object* name = ui::popup(parts.canvas, "SaveLookPanel", "Save look", {900, 560});
    Object* nc = name->child(0);
    // Relies on the pop-up making its heading the card's first child.
    book->NameTitle = nc->child(0)->get<eng::Text>();
    auto* box = ui::image(nc, "NameBox", "ui/ItemSlot", {0, 40}, {700, 100});
    auto* shown = ui::text(&box->obj(), "NameText", "", {0, 0}, {580, 80}, 40, ui::colors::ink);  // clear of the round ends
    auto* field = box->obj().add<TextField>();
    field->Shown = shown;
    // Taking the limit from the store keeps what can be typed in step with what the store allows.
    field->maxChars = lookbook::LookbookStore::kMaxNameChars;
    field->placeholder = "Name your look";
    field->submitted = [book] { book->ConfirmName(); };
    book->NameField = field;
    book->NameMessage = ui::text(nc, "NameMessage", "", {0, -60}, {780, 70}, 32, ui::colors::pink);
    ui::captionButton(nc, "ui/ButtonPinkSmall", "Save", {0, -170}, {260, 100}, book, "ConfirmName");
    auto* nclose = ui::button(nc, "ui/Close", {400, 230}, {100, 100}, book, "CloseName");
    ui::backPresses(name, nclose);
    book->NamePanel = name;

    Object* del = ui::popup(parts.canvas, "DeleteLookPanel", "Delete the look?", {900, 520});
    Object* dc = del->child(0);
    book->DeleteQuestion = ui::text(dc, "Question", "", {0, 30}, {780, 120}, 38, ui::colors::ink);
    ui::captionButton(dc, "ui/ButtonPinkSmall", "Delete", {-170, -140}, {260, 100}, book, "ConfirmDelete");
    auto* keep = ui::captionButton(dc, "ui/ButtonGreenSmall", "Keep it", {170, -140}, {260, 100}, book, "CancelDelete");
    // As with replacing a look, Back picks the harmless answer.
    ui::backPresses(del, keep);
    book->DeletePanel = del;
}

}  // namespace

// The first call for a scene builds its shape; later calls return the same object, so later
// wardrobe changes do not show. References stay valid as the cache grows, because std::map does
// not move its elements and nothing here erases them. lookShapeOfEvent depends on that when it
// hands out addresses.
const lookbook::Shape& lookShapeOf(const std::string& scene) {
    static std::map<std::string, lookbook::Shape> cache;
    auto it = cache.find(scene);
    if (it == cache.end()) it = cache.emplace(scene, buildShape(scene)).first;
    return it->second;
}

// Turns the number into a scene name and goes through the same cache. Callers must be ready for
// nullptr when the number is not in kEvents.
const lookbook::Shape* lookShapeOfEvent(int event) {
    if (event == 0) return &lookShapeOf(events::kChallengeScene);
    for (const events::Event& e : events::kEvents)
        if (e.number == event) return &lookShapeOf(e.scene);
    return nullptr;
}

void addLookParts(const SceneParts& parts) {
    DressUp* d = parts.controller;
    // Without a dress-up controller the scene gets no look tools at all.
    if (!d) return;
    auto* tools = parts.stage->add<LookTools>();
    tools->shape = lookShapeOf(parts.sceneName);
    tools->shapes = [](int event) { return lookShapeOfEvent(event); };
    // Must map numbers to scenes just as lookShapeOfEvent does, or a look would be checked against
    // one scene and opened in another. An unknown number gives an empty name.
    tools->sceneOf = [](int event) -> std::string {
        if (event == 0) return events::kChallengeScene;
        for (const events::Event& e : events::kEvents)
            if (e.number == event) return e.scene;
        return {};
    };
    // Any scene with "Multi" in its name turns this off: for a "Multi-" prefix find returns 0,
    // which is not npos, so the result is false.
    tools->keepsAutosave = parts.sceneName.find("Multi") == std::string::npos;
    // The tool buttons sit in the main grid and so hide along with it; without a grid they go on
    // the canvas. The pop-ups are given the canvas in both cases.
    Object* grid = d->flowRoom().MainGrid ? d->flowRoom().MainGrid : parts.canvas;
    tools->UndoButton = toolButton(grid, "ui/Undo", {-860, 125}, "Undo", tools, "Undo");
    tools->RedoButton = toolButton(grid, "ui/Redo", {-660, 125}, "Redo", tools, "Redo");
    ui::button(grid, "ui/Code", {-60, 470}, {100, 100}, tools, "EnterCode");
    codePanel(parts, tools);
    // The book must exist before its button and panels are made, since they take it as their
    // target and fill in its fields.
    auto* book = parts.stage->add<LookbookPanel>();
    toolButton(grid, "ui/SaveLook", {-860, -45}, "Save look", book, "SaveLook");
    toolButton(grid, "ui/Lookbook", {-660, -45}, "Lookbook", book, "OpenLookbook");
    lookbookPanels(parts, book, tools);
}

}  // namespace dressup
