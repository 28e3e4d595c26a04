#include "content/AdServices.h"

#include "engine/core/Scene.h"
#include "game/ads/AdsInitilizer.h"
#include "game/ads/AssignAdIds_CB.h"

namespace content {

void buildAdServices(eng::Scene& scene) {
    eng::Object* kit = scene.createRoot("AdsKit");
    kit->add<AssignAdIds_CB>();
    kit->add<AdsInitilizer>();
}

}  // namespace content
