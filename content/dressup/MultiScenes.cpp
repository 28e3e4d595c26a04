// The eight "Multi-" scenes, registered at their build positions after the single-player events.
#include "content/kit/BuildOrder.h"
#include "content/dressup/MultiBuilder.h"
#include "game/state/Events.h"
#include "engine/core/SceneCatalogue.h"

namespace {

struct Registrations {
    Registrations() {
        for (const events::Event& e : events::kEvents) {
            std::string name = e.multiScene;
            std::string twin = e.scene;
            eng::SceneCatalogue::add({name, e.multiBuild,
                                      [name, twin](eng::Scene& s) { dressup::buildMultiScene(s, name, twin); },
                                      [name, twin] { return dressup::multiPictures(name, twin); }});
        }
    }
};
const Registrations registered;

}  // namespace
