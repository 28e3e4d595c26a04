// The first scene: the logo animation over the blue background and the splash bar.
#include "content/kit/BuildOrder.h"
#include "content/kit/Ui.h"
#include "game/scenes/NewLoadingBrisvaleScript.h"
#include "game/scenes/CAmRes.h"
#include "game/scenes/DisableLogs.h"
#include "game/scenes/Splashoading.h"
#include "game/state/RGF_GameData.h"
#include "engine/core/SceneCatalogue.h"

namespace {

// The girl, the letters and the caption are children of the blue panel, so they travel with it and
// their positions count from its centre, not from the canvas. Nothing moves here: the two
// behaviours on the canvas get pointers to the pieces they work on.
void buildSplash(eng::Scene& scene) {
    ui::mainCamera(scene)->add<CAmRes>();
    scene.createRoot("DisableLogs")->add<DisableLogs>()->ShowLogs = true;
    scene.createRoot("RGF_GameData")->add<RGF_GameData>();

    eng::Object* root = ui::canvas(scene, "Canvas");
    ui::image(root, "Backdrop", "bag/bg9", {0, 0}, {1920, 1080});

    auto* logo = root->add<NewLoadingBrisvaleScript>();
    // The blue panel starts above the screen and slides down into place.
    auto* blue = ui::image(root, "BlueBackGround", "splash/BlueBackGround", {0, 1080}, {1920, 1080});
    logo->BlueBackGround = &blue->obj();
    auto* girl = ui::image(&blue->obj(), "Girl", "splash/Girl", {-500, -30}, {600, 900});
    girl->preserveAspect = true;
    // At zero scale she is active but invisible until her scale is raised.
    girl->obj().localScale = {0, 0, 0};
    logo->Girl = &girl->obj();
    // One index serves four arrays, so their order must agree: at i = 0 the picture is
    // splash/Letter1 and its object goes into FirstLetter.
    eng::Object** letters[] = {&logo->FirstLetter, &logo->SecondLetter, &logo->ThirdLetter};
    const char* names[] = {"FirstLetter", "SecondLetter", "ThirdLetter"};
    // "Fashion", "Stage" and the emblem.
    const eng::Vec2 spots[] = {{290, 230}, {250, 20}, {730, 150}};
    const eng::Vec2 sizes[] = {{900, 260}, {760, 260}, {300, 300}};
    for (int i = 0; i < 3; ++i) {
        auto* letter = ui::image(&blue->obj(), names[i], "splash/Letter" + std::to_string(i + 1), spots[i], sizes[i]);
        letter->preserveAspect = true;
        letter->obj().localScale = {0, 0, 0};
        *letters[i] = &letter->obj();
    }
    auto* caption = ui::image(&blue->obj(), "LogoCaption", "splash/Caption", {280, -170}, {900, 140});
    caption->preserveAspect = true;
    // Hidden by being inactive, unlike the letters, which are active at zero scale.
    caption->obj().setActive(false);
    logo->LogoCaption = &caption->obj();

    ui::image(root, "BarFrame", "ui/BarFrame", {0, -440}, {960, 56});
    // The fill leaves a rim of the frame: 12 units left and right, 10 above and below.
    auto* bar = ui::bar(root, "Bar", "ui/BarFill", {0, -440}, {936, 36}, 0.0f);
    auto* splash = root->add<Splashoading>();
    splash->Bar = bar;
}

// Names the pictures buildSplash uses; one added there belongs here too.
std::vector<std::string> splashPictures() {
    return {"bag/bg9", "splash/BlueBackGround", "splash/Girl",  "splash/Letter1", "splash/Letter2",
            "splash/Letter3",  "splash/Caption",        "ui/BarFrame", "ui/BarFill"};
}

// Registers the scene during static initialisation, so no other code has to call buildSplash by
// name.
const eng::SceneRegistrar registered{"Splash", build::kSplash, buildSplash, splashPictures};

}  // namespace
