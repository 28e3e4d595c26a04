/*
 * Assembles multi-object pieces from the single-object helpers of Ui.h, and settles how pop-ups
 * stack and answer the back key. popup() puts a PressGuard and a BackAction on its blocker;
 * raisePopups() recognises pop-ups by those components, and backPresses() gives the BackAction a
 * button to press.
 */
#include "content/kit/Pieces.h"

#include "content/kit/Data.h"
#include "engine/ui/PressGuard.h"
#include "game/scenes/BackKey.h"

namespace ui {

std::vector<eng::AudioSource*> clickSounds(Object* parent) {
    std::vector<eng::AudioSource*> out;
    Object* holder = node(parent, "Sounds");
    // Slots the list doesn't reach fall back to numbered clips: with two entries, the third source
    // plays "click/3".
    const auto& list = data("sounds.json").value("SoundsArray", nlohmann::json::array());
    for (int i = 0; i < 3; ++i) {
        auto* src = node(holder, "Click " + std::to_string(i + 1))->add<eng::AudioSource>();
        src->clip = i < int(list.size()) ? list[std::size_t(i)].get<std::string>() : "click/" + std::to_string(i + 1);
        out.push_back(src);
    }
    return out;
}

eng::ParticleSystem* coinBurst(Object* parent, Vec2 pos, float gravity, std::string sprite) {
    auto* coins = node(parent, "CoinsParticle", pos, {10, 10})->add<eng::ParticleSystem>();
    coins->playOnAwake = false;
    coins->loop = false;
    coins->rateOverTime = 0;
    coins->raycastTarget = false;
    coins->duration = 1;
    // With a rate of zero, each play emits only these 30 coins at time 0, which fits under the cap
    // of 40.
    coins->bursts = {{0, 30}};
    coins->maxParticles = 40;
    coins->startLifetimeMin = 0.8f, coins->startLifetimeMax = 1.4f;
    coins->startSpeedMin = 300, coins->startSpeedMax = 700;
    coins->direction = 90;
    coins->spread = 120;
    coins->startSizeMin = 40, coins->startSizeMax = 60;
    coins->gravity = {0, gravity};
    coins->sprites = {std::move(sprite)};
    return coins;
}

eng::Text* coinsPanel(Object* parent, Vec2 pos) {
    auto* panel = image(parent, "CoinsPanel", "ui/CoinsPanel", pos, {340, 110});
    panel->raycastTarget = false;
    return text(&panel->obj(), "CoinsAre", "00", {40, 0}, {220, 80}, 52, colors::ink, "fonts/display");
}

Object* popup(Object* parent, std::string name, std::string title, Vec2 panelSize) {
    auto* blocker = image(parent, std::move(name), "", {0, 0}, {1920, 1080}, Color{40, 10, 60, 150});
    blocker->solidColor = true;
    blocker->obj().add<eng::PressGuard>();  // it may show where another panel's button was
    blocker->obj().add<BackAction>();       // the back key hides it unless told otherwise
    auto* panel = image(&blocker->obj(), "Panel", "ui/Panel", {0, 0}, panelSize);
    text(&panel->obj(), "Title", std::move(title), {0, panelSize.y / 2 - 110}, {panelSize.x - 120, 90}, 64,
         colors::purple, "fonts/display");
    blocker->obj().setActive(false);
    return &blocker->obj();
}

namespace {
bool isPopup(const Object& o) {
    if (o.get<BackAction>() || o.get<eng::PressGuard>()) return true;
    auto* dim = o.get<eng::Image>();
    // A plain dimmer counts as well, if it is a solid colour covering at least 1920 by 1080, the
    // size popup() gives its blocker.
    return dim && dim->solidColor && o.size.x >= 1920 && o.size.y >= 1080;
}
}  // namespace

void raisePopups(Object* root) {
    // Collected first, because moving a child to the end reorders the list being walked. Only
    // children and grandchildren are checked; a child holding a pop-up moves whole, with
    // everything else in it.
    std::vector<Object*> popups;
    for (auto& c : root->children()) {
        bool holds = isPopup(*c);
        for (auto& g : c->children()) holds = holds || isPopup(*g);
        if (holds) popups.push_back(c.get());
    }
    for (Object* p : popups) p->setAsLastSibling();
}

void backPresses(Object* panel, eng::Button* button) {
    // Reuses the BackAction that popup() already added, so a panel doesn't end up with two;
    // calling again replaces the button.
    auto* a = panel->get<BackAction>();
    if (!a) a = panel->add<BackAction>();
    a->button = button;
}

}  // namespace ui
