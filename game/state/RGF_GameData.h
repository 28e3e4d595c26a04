#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The accessor through which achievements read and write their records in the preference
// store. Lives on a persistent object: the first copy registers itself and survives loads.
class RGF_GameData : public eng::Behaviour {
    FS_BEHAVIOUR(RGF_GameData)
public:
    static inline RGF_GameData* Instance = nullptr;
    // The one others reach, or nullptr (never one that is gone).
    static RGF_GameData* live() { return live_.get(); }

    float GetAchievementProgressData(const std::string& name) const;
    void SetAchievementProgressData(const std::string& name, float prograss);
    bool GetAchievemenClaim(const std::string& name) const;
    void SetAchievemenClaim(const std::string& name, bool value);
    bool GetAchievemenIsUnlock(const std::string& name) const;
    void SetAchievemenIsUnlock(const std::string& name, bool value);

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline eng::Handle<RGF_GameData> live_;
};
