#include "game/capture/DressUpPhoto.h"

#include "engine/core/Object.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/media/Resources.h"
#include "game/capture/GeneralScript.h"
#include "game/dressup/DressUp.h"

#define FS_PHOTO_OP(op) FS_OP(DressUpPhoto, op)
FS_OPS(DressUpPhoto, FS_PHOTO_OPS(FS_PHOTO_OP))
#undef FS_PHOTO_OP

namespace {

constexpr const char* kPreviewPicture = "capture/preview";

// The controller's own names for the photo operations: each hands over to its photo corner.
template <void (DressUpPhoto::*Op)()>
void forward(eng::Behaviour& b, const eng::OpArg&) {
    // A DressUp with no photo corner beside it ignores the operation.
    if (auto* photo = b.obj().get<DressUpPhoto>()) (photo->*Op)();
}

[[maybe_unused]] const bool registered = [] {
#define FS_PHOTO_FORWARD(op) \
    eng::OpRegistry::add(DressUp::kTypeName, #op, {eng::ArgKind::None, forward<&DressUpPhoto::op>});
    FS_PHOTO_OPS(FS_PHOTO_FORWARD)
#undef FS_PHOTO_FORWARD
    return true;
}();

void show(eng::Object* o, bool on) {
    if (o) o->setActive(on);
}

bool shown(eng::Object* o) { return o && o->activeSelf(); }

// The scene's particles (the finished look's confetti, the sparkles of a task) fall over
// the stage: a picture shows the look, so they step aside for it.
eng::Object* effects(DressUp* d) {
    eng::ParticleSystem* confetti = d ? d->sceneCues().confettiParticle : nullptr;
    return confetti ? confetti->obj().parent() : nullptr;
}

void scaleAchievementsButton(eng::Vec3 to) {
    if (eng::Object* b = eng::Object::find("Achievements Button")) b->localScale = to;
}

}  // namespace

DressUpPhoto* DressUpPhoto::live() {
    DressUpPhoto* p = live_.get();
    return p && !p->destroyPending() ? p : nullptr;
}

void DressUpPhoto::awake() {
    instance_ = this;
    live_ = this;
    GeneralScript::setView(this, this);
}

void DressUpPhoto::shutterSound() {
    if (Camerasound) Camerasound->play();
}

void DressUpPhoto::showPreview(const eng::FramePixels& picture) {
    // The picture just written, from memory: reading the file back would cost a frame.
    if (CaptureImage) {
        bool shown =
            eng::Resources::setRuntimePicture(kPreviewPicture, picture.width, picture.height, picture.rgb.data(), 3);
        CaptureImage->sprite = shown ? kPreviewPicture : "";
    }
    ShowCapturePanel();
}

void DressUpPhoto::onDestroy() {
    // A newer corner may hold the slot by now, since awake overwrites it.
    if (instance_ == this) instance_ = nullptr;
}

void DressUpPhoto::update() {
    // Sharing the picture needs one: until it is saved the button stays greyed.
    if (!ShareAutoImageButton) return;
    if (auto* b = ShareAutoImageButton->get<eng::Button>()) {
        // Looked at on each update because the save finishes some frames after the press. With no
        // live GeneralScript the button is greyed too.
        GeneralScript* g = GeneralScript::live();
        b->interactable = g && !g->imageFinalPath.empty();
    }
}

void DressUpPhoto::remapRefs(const eng::RefMap& m) {
    m(Camerasound);
    m(CaptureImage);
    m(PanelForCapture);
    m(ShareAutoImageButton);
}

DressUp* DressUpPhoto::dressUp() const { return obj().get<DressUp>(); }

void DressUpPhoto::click() {
    if (DressUp* d = dressUp()) d->SoundsPlay();
}

void DressUpPhoto::GoForSS() {
    click();
    scaleAchievementsButton({0, 0, 0});
    if (DressUp* d = dressUp()) {
        before_ = {true, shown(d->flowRoom().MainGrid), shown(d->flowRoom().SemiFinalGrid),
                   shown(d->flowRoom().CoinsPanel)};
        show(d->flowRoom().MainGrid, false);
        show(d->flowRoom().SemiFinalGrid, false);
        show(d->flowRoom().CoinsPanel, false);
    }
    PicTake();
}

void DressUpPhoto::PicTake() {
    click();
    if (GeneralScript* g = GeneralScript::live()) g->TakeAutoScreenShot(effects(dressUp()), nullptr);
}

void DressUpPhoto::ShareScreen() {
    click();
    // The finished look's buttons step aside for the picture and come back after it.
    DressUp* d = dressUp();
    if (GeneralScript* g = GeneralScript::live())
        g->TakeScreenShot(std::vector<eng::Object*>{d ? d->flowRoom().SemiFinalGrid : nullptr, effects(d)}, nullptr);
}

void DressUpPhoto::ShareAutoImage() {
    click();
    if (GeneralScript* g = GeneralScript::live()) g->ShareAutoImage();
}

void DressUpPhoto::CrossScreenShot() {
    click();
    DressUp* d = dressUp();
    if (d) show(d->flowRoom().PanelForImage, false);
    show(PanelForCapture, false);
    if (BringBackView()) return;
    if (d) show(d->flowRoom().MainGrid, true);
    scaleAchievementsButton({0, 0, 1});
}

bool DressUpPhoto::BringBackView() {
    if (!before_.saved) return false;
    // The dressing screen, or the finished look with its coins and hand-in buttons.
    if (DressUp* d = dressUp()) {
        show(d->flowRoom().MainGrid, before_.mainGrid);
        show(d->flowRoom().SemiFinalGrid, before_.semiFinalGrid);
        show(d->flowRoom().CoinsPanel, before_.coinsPanel);
    }
    before_ = {};
    scaleAchievementsButton({0, 0, 1});
    return true;
}

// GeneralScript sets the preview's sprite before this call, so the panel opens with the new
// picture.
void DressUpPhoto::ShowCapturePanel() {
    if (!PanelForCapture) return;
    PanelForCapture->setActive(true);
    if (auto* img = PanelForCapture->get<eng::Image>()) img->setEnabled(false);
    // Chosen by position: reordering the panel's children changes what is hidden.
    if (PanelForCapture->childCount() > 0) PanelForCapture->child(0)->setActive(false);
}
