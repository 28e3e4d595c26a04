/*
 * Hides the listed controls, grabs a frame, writes it as a PNG into the cache folder and opens the
 * share sheet from the writer's callback. The controls return as soon as the grab is over, without
 * waiting for the file.
 */
#include "game/capture/TestAdCalls.h"

#include "engine/core/FrameGrab.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/media/PngWriter.h"
#include "platform/ShareSheet.h"
#include "platform/Toast.h"
#include "platform/UserFolders.h"

// Joins this class's operations with those of its base panel, because the registration takes a
// single list.
#define FS_TESTADCALLS_ALL_OPS(OP, INT, TEXT) FS_TESTADCALLS_OPS(OP, INT, TEXT) FS_TESTREWARDPANEL_OPS(OP, INT, TEXT)
FS_OPS_LIST(TestAdCalls, FS_TESTADCALLS_ALL_OPS)
#undef FS_TESTADCALLS_ALL_OPS

void TestAdCalls::TakeScreenShotAndShare() {
    showControls(false);
    startRoutine(TakeScreenshotAndShare());
}

eng::Routine TestAdCalls::TakeScreenshotAndShare() {
    co_await eng::EndOfFrame{};
    auto shot = eng::FrameGrab::request();
    co_await eng::EndOfFrame{};
    // Comes before the check, so a failed grab brings the controls back too.
    showControls(true);
    if (!shot->ok) {
        eng::Log::line("capture failed: " + shot->error);
        platform::Toast::show("The picture could not be taken.");
        co_return;
    }
    // The callback holds a handle instead of a bare pointer: if this component is gone when the
    // file is done, nothing is shared or shown. The name is fixed, so the next picture goes to the
    // same path.
    eng::PngWriter::write(std::move(shot->pixels), platform::UserFolders::cache() / kFileName,
                          [self = eng::Handle<TestAdCalls>(this)](const eng::PngResult& r) {
        if (!self) return;
        if (!r.ok) {
            eng::Log::line("capture: " + r.error);
            platform::Toast::show("The picture was not saved.");
            return;
        }
        platform::ShareRequest request;
        request.files.push_back(r.path);
        request.subject = kSubject;
        request.text = kText;
        platform::ShareSheet::current().share(request);
    });
}

void TestAdCalls::showControls(bool on) {
    for (eng::Object* o : ToHide)
        if (o) o->setActive(on);
}
