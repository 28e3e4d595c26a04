#pragma once
// The promotion, rating and privacy pieces that menu and loading scenes carry.
#include "content/kit/Ui.h"

class MoreAppsHandler;
class PopupHandler_CB;
namespace eng {
class AudioSource;
}

namespace ui {

// The promotion card: one app of the publisher's list with its picture, name and "Play".
Object* promotionCard(Object* root, Vec2 pos);
// The more-games list; "More games" buttons call the returned handler's MoreGames.
MoreAppsHandler* moreAppsPage(Object* root, const std::vector<eng::AudioSource*>& sounds);
// The privacy panel asked until accepted; its answer is the adverts' consent.
Object* privacyPanel(Object* root, const std::vector<eng::AudioSource*>& sounds);
// On the loading screen: the animated promotion, the promotion caches in loading-screen
// mode, and the kit menu (consent panel, back key to the five-star popup, three links).
void loadingPromotion(Object* root);

}  // namespace ui
