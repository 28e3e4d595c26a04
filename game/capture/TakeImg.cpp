/*
 * Takes a picture in two stages: the storage permission is settled first, then a routine spread
 * over several frames grabs the screen and passes the pixels to the gallery. The routine waits for
 * the gallery's answer before it shows a toast, and both success and failure run on to the same
 * ending, which brings the controls back.
 */
#include "game/capture/TakeImg.h"

#include "engine/core/FrameGrab.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/capture/CaptureNames.h"
#include "platform/App.h"
#include "platform/Gallery.h"
#include "platform/Permissions.h"
#include "platform/Toast.h"
#include "platform/Vibration.h"

FS_OPS_LIST(TakeImg, FS_TAKEIMG_OPS)

void TakeImg::CaptureScreenshot() {
    auto answer = platform::Permissions::current().request(platform::kWriteStoragePermission);
    // A refusal leaves before the controls are hidden, so there is nothing to bring back.
    if (answer != platform::PermissionResult::Granted) {
        platform::Toast::show(kDeniedToast);
        return;
    }
    eng::Log::line("We have permission to access external storage!");
    showControls(false);
    startRoutine(TakeScreenshotAndSaveIt());
}

eng::Routine TakeImg::TakeScreenshotAndSaveIt() {
    co_await eng::EndOfFrame{};
    auto shot = eng::FrameGrab::request();
    co_await eng::EndOfFrame{};
    platform::Vibration::current().vibrate(50);
    bool saved = false;
    if (shot->ok) {
        // Both are shared with the callback, which may run after save() has returned. It fills the
        // result before it sets the flag, so the code after the wait reads a complete answer.
        auto result = std::make_shared<platform::GallerySaved>();
        auto done = std::make_shared<bool>(false);
        std::string permission = platform::Gallery::current().save(
            std::move(shot->pixels), platform::captureAlbum(),
            capture::GalleryFileName(platform::App::displayName(), capture::LocalNow()),
            [result, done](const platform::GallerySaved& r) {
                *result = r;
                *done = true;
            });
        eng::Log::line("Permission result: " + permission);
        eng::WaitUntil written{[done] { return *done; }};
        co_await written;
        saved = result->ok;
        if (saved)
            eng::Log::line("saved to the gallery: " + result->path.string());
        else
            eng::Log::line("gallery: " + result->error);
    } else {
        eng::Log::line("capture failed: " + shot->error);
    }
    // Only a picture that really is in the gallery is reported as saved.
    platform::Toast::show(saved ? kSavedToast : kNotSavedToast);
    // The controls stay hidden for about two more seconds after the toast.
    co_await eng::EndOfFrame{};
    co_await eng::WaitSeconds{2.0f};
    showControls(true);
}

void TakeImg::showControls(bool on) {
    // Empty entries in the list are skipped.
    for (eng::Object* o : ToFlase)
        if (o) o->setActive(on);
}
