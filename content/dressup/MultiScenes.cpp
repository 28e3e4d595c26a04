// The eight "Multi-" scenes, registered at their build positions after the single-player events.
#include "content/BuildOrder.h"
#include "content/dressup/MultiBuilder.h"
#include "game/state/Keys.h"

namespace {

struct Registrations {
    Registrations() {
        for (int i = 0; i < 8; ++i) {
            std::string name = keys::kEvents[i].multiScene;
            std::string twin = keys::kEvents[i].scene;
            eng::SceneCatalogue::add({name, build::kFirstMultiEvent + i,
                                      [name, twin](eng::Scene& s) { dressup::buildMultiScene(s, name, twin); },
                                      [name, twin] { return dressup::multiPictures(name, twin); }});
        }
    }
};
const Registrations registered;

}  // namespace
