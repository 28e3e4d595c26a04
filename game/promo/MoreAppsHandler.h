#pragma once
#include "game/promo/CrossPromoHandler.h"

// The more-games list: rows configured in the scene until the descriptor's apps replace
// them, one row per app (picture, title, a button to its store page).
class MoreAppsHandler : public CrossPromoHandler {
    FS_BEHAVIOUR(MoreAppsHandler)
public:
    static const PromoTable kTable;
    MoreAppsHandler() : CrossPromoHandler(kTable) {}

    eng::Object* Page = nullptr;         // the pop-up that holds the list
    eng::Object* ListContent = nullptr;  // the scroll view's content
    eng::Object* RowTemplate = nullptr;  // hidden; children "Icon" (RuntimePicture), "Title", "Get"
    float RowHeight = 170;
    void remapRefs(const eng::RefMap& m) override { m(Page), m(ListContent), m(RowTemplate); }

    static inline bool _updatesChecked = false;

    // Whether a descriptor has been cached: only then is there a list worth opening.
    static bool HasCache();

    // "More games": the list once a descriptor has been cached, else the store's developer page.
    void MoreGames();
    // The store's developer page (the list's own first row).
    void AllGames();

protected:
    bool& updatesChecked() const override { return _updatesChecked; }
    void fillPage() override;
};
