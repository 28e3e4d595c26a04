// "Loading": pre-loads the next scene behind a progress bar, then waits for a tap.
#include "content/kit/BuildOrder.h"
#include "content/PromoContent.h"
#include "content/kit/Ui.h"
#include "game/scenes/LoadingHandeler_CB.h"
#include "game/scenes/CAmRes.h"

namespace {

void buildLoading(eng::Scene& scene) {
    ui::mainCamera(scene)->add<CAmRes>();
    eng::Object* root = ui::canvas(scene, "Canvas");
    ui::image(root, "Background", "bag/bg9", {0, 0}, {1920, 1080});
    ui::image(root, "Panel", "ui/Panel", {0, -330}, {1180, 300});
    ui::text(root, "Title", "Fashion Stage", {0, 300}, {1400, 200}, 120, ui::colors::white, "fonts/display")->outline =
        ui::colors::ink;

    auto* loadingCaption = ui::text(root, "loadingCaption", "Loading...", {0, -260}, {1000, 80}, 54, ui::colors::ink,
                                    "fonts/display");
    auto* tapCaption = ui::text(root, "TapToContinueCaption", "Tap to continue", {0, -260}, {1000, 80}, 54,
                                ui::colors::purple, "fonts/display");
    tapCaption->obj().setActive(false);
    ui::image(root, "SliderFrame", "ui/BarFrame", {0, -360}, {960, 56});
    auto* slider = ui::bar(root, "slider", "ui/BarFill", {0, -360}, {936, 36}, 0.0f);
    auto* sliderText = ui::text(root, "sliderText", "0%", {0, -430}, {400, 60}, 40, ui::colors::ink);

    // The whole screen is the tap-to-continue button; it lies on top of everything.
    auto* tapArea = ui::image(root, "LoadNextScene", "", {0, 0}, {1920, 1080}, ui::colors::clear);
    auto* handler = tapArea->obj().add<LoadingHandeler_CB>();
    tapArea->obj().add<eng::Button>()->addListener(handler, "LoadNextScene");
    handler->sceneUnloking = SceneUnlocking::FromSceneString;
    handler->slider = slider;
    handler->sliderText = sliderText;
    handler->loadingCaption = &loadingCaption->obj();
    handler->TapToContinueCaption = &tapCaption->obj();

    // Above the tap area, so that its buttons take their own taps.
    ui::loadingPromotion(root);
}

std::vector<std::string> loadingPictures() { return {"bag/bg9", "ui/Panel", "ui/BarFrame", "ui/BarFill"}; }

const eng::SceneRegistrar registered{"Loading", build::kLoading, buildLoading, loadingPictures};

}  // namespace
