#pragma once
// Saves a picture of the look to the device's gallery, in the album "<product> Captures", with
// the controls in `ToFlase` out of the picture.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// TakeImg's operations by name: declared in the class, registered in its .cpp.
#define FS_TAKEIMG_OPS(OP, INT, TEXT) \
    OP(CaptureScreenshot)

class TakeImg : public eng::Behaviour {
    FS_BEHAVIOUR(TakeImg)
public:
    std::vector<eng::Object*> ToFlase;  // hidden while the picture is taken

    static constexpr const char* kDeniedToast = "You have to Accept this Permission to save Photo On your Gallery.";
    static constexpr const char* kSavedToast = "Image Save To Gallery";
    static constexpr const char* kNotSavedToast = "The picture was not saved to the gallery.";

    FS_DECLARE_OPS(FS_TAKEIMG_OPS)

    void remapRefs(const eng::RefMap& m) override { m(ToFlase); }

private:
    eng::Routine TakeScreenshotAndSaveIt();
    void showControls(bool on);
};
