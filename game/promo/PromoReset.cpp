// Process-wide state of the promotion handlers, forgotten between tests.
#include "game/promo/CrossPromoHandler.h"
#include "game/promo/GifCrossPromotionHandler_CB.h"
#include "game/promo/MoreAppsHandler.h"
#include "game/promo/NativeAdsHandler.h"
#include "game/promo/SelfCrossPromotionHandler.h"

// Clears the static flag of four handler classes, which outlives scenes and would otherwise carry
// over into the next test. Cached files and Config overrides stay as they are.
void CrossPromoHandler::ResetForTests() {
    SelfCrossPromotionHandler::_updatesChecked = false;
    MoreAppsHandler::_updatesChecked = false;
    NativeAdsHandler::_updatesChecked = false;
    GifCrossPromotionHandler_CB::_updatesChecked = false;
}
