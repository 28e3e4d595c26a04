// The nine single-player dress-up scenes: the eight events and the challenge scene, each built
// from its wardrobe data.
#include "content/kit/BuildOrder.h"
#include "content/dressup/DressUpBuilder.h"
#include "game/state/Events.h"
#include "engine/core/SceneCatalogue.h"

namespace {

struct Registrations {
    Registrations() {
        for (const events::Event& e : events::kEvents) {
            std::string name = e.scene;
            eng::SceneCatalogue::add({name, e.build,
                                      [name](eng::Scene& s) { dressup::buildDressUpScene(s, name); },
                                      [name] { return dressup::dressUpPictures(name); }});
        }
        eng::SceneCatalogue::add({"DressUpChallengeMode", build::kDressUpChallengeMode,
                                  [](eng::Scene& s) { dressup::buildDressUpScene(s, "DressUpChallengeMode"); },
                                  [] { return dressup::dressUpPictures("DressUpChallengeMode"); }});
    }
};
const Registrations registered;

}  // namespace
