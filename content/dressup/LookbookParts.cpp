#include "content/dressup/LookbookParts.h"

#include <map>

#include "content/Menus.h"
#include "content/Ui.h"
#include "content/dressup/WardrobeData.h"
#include "game/dressup/DressUp.h"
#include "game/lookbook/LookTools.h"
#include "game/lookbook/TextField.h"
#include "game/scenes/BackKey.h"
#include "game/state/Events.h"

namespace dressup {
namespace {

using eng::Object;
using eng::Vec2;

constexpr const char* kChallenge = "DressUpChallengeMode";
constexpr const char* kChallengeWardrobe = "ShoppingDressUpEvent";

lookbook::Shape buildShape(const std::string& scene) {
    lookbook::Shape s;
    const events::Event* e = events::byScene(scene);
    const Wardrobe* w = e ? &wardrobeFor(e->wardrobe) : &wardrobeFor(scene);
    if (!e && !w->ok) w = &wardrobeFor(kChallengeWardrobe);
    s.event = e ? e->number : 0;
    s.scene = scene;
    EventInfo info = eventInfo(scene);
    s.title = e ? (info.title.empty() ? std::string(e->scene) : info.title) : "Challenge";
    for (const WardrobeTab& t : w->tabs) {
        const WardrobeRoom::Category* c = WardrobeRoom::categoryOf(t.change);
        if (!c) continue;
        std::vector<std::string> pics;
        if (c->item == Item::Bouquet) {
            pics = w->bouquets;
            if (pics.empty())
                for (int n = 1; n <= t.count; ++n) pics.push_back("Flower_basket/" + std::to_string(n));
        } else {
            pics = w->pictures(t.array);
        }
        s.counts[std::size_t(c->item)] = int(pics.size());
        s.pictures[std::size_t(c->item)] = std::move(pics);
    }
    return s;
}

eng::Button* toolButton(Object* parent, const char* sprite, Vec2 at, const char* word, eng::Behaviour* target,
                        const char* op) {
    auto* b = ui::button(parent, sprite, at, {100, 100}, target, op);
    auto* t = ui::text(&b->obj(), "Caption", word, {0, -66}, {130, 36}, 26, ui::colors::white, "fonts/display");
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
    auto* shown = ui::text(&box->obj(), "CodeText", "", {0, 0}, {560, 80}, 40, ui::colors::ink);
    auto* field = box->obj().add<TextField>();
    field->Shown = shown;
    field->maxChars = 40;
    field->placeholder = "XXXXX-XXXXX-...";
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
    ui::backPresses(ask, keep);
    tools->ReplacePanel = ask;
}

}  // namespace

const lookbook::Shape& lookShapeOf(const std::string& scene) {
    static std::map<std::string, lookbook::Shape> cache;
    auto it = cache.find(scene);
    if (it == cache.end()) it = cache.emplace(scene, buildShape(scene)).first;
    return it->second;
}

const lookbook::Shape* lookShapeOfEvent(int event) {
    if (event == 0) return &lookShapeOf(kChallenge);
    for (const events::Event& e : events::kEvents)
        if (e.number == event) return &lookShapeOf(e.scene);
    return nullptr;
}

void addLookParts(const SceneParts& parts) {
    DressUp* d = parts.controller;
    if (!d) return;
    auto* tools = parts.stage->add<LookTools>();
    tools->shape = lookShapeOf(parts.sceneName);
    tools->shapes = [](int event) { return lookShapeOfEvent(event); };
    tools->sceneOf = [](int event) -> std::string {
        if (event == 0) return kChallenge;
        for (const events::Event& e : events::kEvents)
            if (e.number == event) return e.scene;
        return {};
    };
    tools->keepsAutosave = parts.sceneName.find("Multi") == std::string::npos;
    Object* grid = d->MainGrid ? d->MainGrid : parts.canvas;
    tools->UndoButton = toolButton(grid, "ui/Undo", {-860, 125}, "Undo", tools, "Undo");
    tools->RedoButton = toolButton(grid, "ui/Redo", {-740, 125}, "Redo", tools, "Redo");
    ui::button(grid, "ui/Code", {-60, 470}, {100, 100}, tools, "EnterCode");
    codePanel(parts, tools);
}

}  // namespace dressup
