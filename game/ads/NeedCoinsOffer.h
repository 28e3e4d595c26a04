#pragma once
#include "engine/core/Component.h"

// "Not enough coins": when extra time was asked for with fewer coins than it costs while the
// time-up panel is open, this panel offers a video for 100 coins (the reward closes it).
class NeedCoinsOffer : public eng::Behaviour {
    FS_BEHAVIOUR(NeedCoinsOffer)
public:
    int cost = 300;
    eng::Object* TimesUpPanel = nullptr;

    void OfferIfShort();
    void CloseOffer();
    void remapRefs(const eng::RefMap& m) override { m(TimesUpPanel); }
};
