#pragma once
// What the menu and selection scenes share: the click sound, the sound toggle, the coin
// format, the achievements button and the outward links.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/AudioSource.h"

namespace menu {

// Plays one of the first three click sounds, drawn at random.
void PlayClick(const std::vector<eng::AudioSource*>& sounds);
// Flips GameManager::SoundOn, the master volume and the "sound" icon.
void ToggleSound();
// Shows "bag/On" or "bag/Off" on the object named "sound", to match SoundOn.
void ShowSoundIcon();
// "{0:00}": at least two digits.
std::string FormatCoins(int coins);
void ScaleAchievementsButton(eng::Vec3 scale);

// Outward pages by setting name.
void OpenPage(const char* pageSetting);
void OpenAppDetails(const char* idSetting);
void OpenDeveloperPage(bool english);

}  // namespace menu
