#pragma once
#include "engine/core/Component.h"

// NeedCoinsOffer's operations by name: declared in the class, registered in its .cpp.
#define FS_NEEDCOINSOFFER_OPS(OP, INT, TEXT) \
    OP(OfferIfShort) OP(CloseOffer)

// "Not enough coins": when extra time was asked for with fewer coins than it costs while the
// time-up panel is open, this panel offers a video for 100 coins (the reward closes it).
class NeedCoinsOffer : public eng::Behaviour {
    FS_BEHAVIOUR(NeedCoinsOffer)
public:
    int cost = 300;
    eng::Object* TimesUpPanel = nullptr;

    FS_DECLARE_OPS(FS_NEEDCOINSOFFER_OPS)
    void remapRefs(const eng::RefMap& m) override { m(TimesUpPanel); }
};
