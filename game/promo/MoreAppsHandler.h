#pragma once
#include "game/promo/CrossPromoHandler.h"

// MoreAppsHandler's operations by name: declared in the class, registered in its .cpp.
#define FS_MOREAPPSHANDLER_OPS(OP, INT, TEXT) \
    /* "More games": the list once a descriptor has been cached, else the store's developer page. */ \
    OP(MoreGames) \
    /* The store's developer page (the list's own first row). */ \
    OP(AllGames)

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

    FS_DECLARE_OPS(FS_MOREAPPSHANDLER_OPS)

protected:
    bool& updatesChecked() const override { return _updatesChecked; }
    void fillPage() override;
};
