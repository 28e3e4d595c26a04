/*
 * Shows a share panel over the game on desktop and lets its buttons act on the last request.
 * share() keeps a copy of the request, builds the panel if there is none, fills it in and hands
 * the first file to a decoding thread. That thread touches no member of the sheet: it posts the
 * finished pixels to the main queue, where a generation count decides whether they are still
 * wanted. Panel and loader meet only through one runtime picture name.
 */
#include "platform/ShareSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/media/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Service.h"
#include "platform/SystemOverlay.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"

namespace platform {
#ifdef __EMSCRIPTEN__
std::unique_ptr<ShareSheet> makeBrowserShareSheet();
#endif
namespace fs = std::filesystem;
namespace {

// The panel's image names this sprite once, in build(); each share then swaps the pixels behind
// the name, so the image itself is never touched again.
constexpr const char* kPicture = "share/picture";
constexpr eng::Color kInk{74, 38, 96, 255};

eng::Object* node(eng::Object* parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
    eng::Object* o = parent->addChild(name);
    o->localPosition = {pos.x, pos.y, 0};
    o->size = size;
    return o;
}

eng::Text* label(eng::Object* parent, const char* name, const std::string& text, eng::Vec2 pos, eng::Vec2 size, float px,
                 eng::Color c, const char* font = "fonts/text") {
    auto* t = node(parent, name, pos, size)->add<eng::Text>();
    t->text = text;
    t->fontSize = px;
    t->color = c;
    t->font = font;
    return t;
}

// An empty caption makes a button with no label, as the close button needs; the caption must not
// be null, since its first character is read. The label is inset from the button: 380 by 130
// leaves 350 by 110 for the text.
eng::Button* button(eng::Object* parent, const char* name, const char* sprite, const char* caption, eng::Vec2 pos,
                    eng::Vec2 size) {
    eng::Object* o = node(parent, name, pos, size);
    o->add<eng::Image>()->sprite = sprite;
    if (*caption) label(o, "Caption", caption, {0, 6}, {size.x - 30, size.y - 20}, 40, {255, 255, 255, 255}, "fonts/display");
    return o->add<eng::Button>();
}

}  // namespace

#ifdef __EMSCRIPTEN__
ShareSheet& ShareSheet::current() { return currentService<ShareSheet>(makeBrowserShareSheet); }
#else
ShareSheet& ShareSheet::current() { return currentService<ShareSheet, DesktopShareSheet>(); }
#endif

void ShareSheet::set(std::unique_ptr<ShareSheet> sheet) { setService(std::move(sheet)); }

std::string fileUrl(const fs::path& path) { return "file://" + urlEncode(fs::absolute(path).string(), "/"); }

DesktopShareSheet::~DesktopShareSheet() {
    ++*generation_;
    // Destroying a std::thread that is still joinable ends the program, so this waits for a decode
    // in progress. A picture already posted is dropped later, when its weak pointer no longer
    // locks.
    if (decoder_.joinable()) decoder_.join();
    // Its buttons call into this sheet.
    if (eng::Object* view = view_.get()) view->destroy();
}

void DesktopShareSheet::share(const ShareRequest& request) {
    // Copied because the buttons read it long after the caller's request may be gone.
    request_ = request;
    std::string files;
    for (auto& f : request.files) files += " " + f.string();
    eng::Log::line("share: \"" + request.subject + "\" \"" + request.text + "\"" + files);
    // Has to come before the lookups below, which use view_ and its children unchecked.
    build();
    // The panel shows what "Copy text" copies. The subject is a heading for mail-like targets,
    // which this panel has none of.
    view_->findChild("ShareCard/ShareText")->get<eng::Text>()->text = request.text;
    bool hasFile = !request.files.empty();
    view_->findChild("ShareCard/OpenPicture")->get<eng::Button>()->interactable = hasFile;
    view_->findChild("ShareCard/ShowInFolder")->get<eng::Button>()->interactable = hasFile;
    // Takes the previous share's picture away before the new one is decoded.
    eng::Resources::removeRuntimePicture(kPicture);
    if (hasFile) loadPicture(request.files.front());
    view_->setActive(true);
}

// An existing panel is reused, so the listeners are added once per panel. They capture this, which
// is why the panel must not outlive the sheet.
void DesktopShareSheet::build() {
    if (view_) return;
    eng::Object* root = systemOverlayRoot();
    eng::Object* view = node(root, "SharePanel", {0, 0}, {1920, 1080});
    view_ = view;
    auto* dim = node(view, "ShareDim", {0, 0}, {1920, 1080})->add<eng::Image>();
    dim->solidColor = true;  // also keeps taps from the game below
    dim->color = {20, 10, 30, 170};
    eng::Object* card = node(view, "ShareCard", {0, 0}, {1400, 860});
    card->add<eng::Image>()->sprite = "ui/PanelLarge";
    label(card, "ShareTitle", "Share", {0, 340}, {900, 90}, 64, kInk, "fonts/display");
    // The box is 16:9, like the 1920 by 1080 screen; preserveAspect is for pictures of another
    // shape.
    auto* pic = node(card, "SharePicture", {-200, 40}, {864, 486})->add<eng::Image>();
    pic->sprite = kPicture;
    pic->preserveAspect = true;
    pic->raycastTarget = false;
    label(card, "ShareText", "", {-200, -290}, {900, 110}, 34, kInk);
    button(card, "OpenPicture", "ui/ButtonPurple", "Open picture", {450, 150}, {380, 130})->addListener([this] { openPicture(); });
    button(card, "ShowInFolder", "ui/ButtonBlue", "Show in folder", {450, 0}, {380, 130})->addListener([this] { showInFolder(); });
    button(card, "CopyText", "ui/ButtonGreen", "Copy text", {450, -150}, {380, 130})->addListener([this] { copyText(); });
    auto* closeButton = button(card, "CloseShare", "ui/Close", "", {640, 370}, {110, 110});
    closeButton->addListener([this] { close(); });
    // The hook is optional and is read only while a panel is being built: set after that, it has
    // no effect until the next build.
    if (decoratePanel) decoratePanel(view, closeButton);
    // Stays hidden until share() has filled it in.
    view->setActive(false);
}

void DesktopShareSheet::loadPicture(fs::path file) {
    // Decoding a full-screen PNG takes longer than a frame: a worker does it, and only the
    // latest share's picture is shown.
    int wanted = ++*generation_;
    // Assigning to a joinable std::thread would end the program, so the earlier decode is waited
    // for here, on the caller's thread.
    if (decoder_.joinable()) decoder_.join();
    // Weak, so that a callback still queued after the sheet is gone can tell. The count is read
    // only in that callback, never on the worker.
    std::weak_ptr<int> gen = generation_;
    decoder_ = std::thread([file = std::move(file), wanted, gen] {
        SDL_Surface* raw = IMG_Load(file.c_str());
        // RGBA32 is red, green, blue, alpha in byte order on any machine. A failed load and a
        // failed conversion both end as null in s.
        SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        if (!s) {
            eng::MainQueue::post([file] { eng::Log::line("share: cannot show " + file.string()); });
            return;
        }
        // Copied row by row, since a surface's pitch may be wider than its w * 4 bytes of pixels;
        // the buffer has no such padding.
        std::vector<std::uint8_t> rgba(std::size_t(s->w) * std::size_t(s->h) * 4);
        for (int y = 0; y < s->h; ++y)
            std::memcpy(rgba.data() + std::size_t(y) * std::size_t(s->w) * 4, static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                        std::size_t(s->w) * 4);
        int w = s->w, h = s->h;
        SDL_FreeSurface(s);
        eng::MainQueue::post([rgba = std::move(rgba), w, h, wanted, gen] {
            auto g = gen.lock();
            if (!g || *g != wanted) return;
            eng::Resources::setRuntimePicture(kPicture, w, h, rgba.data());
        });
    });
}

// Acts on the first file only, the one previewed. The check is needed even though the button is
// disabled without files, as this can also be called directly.
void DesktopShareSheet::openPicture() {
    if (request_.files.empty()) return;
    if (!UrlOpener::current().open(fileUrl(request_.files.front()))) Toast::show("The picture could not be opened.");
}

void DesktopShareSheet::showInFolder() {
    if (request_.files.empty()) return;
    if (!UrlOpener::current().open(fileUrl(request_.files.front().parent_path()))) Toast::show("The folder could not be opened.");
}

void DesktopShareSheet::copyText() {
    // SDL returns 0 for success here.
    if (SDL_SetClipboardText(request_.text.c_str()) == 0) {
        Toast::show("Text copied", ToastLength::Short);
    } else {
        eng::Log::line(std::string("share: cannot copy the text: ") + SDL_GetError());
        Toast::show("The text could not be copied.", ToastLength::Short);
    }
}

// Only hides the panel; it and request_ stay, so the next share() can reuse the panel.
void DesktopShareSheet::close() {
    if (view_) view_->setActive(false);
    eng::Resources::removeRuntimePicture(kPicture);
}

}  // namespace platform
