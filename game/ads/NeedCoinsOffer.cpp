#include "game/ads/NeedCoinsOffer.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "game/state/Keys.h"

void NeedCoinsOffer::OfferIfShort() {
    // A purchase that went through has closed the time-up panel already.
    if (!TimesUpPanel || !TimesUpPanel->activeInHierarchy()) return;
    if (eng::Prefs::getInt(keys::TotalCoins) >= cost) return;
    obj().setActive(true);
}

void NeedCoinsOffer::CloseOffer() { obj().setActive(false); }

FS_OPS_LIST(NeedCoinsOffer, FS_NEEDCOINSOFFER_OPS)
