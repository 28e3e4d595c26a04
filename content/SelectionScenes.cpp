// The three event selections: "SelectionFreeMode", "SelectionMultiEvents" and "SelectionScene".
#include "content/kit/BuildOrder.h"
#include "content/kit/Data.h"
#include "content/kit/Pieces.h"
#include "engine/core/OutsideJson.h"
#include "engine/ui/ScrollView.h"
#include "game/effects/LoopEffects.h"
#include "game/promo/RatePopups.h"
#include "game/scenes/EventCards.h"
#include "game/scenes/SelectionScene.h"
#include "game/scenes/CAmRes.h"
#include "engine/core/SceneCatalogue.h"

namespace {

using ui::Vec2;

// The kind decides four things in buildSelection: where the cards come from, whether the Versus
// button exists, which array of SelectionScene receives the cards, and whether the congratulations
// panel is built.
enum class Kind { Free, Multi, Challenge };

// One card's data. The number goes to EventSelection and the scene to EventName when the card is
// pressed. The title is carried along, but eventButton does not draw it.
struct EventEntry {
    int number;
    std::string scene, title, picture;
};

std::vector<EventEntry> entries(Kind kind) {
    if (kind == Kind::Challenge) return {{1, "DressUpChallengeMode", "Style Challenge", "events/1"}};
    std::vector<EventEntry> out;
    for (auto& e : ui::data("events.json").value("events", nlohmann::json::array()))
        out.push_back({int(eng::jsonWhole(e, "number", 0, 0, 1000)), eng::jsonText(e, kind == Kind::Multi ? "multi" : "scene"),
                       eng::jsonText(e, "title"), eng::jsonText(e, "button")});
    return out;
}

// One event card (its picture carries the title); a press picks the event, then opens its scene.
eng::Button* eventButton(eng::Object* strip, const EventEntry& e, float x, SelectionScene* sel) {
    // The number travels as the argument of EventSelection and the scene as the argument of
    // EventName, so the card itself keeps no state. The second listener is added after the first
    // because the event has to be chosen before its scene opens.
    auto* b = ui::button(strip, e.picture, {x, 0}, {480, 340}, sel, "EventSelection", e.number);
    b->addListener(sel, "EventName", e.scene);
    b->obj().get<eng::Image>()->preserveAspect = true;
    return b;
}

// The card's progress over the top of its picture, clear of the title band: a plate of two
// rows on the left ("Best" and "Played", or "Matches" and "Won"), the medal over the picture's
// star on the right, and the "New" mark where the plate would be. Nothing of it takes a tap: a
// press anywhere on the card reaches the card's button.
EventCards::Card cardProgress(eng::Object* card, const std::string& scene, EventCards::Mode mode) {
    EventCards::Card c;
    c.event = events::byScene(scene);
    const bool free = mode == EventCards::Mode::Free;
    auto* plate = ui::image(card, "Progress_" + scene, "selection/Plate", {-96, 90}, {240, 114});
    plate->raycastTarget = false;
    c.Plate = &plate->obj();
    auto row = [&](float y, const char* label, const std::string& name) {
        ui::text(c.Plate, "Label", label, {-34, y}, {132, 42}, 34, ui::colors::ink)->align = eng::Text::Align::Left;
        eng::Text* value = ui::text(c.Plate, name, "", {62, y}, {60, 46}, 40, ui::colors::purple, "fonts/display");
        value->align = eng::Text::Align::Right;
        return value;
    };
    c.First = row(22, free ? "Best" : "Matches", (free ? "BestScore_" : "Matches_") + scene);
    c.Second = row(-18, free ? "Played" : "Won", (free ? "Played_" : "Wins_") + scene);
    auto* mark = ui::image(card, "New_" + scene, "selection/New", {-148, 108}, {140, 66});
    mark->raycastTarget = false;
    ui::text(&mark->obj(), "Caption", "NEW", {0, 3}, {120, 44}, 34, ui::colors::white, "fonts/display")->outline =
        {176, 20, 70, 255};
    c.New = &mark->obj();
    if (free) {
        c.Medal = ui::image(card, "Medal_" + scene, "", {180, 98}, {100, 114});
        c.Medal->raycastTarget = false;
        c.Medal->preserveAspect = true;
        c.Medal->obj().setActive(false);
    }
    c.Plate->setActive(false);
    return c;
}

void buildSelection(eng::Scene& scene, Kind kind, const char* title, const char* background) {
    ui::mainCamera(scene)->add<CAmRes>();
    eng::Object* root = ui::canvas(scene, "Canvas");
    ui::image(root, "Background", background, {0, 0}, {1920, 1080});
    auto* sel = root->add<SelectionScene>();
    sel->SoundsArray = ui::clickSounds(root);
    ui::text(root, "Title", title, {0, 440}, {1200, 130}, 88, ui::colors::white, "fonts/display")->outline =
        ui::colors::ink;
    sel->CoinsAre = ui::coinsPanel(root, {740, 450});
    ui::button(root, "ui/Home", {-860, 440}, {130, 130}, sel, "Home");
    if (kind != Kind::Multi)
        ui::captionButton(root, "ui/ButtonPurpleSmall", "Versus", {-620, 440}, {260, 100}, sel, "MultiSelection");

    // The list slides up into the viewport; only then can it be scrolled.
    auto* viewport = ui::image(root, "EventList", "", {0, -60}, {1700, 780}, ui::colors::clear);
    auto* scroll = viewport->obj().add<eng::ScrollView>();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->setEnabled(false);
    eng::Object* content = ui::node(&viewport->obj(), "Content", {3.5f, -4000}, {1700, 4180});
    scroll->content = content;
    sel->Content = content;

    // Two strips of cards, three pages 550 apart, paged in opposite directions. The challenge's
    // card shows no progress: its looks never pass.
    auto list = entries(kind);
    EventCards* progress = nullptr;
    if (kind != Kind::Challenge) {
        progress = root->add<EventCards>();
        progress->mode = kind == Kind::Free ? EventCards::Mode::Free : EventCards::Mode::Versus;
    }
    std::size_t half = (list.size() + 1) / 2;
    eng::Object* strips[2] = {ui::node(content, "Content1", {0, 1890}, {2200, 360}),
                              ui::node(content, "Content2", {-1100, 1490}, {2200, 360})};
    for (std::size_t i = 0; i < list.size(); ++i) {
        bool first = i < half;
        std::size_t slot = first ? i : i - half;
        // The second strip fills from its right end, so both read left to right when it moves back.
        float x = first ? -550.0f + 550.0f * float(slot) : 550.0f * float(slot) - 0.0f;
        auto* b = eventButton(strips[first ? 0 : 1], list[i], x, sel);
        if (progress) progress->Cards.push_back(cardProgress(&b->obj(), list[i].scene, progress->mode));
        (kind == Kind::Free ? sel->FreeModeEvents_ButtonArray : sel->ChallengeModeEvents_ButtonArray).push_back(b);
    }
    sel->LeftArrow = ui::button(root, "ui/Back", {-880, -60}, {120, 120}, sel, "LeftClick")->obj().get<eng::Image>();
    sel->RightArrow = ui::button(root, "ui/Next", {880, -60}, {120, 120}, sel, "RightClick")->obj().get<eng::Image>();
    // The arrows bob sideways to say the strips page.
    sel->LeftArrow->obj().add<LeftArrowEffect>();
    sel->RightArrow->obj().add<LeftArrowEffect>();

    eng::Object* rate = ui::popup(root, "RatePopup", "Enjoying Fashion Stage?");
    ui::text(rate->child(0), "Body", "Tell us with a rating - it helps a lot!", {0, 40}, {760, 160}, 44,
             ui::colors::ink);
    // Shown on every third return from an event until the player rates.
    auto* rater = root->add<PopupHandler_CB>();
    rater->rateUsPopUp = rate;
    ui::captionButton(rate->child(0), "ui/ButtonGreenSmall", "Rate", {-170, -210}, {280, 110}, rater, "RateUs")
        ->addListener(sel, "CrossRate");
    ui::backPresses(rate, ui::captionButton(rate->child(0), "ui/ButtonGreySmall", "Later", {170, -210}, {280, 110},
                                            sel, "CrossRate"));
    sel->PopUps = {nullptr, nullptr, rate};

    if (kind == Kind::Free) {
        eng::Object* congo = ui::popup(root, "congoUnlockPanel", "Congratulations!");
        ui::text(congo->child(0), "Body", "You passed the High School Dress event. A whole stage of new looks awaits!",
                 {0, 40}, {760, 220}, 44, ui::colors::ink);
        auto* close = congo->add<PanelToggle>();
        close->Panel = congo;
        close->SoundsArray = sel->SoundsArray;
        ui::backPresses(congo, ui::captionButton(congo->child(0), "ui/ButtonPinkSmall", "Yay!", {0, -210},
                                                 {280, 110}, close, "Close", {}, "CloseCongrats"));
        sel->congoUnlockPanel = congo;
    }
}

std::vector<std::string> selectionPictures() {
    std::vector<std::string> p{"ui/Ribbon", "ui/CoinsPanel", "ui/Home", "ui/Back", "ui/Next", "selection/Plate", "selection/New"};
    for (auto& e : ui::data("events.json").value("events", nlohmann::json::array()))
        p.push_back(e.value("button", std::string()));
    return p;
}

// The registrars are namespace-scope objects, constructed during static initialisation. The lambda
// only binds kind, title and background; nothing is built until it is called with a scene.
const eng::SceneRegistrar freeMode{"SelectionFreeMode", build::kSelectionFreeMode,
                                   [](eng::Scene& s) { buildSelection(s, Kind::Free, "Free Mode", "bag/bg7"); },
                                   selectionPictures};
const eng::SceneRegistrar multi{"SelectionMultiEvents", build::kSelectionMultiEvents,
                                [](eng::Scene& s) { buildSelection(s, Kind::Multi, "Multiplayer Events", "bag/bg5"); },
                                selectionPictures};
const eng::SceneRegistrar challenge{"SelectionScene", build::kSelectionScene,
                                    [](eng::Scene& s) { buildSelection(s, Kind::Challenge, "Challenge", "bag/bg6"); },
                                    selectionPictures};

}  // namespace
