#pragma once
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/promo/CrossPromoHandler.h"
#include "game/promo/RuntimePicture.h"

// The animated promotion of the loading screen: the cached stills of the apps in turn, each
// tappable to its store page. (The list's videos are not played on the desktop.)
class GifCrossPromotionHandler_CB : public CrossPromoHandler {
    FS_BEHAVIOUR(GifCrossPromotionHandler_CB)
public:
    static const PromoTable kTable;
    GifCrossPromotionHandler_CB() : CrossPromoHandler(kTable) {}

    RuntimePicture* Still = nullptr;
    eng::Button* OpenBtn = nullptr;
    eng::Object* PromoWindow = nullptr;
    float SecondsPerStill = 2.5f;
    int shown = -1;  // index of the app on screen
    void remapRefs(const eng::RefMap& m) override { m(Still), m(OpenBtn), m(PromoWindow); }

    static inline bool _updatesChecked = false;

protected:
    bool& updatesChecked() const override { return _updatesChecked; }
    void hidePage() override;
    void fillPage() override;

private:
    eng::Routine Cycle(std::vector<int> apps);
    eng::RoutineId cycle_ = 0;
};
