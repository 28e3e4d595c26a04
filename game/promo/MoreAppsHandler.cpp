/*
 * Replaces the scene's configured rows with one clone of RowTemplate per app in _currentDesc, and
 * picks what the "More games" button opens. fillPage leaves the configured rows alone when a scene
 * reference is missing or OtherApps returns nothing. MoreGames looks only at whether the cache
 * file exists, not at whether rows have been filled.
 */
#include "game/promo/MoreAppsHandler.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/promo/RuntimePicture.h"
#include "game/scenes/MenuCommon.h"

const PromoTable MoreAppsHandler::kTable{"Pennick_MoreApps.json", "MoreAppIcon_", ".png", "MoreAppsPage: ",
                                         "MoreAppsUrl", /*asksShowAds=*/false, /*checksNetworkFirst=*/false,
                                         /*leavesOwnAppOutWhenParsing=*/false};

bool MoreAppsHandler::HasCache() { return SelfCrossPromoUtils(kTable).ConfigFileExists(); }

void MoreAppsHandler::fillPage() {
    if (!ListContent || !RowTemplate) return;
    auto apps = promo::OtherApps(*_currentDesc);
    if (apps.empty()) return;
    for (auto& child : ListContent->children())
        if (child.get() != RowTemplate) child->destroy();
    // Positions count from the content's centre: a height of 510 with rows of 170 gives top = 255
    // - 85 = 170, so three rows sit at 170, 0 and -170.
    float top = ListContent->size.y / 2 - RowHeight / 2;
    for (std::size_t n = 0; n < apps.size(); ++n) {
        // n places the row, while i picks the app and its cached picture; the two part once
        // OtherApps leaves an entry out.
        int i = apps[n];
        const AppItem& app = _currentDesc->Items[std::size_t(i)];
        eng::Object* row = eng::Object::instantiate(*RowTemplate, ListContent);
        row->name = "App " + std::to_string(n);
        row->localPosition = {RowTemplate->localPosition.x, top - RowHeight * float(n), 0};
        row->setActive(true);
        if (eng::Object* t = row->findChild("Title"))
            if (auto* text = t->get<eng::Text>()) text->text = app.AppTitle;
        if (eng::Object* get = row->findChild("Get"))
            if (auto* b = get->get<eng::Button>()) {
                b->removeAllListeners();
                b->addListener(getBtnAction(app.Id));
            }
        if (eng::Object* icon = row->findChild("Icon"))
            if (auto* picture = icon->get<RuntimePicture>()) showPicture(picture, i);
    }
    // The list is as tall as its rows, so it scrolls over all of them.
    float needed = RowHeight * float(apps.size());
    // Growth spreads to both sides of the centre, so the content moves down by half of it to keep
    // its top edge, and the children move up by the same half. Five rows in 510 need 850: grow is
    // 340, and the first row goes from 170 to 340, again 85 below the top.
    if (needed > ListContent->size.y) {
        float grow = needed - ListContent->size.y;
        ListContent->size.y = needed;
        ListContent->localPosition.y -= grow / 2;
        for (auto& child : ListContent->children()) child->localPosition.y += grow / 2;
    }
}

void MoreAppsHandler::MoreGames() {
    if (Page && HasCache())
        Page->setActive(true);
    else
        AllGames();
}

void MoreAppsHandler::AllGames() { menu::OpenDeveloperPage(true); }

FS_OPS_LIST(MoreAppsHandler, FS_MOREAPPSHANDLER_OPS)
