#include "content/AdServices.h"

#include "content/kit/Data.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdsInitilizer.h"
#include "game/ads/AnalyticsStarter.h"
#include "game/ads/AssignAdIds_CB.h"
#include "game/ads/CheckInternetConnectivity_CB.h"
#include "game/ads/IntiizeLovin_CB.h"
#include "game/ads/IntitializeAdmobAds_CB.h"
#include "game/ads/SendNotificationScript.h"
#include "game/ads/WatchRewardedVideoAd_CB.h"
#include "platform/HouseAdPlayer.h"

namespace content {

void buildAdServices(eng::Scene& scene) {
    // The house adverts promote the game's own events.
    std::vector<platform::HouseAdCreative> creatives;
    for (auto& e : ui::data("events.json").value("events", nlohmann::json::array()))
        if (e.is_object())
            creatives.push_back({e.value("button", std::string()), e.value("title", std::string()) + " is waiting for you"});
    platform::HouseAdPlayer::setCreatives(std::move(creatives));

    eng::Object* kit = scene.createRoot("AdsKit");
    kit->add<AssignAdIds_CB>();
    kit->add<CheckInternetConnectivity_CB>();
    kit->add<IntiizeLovin_CB>();
    kit->add<IntitializeAdmobAds_CB>();
    kit->add<WatchRewardedVideoAd_CB>();
    kit->add<AdsInitilizer>()->CallAdsOnStart = true;
    kit->add<AnalyticsStarter>();
    kit->add<SendNotificationScript>()->Data = SendNotificationScript::FromDataFile();
}

namespace {
// The kit comes with whichever scene opens first (the splash in a normal start, any scene a
// test or script opens directly); it survives every later load. The engine's own test scenes
// (position 900 on, or opened outside the catalogue at -1) run without the game.
const bool registered = [] {
    eng::SceneManager::addBuildHook([](eng::Scene& s) {
        if (s.buildIndex() >= 900 || s.buildIndex() < 0 || AssignAdIds_CB::live()) return;
        buildAdServices(s);
    });
    return true;
}();
}  // namespace

}  // namespace content
