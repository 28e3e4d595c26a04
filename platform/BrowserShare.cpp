#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#include <string>

#include "platform/Gallery.h"
#include "platform/ShareSheet.h"

namespace platform {

namespace {

// A page cannot write into the phone's photo gallery: a saved picture is written where the
// desktop would put it (in the page's own memory) and then handed to the player as a download.
class BrowserGallery : public DesktopGallery {
public:
    std::string save(eng::FramePixels pixels, const std::string& album, const std::string& fileName, Done done) override {
        return DesktopGallery::save(std::move(pixels), album, fileName, [done = std::move(done)](const GallerySaved& r) {
            if (r.ok)
                MAIN_THREAD_EM_ASM({ if (Module.fsDownload) Module.fsDownload(UTF8ToString($0)); }, r.path.c_str());
            if (done) done(r);
        });
    }
};

// The browser's own share sheet where it takes files (phones), else the files as downloads.
class BrowserShareSheet : public ShareSheet {
public:
    void share(const ShareRequest& request) override {
        std::string files;
        for (auto& f : request.files) files += (files.empty() ? "" : "\n") + f.string();
        MAIN_THREAD_EM_ASM({ if (Module.fsShare) Module.fsShare(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2)); },
                           request.subject.c_str(), request.text.c_str(), files.c_str());
    }
};

}  // namespace

std::unique_ptr<Gallery> makeBrowserGallery() { return std::make_unique<BrowserGallery>(); }
std::unique_ptr<ShareSheet> makeBrowserShareSheet() { return std::make_unique<BrowserShareSheet>(); }

}  // namespace platform
#endif
