// The first scene: the logo animation over the blue background and the splash bar.
#include "content/BuildOrder.h"
#include "content/Ui.h"
#include "game/scenes/NewLoadingBrisvaleScript.h"
#include "game/scenes/SmallSceneBehaviours.h"
#include "game/scenes/Splashoading.h"
#include "game/state/RGF_GameData.h"

namespace {

void buildSplash(eng::Scene& scene) {
    ui::mainCamera(scene)->add<CAmRes>();
    scene.createRoot("DisableLogs")->add<DisableLogs>()->ShowLogs = true;
    scene.createRoot("RGF_GameData")->add<RGF_GameData>();

    eng::Object* root = ui::canvas(scene, "Canvas");
    ui::image(root, "Backdrop", "splash/Backdrop", {0, 0}, {1920, 1080});

    auto* logo = root->add<NewLoadingBrisvaleScript>();
    // The blue panel starts above the screen and slides down into place.
    auto* blue = ui::image(root, "BlueBackGround", "splash/BlueBackGround", {0, 1080}, {1920, 1080});
    logo->BlueBackGround = &blue->obj();
    auto* girl = ui::image(&blue->obj(), "Girl", "splash/Girl", {-460, -40}, {620, 940});
    girl->obj().localScale = {0, 0, 0};
    logo->Girl = &girl->obj();
    eng::Object** letters[] = {&logo->FirstLetter, &logo->SecondLetter, &logo->ThirdLetter};
    const char* names[] = {"FirstLetter", "SecondLetter", "ThirdLetter"};
    for (int i = 0; i < 3; ++i) {
        auto* letter = ui::image(&blue->obj(), names[i], "splash/Letter" + std::to_string(i + 1),
                                 {110.0f + 250.0f * float(i), 130}, {240, 300});
        letter->obj().localScale = {0, 0, 0};
        *letters[i] = &letter->obj();
    }
    auto* caption = ui::image(&blue->obj(), "LogoCaption", "splash/Caption", {360, -110}, {760, 120});
    caption->obj().setActive(false);
    logo->LogoCaption = &caption->obj();

    ui::image(root, "BarFrame", "ui/bar_frame", {0, -440}, {960, 56});
    auto* bar = ui::bar(root, "Bar", "ui/bar_fill", {0, -440}, {936, 36}, 0.0f);
    auto* splash = root->add<Splashoading>();
    splash->Bar = bar;
}

std::vector<std::string> splashPictures() {
    return {"splash/Backdrop", "splash/BlueBackGround", "splash/Girl",  "splash/Letter1", "splash/Letter2",
            "splash/Letter3",  "splash/Caption",        "ui/bar_frame", "ui/bar_fill"};
}

const eng::SceneRegistrar registered{"Splash", build::kSplash, buildSplash, splashPictures};

}  // namespace
