#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// AdsInitilizer's operations by name: declared in the class, registered in its .cpp.
#define FS_ADSINITILIZER_OPS(OP, INT, TEXT) \
    OP(CallAdsNow)

// Starts the two ad services once a network is there. PersonlizedAds is the player's consent
// for the mediation service and picks the secondary service's "npa" request extra; the value
// in force when each service starts is the one it keeps.
class AdsInitilizer : public eng::Behaviour {
    FS_BEHAVIOUR(AdsInitilizer)
public:
    static inline bool PersonlizedAds = false;
    // The first scene starts the services as soon as it runs.
    bool CallAdsOnStart = false;
    // The consent as stored: the privacy panel accepted, now or in an earlier run. Read when
    // each service starts and before each request, so that a consent given later counts.
    static bool ConsentStored();

    FS_DECLARE_OPS(FS_ADSINITILIZER_OPS)
    eng::Routine CallAds();
    void InitlizeAdNetworks();

protected:
    void start() override {
        if (CallAdsOnStart) CallAdsNow();
    }

private:
    bool started_ = false;
};
