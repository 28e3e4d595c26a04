/*
 * Each handler plays a click, then switches a popup, starts the Play bar or leaves through the
 * menu helpers. The back key only opens the exit popup; NoExit() and YesExit() answer it.
 * MoodScript forwards to those two through live(), so its calls do nothing when no menu is there.
 */
#include "game/scenes/MainMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "game/scenes/MenuCommon.h"
#include "platform/App.h"

void MainMenu::start() {
    eng::Engine::get().input.multiTouch = false;
    instance = this;
    live_ = this;
    menu::ScaleAchievementsButton({0, 0, 0});
}

// The pointer is never kept past its scene: an exit-popup call arriving later finds no menu.
void MainMenu::onDestroy() {
    // Compared first, so a menu that registered later is not wiped out by an older one going away.
    if (instance == this) instance = nullptr;
}

void MainMenu::update() {
    if (eng::Engine::get().input.keyDown(eng::Key::Back))
        if (eng::Object* exitPopup = PopUp(1)) exitPopup->setActive(true);
}

void MainMenu::Play() {
    SoundsPlay();
    if (Playbtn) Playbtn->interactable = false;
    // A repeated call still clicks but starts no second fill and no second load.
    if (playing_) return;  // once per visit
    playing_ = true;
    // The fill starts where the bar stands: from 0.4 it covers the remaining 0.6 in the same 2.5
    // seconds. Without a bar the tween still runs and acts as the delay before the load.
    float from = Bar ? Bar->fillAmount : 0.0f;
    eng::Image* bar = Bar;
    eng::Tweens::value(&obj(), from, 1.0f, kPlayBarSeconds, [bar](float v) {
        if (bar) bar->setFill(v);
    }).onComplete([] { eng::Engine::get().scenes.load("MainSelection"); });
}

void MainMenu::SoundOnOff() { menu::ToggleSound(); }

void MainMenu::PrivacyClick() {
    SoundsPlay();
    if (auto* p = PopUp(0)) p->setActive(true);
}

void MainMenu::AcceptPrivacy() {
    SoundsPlay();
    if (auto* p = PopUp(0)) p->setActive(false);
}

void MainMenu::VisitSite() {
    eng::Log::line("Privacy Link");
    SoundsPlay();
    menu::OpenPage("PrivacyPolicyPage");
}

void MainMenu::YesRateApp() {
    eng::Log::line("Rating Link");
    SoundsPlay();
    menu::OpenAppDetails("MenuRateAppId");
}

void MainMenu::MoreGm() {
    SoundsPlay();
    menu::OpenDeveloperPage(false);
}

void MainMenu::YesExit() {
    SoundsPlay();
    if (sad) sad->setActive(false);
    platform::App::quit();
}

void MainMenu::NoExit() {
    SoundsPlay();
    if (auto* p = PopUp(1)) p->setActive(false);
    if (happy) happy->setActive(false);
}

void MainMenu::SoundsPlay() { menu::PlayClick(SoundsArray); }

void MoodScript::NoExitBtn() {
    if (MainMenu* menu = MainMenu::live()) menu->NoExit();
}
void MoodScript::PanelOff() {
    if (MainMenu* menu = MainMenu::live()) menu->YesExit();
}

FS_OPS_LIST(MainMenu, FS_MAINMENU_OPS)
FS_OPS_LIST(MoodScript, FS_MOODSCRIPT_OPS)
