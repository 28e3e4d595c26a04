/*
 * Sets up the mode selection in start(), refreshes the coin text each frame and turns button
 * presses into scene loads or outward pages. The profile picture comes from ChosenPhoto(), which
 * reads the stored choice; PictureSelection reaches it, and the photo list, through live().
 */
#include "game/scenes/MainSelection.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "game/scenes/MenuCommon.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"

std::string MainSelection::ChosenPhoto() const {
    if (Photos.empty()) return {};
    // PicTrue says whether a choice was made, and PicNo counts from 1. With four photos, 4 gives
    // Photos[3], while 0 or 5 is logged and falls through to Photos[0].
    if (eng::Prefs::getInt(keys::PicTrue) == 1) {
        int n = eng::Prefs::getInt(keys::PicNo);
        if (n >= 1 && n <= int(Photos.size())) return Photos[std::size_t(n - 1)];
        eng::Log::line("stored picture " + std::to_string(n) + " is not one of the pictures; showing the default");
    }
    return Photos[0];
}

void MainSelection::start() {
    Instance = this;
    live_ = this;
    eng::Engine::get().input.multiTouch = false;
    menu::ScaleAchievementsButton({0, 0, 1});
    // Cleared on each visit; SelectionScene::EventSelection() sets it again, and the selection
    // scene's start() reads it to switch the rate handler.
    GameManager::Instance().PopOnHandler = false;
    if (Multibtn)
        if (auto* b = Multibtn->get<eng::Button>()) {
            b->setEnabled(true);
            b->interactable = true;
        }
    if (MyPic) {
        MyPic->sprite = ChosenPhoto();
        MyPic->setEnabled(true);
    }
}

void MainSelection::onDestroy() {
    // A newer instance may already have registered itself, and its pointer must stay.
    if (Instance == this) Instance = nullptr;
}

void MainSelection::update() {
    // Read from the stored total each frame, so a change made elsewhere shows without a
    // notification.
    if (CoinsAre) CoinsAre->text = menu::FormatCoins(eng::Prefs::getInt(keys::TotalCoins));
}

void MainSelection::SceneSelection(int num) {
    SoundsPlay();
    // Numbers other than 1 and 2 only click.
    if (num == 1) eng::Engine::get().scenes.load("SelectionFreeMode");
    if (num == 2) eng::Engine::get().scenes.load("SelectionMultiEvents");
}

void MainSelection::Home() {
    SoundsPlay();
    eng::Engine::get().scenes.load("MainMenu");
}

void MainSelection::YesRateApp() {
    eng::Log::line("Rating Link");
    SoundsPlay();
    menu::OpenAppDetails("RateAppId");
}

void MainSelection::VisitSite() {
    eng::Log::line("Privacy Link");
    menu::OpenPage("SitePrivacyPage");
}

void MainSelection::VistSite() {
    eng::Log::line("Privacy Link");
    SoundsPlay();
    menu::OpenPage("PrivacyPolicyPage");
}

void MainSelection::soundsclick() { menu::ToggleSound(); }

void MainSelection::MoreGames() {
    SoundsPlay();
    menu::OpenDeveloperPage(true);
}

void MainSelection::SoundsPlay() { menu::PlayClick(SoundsArray); }

void SettingPanel::onEnable() { menu::ShowSoundIcon(); }

FS_OPS_LIST(MainSelection, FS_MAINSELECTION_OPS)
FS_OPS(SettingPanel, )
