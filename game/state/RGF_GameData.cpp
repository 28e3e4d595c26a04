/*
 * Turns achievement names straight into preference keys and keeps no copy, so each read asks the
 * store. A name never written reads as zero progress, unclaimed and locked.
 */
#include "game/state/RGF_GameData.h"

#include "engine/core/Prefs.h"

using eng::Prefs;

void RGF_GameData::awake() {
    if (!Instance) {
        Instance = this;
        live_ = this;
    }
    obj().dontDestroyOnLoad();
}

void RGF_GameData::onDestroy() {
    // A later copy being destroyed must not clear the pointer to the registered one.
    if (Instance == this) Instance = nullptr;
}

float RGF_GameData::GetAchievementProgressData(const std::string& name) const { return Prefs::getFloat(name, 0.0f); }
void RGF_GameData::SetAchievementProgressData(const std::string& name, float prograss) { Prefs::setFloat(name, prograss); }
bool RGF_GameData::GetAchievemenClaim(const std::string& name) const { return Prefs::getBool(name, false); }
void RGF_GameData::SetAchievemenClaim(const std::string& name, bool value) { Prefs::setBool(name, value); }
// "Star" is kept under "Starunlock"; getter and setter must build the same key.
bool RGF_GameData::GetAchievemenIsUnlock(const std::string& name) const { return Prefs::getBool(name + "unlock", false); }
void RGF_GameData::SetAchievemenIsUnlock(const std::string& name, bool value) { Prefs::setBool(name + "unlock", value); }

FS_OPS(RGF_GameData, )
