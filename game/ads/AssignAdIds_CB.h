#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/ads/AdSettings.h"

// AssignAdIds_CB's operations by name: declared in the class, registered in its .cpp.
#define FS_ASSIGNADIDS_CB_OPS(OP, INT, TEXT) \
    OP(UpdateAdIds)

// The advertising configuration, one per process: it lives on a persistent object of the first
// scene and carries the settings (AdSettings). Code that may run without it (a scene opened on
// its own in a test or script) asks Current(), which falls back to the settings files.
class AssignAdIds_CB : public eng::Behaviour, public AdSettings {
    FS_BEHAVIOUR(AssignAdIds_CB)
public:
    // Below this much memory (MB) the device counts as low-end.
    static constexpr unsigned kLowEndMemoryMB = 2101;

    static inline AssignAdIds_CB* instance = nullptr;

    // The one others reach, or nullptr (never one that is gone).

    static AssignAdIds_CB* live() { return live_.get(); }
    // The mediation SDK key in force: the stored "LovinID", else the shipped one.
    static inline std::string _lovinid;

    AssignAdIds_CB() : AdSettings(AdSettings::FromSettings()) {}

    static const AdSettings& Current();

    // Sends a custom event with one field to the engine's analytics service.
    static void SendAnalytics(const std::string& eventName, const std::string& callingFrom, const std::string& anyValue);
    // "Self Retention" with the days since the first start.
    void SendRetentionAnalytics();
    eng::Routine CallForUpdateAdIds();
    FS_DECLARE_OPS(FS_ASSIGNADIDS_CB_OPS)

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline eng::Handle<AssignAdIds_CB> live_;
};
