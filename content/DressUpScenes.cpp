// The nine single-player dress-up scenes: the eight events and the challenge scene, each built
// from its wardrobe data.
#include "content/BuildOrder.h"
#include "content/dressup/DressUpBuilder.h"
#include "game/state/Keys.h"

namespace {

struct Registrations {
    Registrations() {
        for (int i = 0; i < 8; ++i) {
            std::string name = keys::kEvents[i].scene;
            eng::SceneCatalogue::add({name, build::kFirstEvent + i,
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
