/*
 * Carries out the actions the menu scenes share and keeps no state of its own: the sound state
 * lives in GameManager and the link targets in Settings. Scene objects are looked up by name on
 * each call, so a scene without them skips that step. A link is handed to the platform only when
 * its address is not empty; otherwise the reason is logged.
 */
#include "game/scenes/MenuCommon.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/state/Format.h"
#include "engine/core/Random.h"
#include "engine/media/Audio.h"
#include "engine/ui/Image.h"
#include "game/state/GameManager.h"
#include "game/state/Settings.h"
#include "platform/UrlOpener.h"

namespace menu {

void PlayClick(const std::vector<eng::AudioSource*>& sounds) {
    // The draw ignores the list's length: with two sounds, a draw of 2 plays nothing.
    int r = eng::Random::draw(0, 3);
    eng::Log::line(" Sound Played is = " + std::to_string(r));
    if (r < int(sounds.size()) && sounds[std::size_t(r)]) sounds[std::size_t(r)]->play();
}

void ShowSoundIcon() {
    if (eng::Object* icon = eng::Object::find("sound"))
        if (auto* img = icon->get<eng::Image>()) img->sprite = GameManager::Instance().SoundOn ? "bag/On" : "bag/Off";
}

void ToggleSound() {
    auto& g = GameManager::Instance();
    g.SoundOn = !g.SoundOn;
    eng::Audio::setMasterVolume(g.SoundOn ? 1.0f : 0.0f);
    // The icon comes last because it reads the SoundOn value flipped above.
    ShowSoundIcon();
}

std::string FormatCoins(int coins) { return twoDigits(coins); }

void ScaleAchievementsButton(eng::Vec3 scale) {
    if (eng::Object* b = eng::Object::find("Achievements Button")) b->localScale = scale;
}

void OpenPage(const char* pageSetting) {
    std::string url = Settings::Get(pageSetting);
    if (url.empty()) {
        eng::Log::line(std::string("no address set for ") + pageSetting);
        return;
    }
    platform::UrlOpener::current().open(url);
}

namespace {
// Returns false when no link could be built, and the caller must then open nothing.
bool StoreAddress(const char* pageSetting, const char* idSetting, std::string* url) {
    *url = Settings::StoreLink(pageSetting, Settings::Get(idSetting));
    if (url->empty()) eng::Log::line(std::string("cannot open the store page: ") + idSetting + " is not set or not valid");
    return !url->empty();
}
}  // namespace

void OpenAppDetails(const char* idSetting) {
    std::string url;
    if (StoreAddress("StoreAppPage", idSetting, &url)) platform::UrlOpener::current().open(url);
}

void OpenDeveloperPage(bool english) {
    std::string url;
    if (!StoreAddress("StoreDeveloperPage", "StoreDeveloperId", &url)) return;
    // The leading "&" continues a query, so the configured address must already contain a "?"
    // part.
    if (english) url += "&hl=en";
    platform::UrlOpener::current().open(url);
}

}  // namespace menu
