#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "platform/UrlOpener.h"

namespace platform {

namespace {

// In the browser an outward page opens in a new tab. The pages the game ships live in its packed
// file system at /assets; the page's server has a copy of them beside the game.
class BrowserUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override {
        std::string target = url;
        const std::string shipped = "file:///assets/";
        if (target.rfind(shipped, 0) == 0) target = "assets/" + target.substr(shipped.size());
        else if (target.rfind("http://", 0) != 0 && target.rfind("https://", 0) != 0) {
            eng::Log::line("cannot open " + url + ": not a web address");
            return false;
        }
        // noopener makes window.open answer null even when the tab opened, so its answer says nothing.
        MAIN_THREAD_EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, target.c_str());
        return true;
    }
};

}  // namespace

std::unique_ptr<UrlOpener> makeBrowserUrlOpener() { return std::make_unique<BrowserUrlOpener>(); }

}  // namespace platform
#endif
