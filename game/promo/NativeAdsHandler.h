/*
 * Declares the card's scene references and the hooks through which the shared promotion handler
 * hides and fills it.
 */
#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/promo/CrossPromoHandler.h"
#include "game/promo/RuntimePicture.h"

// A featured-app card: one app at random, its picture and title, one button to its page.
class NativeAdsHandler : public CrossPromoHandler {
    FS_BEHAVIOUR(NativeAdsHandler)
public:
    static const PromoTable kTable;
    NativeAdsHandler() : CrossPromoHandler(kTable) {}

    RuntimePicture* PromoImage = nullptr;
    eng::Text* PromoTitle = nullptr;
    eng::Button* OkBtn = nullptr;
    eng::Object* PromoWindow = nullptr;
    // Set by fillPage() to the Id of the drawn app.
    std::string id;
    void remapRefs(const eng::RefMap& m) override { m(PromoImage), m(PromoTitle), m(OkBtn), m(PromoWindow); }

    // Shared by all instances of this class but separate from the other handlers' flags, so each
    // class checks for updates on its own.
    static inline bool _updatesChecked = false;

protected:
    bool& updatesChecked() const override { return _updatesChecked; }
    void hidePage() override;
    void fillPage() override;
};
