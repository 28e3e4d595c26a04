#pragma once
// The photo corner of a dress-up scene, attached beside DressUp on its object: the camera sound,
// the capture panel with the picture just taken, and the photo operations. The buttons call
// them under DressUp's own names too (DressUp.GoForSS, DressUp.PicTake, …).
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Component.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/capture/GeneralScript.h"

class DressUp;

class DressUpPhoto : public eng::Behaviour, public CaptureView {
    FS_BEHAVIOUR(DressUpPhoto)
public:
    // The photo corner of the running dress-up scene, or nullptr.
    static DressUpPhoto* live();

    eng::AudioSource* Camerasound = nullptr;
    eng::Image* CaptureImage = nullptr;     // the preview of the picture
    eng::Object* PanelForCapture = nullptr; // holds the preview and its buttons
    eng::Object* ShareAutoImageButton = nullptr;  // disabled until a picture is saved

    // The photo operations, each named once: declared here, registered on the photo corner and,
    // under the same name, on the controller (DressUp.GoForSS), which hands over to it.
#define FS_PHOTO_OPS(X) X(GoForSS) X(PicTake) X(ShareScreen) X(ShareAutoImage) X(CrossScreenShot)
#define FS_PHOTO_DECLARE(op) void op();
    FS_PHOTO_OPS(FS_PHOTO_DECLARE)
#undef FS_PHOTO_DECLARE

    // The preview step of a capture: shows the capture panel over the look.
    void ShowCapturePanel();
    // Back to the view the photo was taken from (the capture panel closed, or a photo that
    // could not be taken or written); false when no photo had hidden it.
    bool BringBackView();

    void remapRefs(const eng::RefMap& m) override;

    // The capture's view (CaptureView): the camera sound, the picture just taken on the capture
    // panel, and the view brought back when no preview will come.
    void shutterSound() override;
    void showPreview(const eng::FramePixels& picture) override;
    void previewFailed() override { BringBackView(); }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    DressUp* dressUp() const;
    void click();
    // What the photo hid, so that closing it brings that view back.
    struct View {
        bool saved = false;
        bool mainGrid = false, semiFinalGrid = false, coinsPanel = false;
    } before_;
    static inline DressUpPhoto* instance_ = nullptr;
    static inline eng::Handle<DressUpPhoto> live_;
};
