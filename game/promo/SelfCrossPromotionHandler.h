#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/promo/CrossPromoHandler.h"
#include "game/promo/RuntimePicture.h"

// SelfCrossPromotionHandler's operations by name: declared in the class, registered in its .cpp.
#define FS_SELFCROSSPROMOTIONHANDLER_OPS(OP, INT, TEXT) \
    /* Hides the window for this visit (its close button). */ \
    OP(ClosePromo)

// The promotion window: one app of the publisher's list, drawn at random each time the scene
// starts, with its picture, its title and two buttons that open its store page.
class SelfCrossPromotionHandler : public CrossPromoHandler {
    FS_BEHAVIOUR(SelfCrossPromotionHandler)
public:
    static const PromoTable kTable;
    SelfCrossPromotionHandler() : CrossPromoHandler(kTable) {}

    RuntimePicture* PromoImage = nullptr;
    eng::Button* PlayBtn = nullptr;
    eng::Button* OkBtn = nullptr;
    eng::Object* PromoWindow = nullptr;
    eng::Text* PromoTitle = nullptr;  // the app's name, shown also when its picture is missing
    int randomNumberofApps = 0;
    std::string id;
    void remapRefs(const eng::RefMap& m) override { m(PromoImage), m(PlayBtn), m(OkBtn), m(PromoWindow), m(PromoTitle); }

    static inline bool _updatesChecked = false;

    FS_DECLARE_OPS(FS_SELFCROSSPROMOTIONHANDLER_OPS)

protected:
    bool& updatesChecked() const override { return _updatesChecked; }
    void hidePage() override;
    void fillPage() override;
};
