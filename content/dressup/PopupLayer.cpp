// The pop-ups of a dress-up scene on a canvas of their own, above the effects (confetti, the
// judges' faces, sparkles) and above the top bar: nothing is drawn over a question the player
// must answer, and every pop-up dims what lies behind it.
#include <set>
#include <string>
#include <vector>

#include "content/kit/Ui.h"
#include "content/dressup/SceneParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressGuard.h"
#include "game/dressup/DressUp.h"
#include "game/dressup/DressUpBackKey.h"

namespace dressup {

namespace {
// In the order they are built, which stays their drawing order.
const std::set<std::string> kPopups = {"Congo",
                                       "FailedPanel",
                                       "HomeExitPanel",
                                       "DescriptionPanel",
                                       "SimpleDescription",
                                       "PanelForWait",
                                       "WantToSubmitPanelBeforeTime",
                                       "FailedPanelOfMulti",
                                       "TimesUpPanel",
                                       "UndressedPanel",
                                       "LookCodePanel",
                                       "ReplaceLookPanel",
                                       "LookbookPanel",
                                       "SaveLookPanel",
                                       "DeleteLookPanel",
                                       "JudgeCard",
                                       "PanelForCapture",
                                       "BoutiquePanel"};
constexpr ui::Color kDim{40, 10, 60, 150};
constexpr int kPopupOrder = 20;  // over FxCanvas (5) and EmojiCanvas (10)

// A pop-up's full-screen see-through root dims what lies behind it; so does one opened from
// inside another (the failure card's "Leave this event?"), which dims the card it covers.
void dim(eng::Object* p) {
    if (auto* img = p->get<eng::Image>();
        img && img->color.a == 0 && p->size.x >= 1920 && p->size.y >= 1080 && img->sprite.empty()) {
        img->solidColor = true;
        img->color = kDim;
    }
}

void dimNested(eng::Object* p) {
    for (int i = 0; i < p->childCount(); ++i) {
        eng::Object* c = p->child(i);
        if (c->get<eng::PressGuard>()) dim(c);
        dimNested(c);
    }
}
}  // namespace

void raisePopups(eng::Scene& scene) {
    eng::Object* canvas = nullptr;
    eng::Object* layer = nullptr;
    for (auto& r : scene.roots()) {
        if (r->name == "Canvas") canvas = r.get();
        if (r->name == "PopupCanvas") layer = r.get();
    }
    if (!canvas) return;
    std::vector<eng::Object*> moving;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (kPopups.count(canvas->child(i)->name)) moving.push_back(canvas->child(i));
    if (moving.empty()) return;
    if (!layer) layer = ui::canvas(scene, "PopupCanvas", kPopupOrder);
    for (eng::Object* p : moving) {
        p->setParent(layer);
        if (auto* img = p->get<eng::Image>(); img && img->color.a == 0) {
            img->solidColor = true;
            img->color = kDim;
        }
        dimNested(p);
    }
}

void addBackKey(const SceneParts& parts) {
    auto* key = parts.stage->add<DressUpBackKey>();
    key->Controller = parts.controller;
    for (int i = 0; i < parts.canvas->childCount(); ++i)
        if (parts.canvas->child(i)->name == "HomeExitPanel") key->LeavePanel = parts.canvas->child(i);
}

}  // namespace dressup
