#include "content/capture/CaptureParts.h"

#include "content/kit/Ui.h"
#include "engine/media/AudioSource.h"
#include "game/capture/DressUpPhoto.h"
#include "game/capture/GeneralScript.h"
#include "game/capture/TakeImg.h"
#include "game/capture/TestAdCalls.h"
#include "game/dressup/DressUp.h"
#include "game/scenes/BackKey.h"
#include "platform/ShareSheet.h"

namespace capture {
namespace {

using eng::Object;
using eng::Vec2;

// A round icon button with its word underneath.
eng::Button* iconButton(Object* parent, const char* sprite, Vec2 at, const char* word, eng::Behaviour* target,
                        const char* op, const char* name = "") {
    auto* b = ui::button(parent, sprite, at, {150, 150}, target, op, {}, name);
    ui::caption(parent, std::string(b->obj().name) + "Caption", word, {at.x, at.y - 102}, {260, 50}, 36);
    return b;
}

}  // namespace

void addCaptureParts(const dressup::SceneParts& p) {
    DressUp* d = p.controller;
    p.canvas->addChild("GeneralScript")->add<GeneralScript>();
    auto* photo = p.stage->add<DressUpPhoto>();
    auto* camera = ui::node(p.canvas, "Camerasound")->add<eng::AudioSource>();
    camera->clip = "camera";
    photo->Camerasound = camera;

    // On the finished look, in the row of the back and done buttons, left of them, so that the
    // question above those two stays theirs: keep the look, or share it at once.
    if (Object* semi = d->flowRoom().SemiFinalGrid) {
        ui::button(semi, "ui/Camera", {150, -430}, {150, 150}, d, "GoForSS");
        ui::button(semi, "ui/Share", {340, -430}, {150, 150}, d, "ShareScreen");
    }

    // The capture panel. Its own dim picture and its first child (a white flash) give way to the
    // look once the picture is in: the preview step switches both off.
    auto* dim = ui::image(p.canvas, "PanelForCapture", "", {0, 0}, {1920, 1080}, {20, 10, 30, 150});
    dim->solidColor = true;
    Object* panel = &dim->obj();
    ui::image(panel, "CaptureFlash", "", {0, 0}, {1920, 1080}, ui::colors::white)->solidColor = true;
    // What stays behind the card once the dim and the flash are off: the scene the photo shows is
    // in the photo, and the character must not stand out below the card.
    ui::image(panel, "CaptureBackdrop", "", {0, 0}, {1920, 1080}, {40, 10, 60, 255})->solidColor = true;
    Object* card = &ui::image(panel, "CaptureCard", "ui/PanelLarge", {0, 0}, {1240, 920})->obj();
    ui::caption(card, "CaptureTitle", "Your photo", {0, 385}, {700, 70}, 54);
    auto* frame = ui::image(card, "CaptureFrame", "", {0, 75}, {980, 560}, {74, 38, 96, 255});
    frame->solidColor = true;
    frame->raycastTarget = false;
    auto* preview = ui::image(card, "CaptureImage", "", {0, 75}, {960, 540});
    preview->preserveAspect = true;
    preview->raycastTarget = false;

    Object* save = &iconButton(card, "ui/Gallery", {-300, -285}, "Save", nullptr, "", "CaptureScreenshot")->obj();
    auto* gallery = save->add<TakeImg>();
    save->get<eng::Button>()->addListener(gallery, "CaptureScreenshot");
    Object* share = &iconButton(card, "ui/Share", {0, -285}, "Share", d, "ShareAutoImage")->obj();
    Object* quick = &iconButton(card, "ui/More", {300, -285}, "Quick share", nullptr, "", "TakeScreenShotAndShare")->obj();
    auto* quickShare = quick->add<TestAdCalls>();
    quick->get<eng::Button>()->addListener(quickShare, "TakeScreenShotAndShare");
    auto* close = ui::button(card, "ui/Close", {585, 425}, {120, 120}, d, "CrossScreenShot");
    // The back key closes the photo as its cross does, and the share panel above it first.
    panel->add<BackAction>()->button = close;
    platform::DesktopShareSheet::decoratePanel = [](eng::Object* sharePanel, eng::Button* closeShare) {
        sharePanel->add<BackAction>()->button = closeShare;
    };

    // The pictures of the save and the quick share show the look, not this panel.
    gallery->ToFlase = {panel};
    quickShare->ToHide = {panel};
    photo->PanelForCapture = panel;
    photo->CaptureImage = preview;
    photo->ShareAutoImageButton = share;
    d->flowRoom().PanelForImage = panel;
    panel->setActive(false);
}

}  // namespace capture
