// "MainMenu" for now: the title over the menu background. The menus come with their own work.
#include "content/BuildOrder.h"
#include "content/Ui.h"
#include "game/scenes/SmallSceneBehaviours.h"

namespace {

void buildMainMenu(eng::Scene& scene) {
    ui::mainCamera(scene)->add<CAmRes>();
    eng::Object* root = ui::canvas(scene, "Canvas");
    ui::image(root, "Background", "bag/bg9", {0, 0}, {1920, 1080});
    ui::text(root, "Title", "Fashion Stage", {0, 220}, {1500, 240}, 150, ui::colors::white, "fonts/display")->outline =
        ui::colors::ink;
    ui::text(root, "Subtitle", "Dress up. Step out. Shine.", {0, 40}, {1400, 100}, 60, ui::colors::white,
             "fonts/display")
        ->outline = ui::colors::ink;
}

std::vector<std::string> mainMenuPictures() { return {"bag/bg9"}; }

const eng::SceneRegistrar registered{"MainMenu", build::kMainMenu, buildMainMenu, mainMenuPictures};

}  // namespace
