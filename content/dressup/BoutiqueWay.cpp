// The boutique in a free-mode dress-up scene: the coin counter opens it, and the game clock
// stands still while it is open, as with the other pop-ups. A match has no way in: its clocks run.
#include "content/BoutiqueParts.h"
#include "content/dressup/SceneParts.h"
#include "game/boutique/Boutique.h"
#include "game/dressup/DressUp.h"
#include "game/dressup/popupopen.h"

namespace dressup {

void addBoutiqueParts(const SceneParts& parts) {
    DressUp* d = parts.controller;
    if (!d || parts.sceneName.find("Multi") != std::string::npos) return;
    eng::Object* counter = d->flowRoom().CoinsPanel;
    if (!counter) return;
    Boutique* shop = content::boutiquePanel(parts.canvas, d->sceneCues().SoundsArray);
    shop->Panel->add<popupopen>();
    counter->get<eng::Image>()->raycastTarget = true;
    counter->add<eng::Button>()->addListener(shop, "Open");
    ui::image(counter, "BoutiqueBag", "ui/Boutique", {205, 0}, {80, 80})->raycastTarget = false;
}

}  // namespace dressup
