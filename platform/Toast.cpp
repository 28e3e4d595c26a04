/*
 * Shows queued messages one at a time on a label in the system overlay. post() queues a message
 * and, if none is up, present() takes the front one, sizes the panel to it and starts its time. A
 * ticker on the view calls advance() each frame, which fades the label and calls present() again
 * when time runs out. An empty current_ stands for nothing showing.
 */
#include "platform/Toast.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Service.h"
#include "platform/SystemOverlay.h"

namespace platform {
namespace {

// Seconds for the fade in, and again for the fade out.
constexpr float kFade = 0.2f;
constexpr float kFontSize = 40;
constexpr float kMaxTextWidth = 1320;
constexpr int kToastOrder = 10001;  // one above the system overlay itself

// Steps the desktop toast once a frame on the real clock.
class ToastTicker : public eng::Cloneable<ToastTicker> {
public:
    // A plain back pointer, cleared by the toast's destructor.
    DesktopToast* owner = nullptr;

protected:
    void update() override {
        if (owner) owner->advance(eng::Engine::get().clock.realDeltaTime);
    }
};

}  // namespace

void Toast::show(const std::string& message, ToastLength length) { current().post(message, length); }

Toast& Toast::current() { return currentService<Toast, DesktopToast>(); }

void Toast::set(std::unique_ptr<Toast> toast) { setService(std::move(toast)); }

float Toast::seconds(ToastLength length) { return length == ToastLength::Long ? 3.5f : 2.0f; }

bool RecordingToast::saw(const std::string& message) const {
    return std::any_of(shown.begin(), shown.end(), [&](const Shown& s) { return s.message == message; });
}

// --- Desktop ---------------------------------------------------------------------------

void DesktopToast::post(const std::string& message, ToastLength length) {
    eng::Log::line("toast: " + message);
    queue_.push_back({message, seconds(length)});
    // Comes before the test of current_: making a new view clears it, so a message lost with the
    // old view does not keep this one waiting.
    ensureView();
    if (current_.empty()) present();
}

std::string DesktopToast::showing() const { return current_; }

void DesktopToast::ensureView() {
    if (view_) return;
    eng::Object* root = systemOverlayRoot();
    eng::Object* view = root->addChild("Toast");
    view_ = view;
    view->localPosition = {0, -400, 0};
    view->size = {1200, 120};
    // Above every other thing the overlay holds (the share panel that says "Text copied"),
    // whichever was made first.
    view->add<eng::Canvas>()->sortingOrder = kToastOrder;
    auto* ticker = view->add<ToastTicker>();
    ticker->owner = this;
    auto* bg = view->addChild("ToastPanel");
    bg->size = view->size;
    auto* img = bg->add<eng::Image>();
    img->sprite = "ui/PanelSmall";
    img->raycastTarget = false;  // a toast never takes a tap
    auto* label = view->addChild("ToastText");
    label->size = {kMaxTextWidth, 110};
    auto* text = label->add<eng::Text>();
    text->fontSize = kFontSize;
    view->setActive(false);
    current_.clear();  // a fresh engine showed nothing yet
}

// With nothing queued this hides the view, which is how the last message ends.
void DesktopToast::present() {
    if (queue_.empty()) {
        current_.clear();
        if (view_) view_->setActive(false);
        return;
    }
    Item item = std::move(queue_.front());
    queue_.pop_front();
    current_ = item.message;
    left_ = total_ = item.seconds;
    ensureView();
    eng::Object* label = view_->findChild("ToastText");
    eng::Object* bg = view_->findChild("ToastPanel");
    auto* text = label->get<eng::Text>();
    text->text = current_;
    // Fit the panel to the text: one line grows the panel sideways, a long one wraps.
    eng::Resources::TextStyle style;
    // Must match the label's font and size, or the measured width would not be that of the drawn
    // text.
    style.font = text->font;
    style.px = int(kFontSize);
    eng::Vec2 px = eng::Resources::textureSize(eng::Resources::text(current_, style));
    // Measured unwrapped first; only a text wider than the limit is measured again with wrapping,
    // for its height.
    if (px.x > kMaxTextWidth) {
        style.wrapWidth = int(kMaxTextWidth);
        px = eng::Resources::textureSize(eng::Resources::text(current_, style));
        px.x = kMaxTextWidth;
    }
    // A text 200 wide gets the minimum panel of 360, one of 500 gets 600, and a wrapped one 1420.
    // The label is 80 narrower than the panel.
    float w = std::clamp(px.x + 100, 360.0f, kMaxTextWidth + 100);
    float h = std::max(px.y + 50, 110.0f);
    bg->size = {w, h};
    label->size = {w - 80, h};
    view_->setActive(true);
    // Sets the opacity to zero at once, so the new message does not appear with the last one's
    // colour.
    advance(0);
}

void DesktopToast::advance(float dt) {
    if (current_.empty()) return;
    left_ -= dt;
    // Time overshot is not taken off the next message, which gets its full duration.
    if (left_ <= 0) {
        present();
        return;
    }
    if (!view_) return;
    // Fades in and out; the label stays readable on the dark panel throughout.
    float shown = total_ - left_;
    // The nearer end decides: 0.1 s after the start or before the end gives 0.5, so text alpha 127
    // and panel 115.
    float a = std::clamp(std::min(shown, left_) / kFade, 0.0f, 1.0f);
    auto alpha = std::uint8_t(255 * a);
    if (auto* bg = view_->findChild("ToastPanel")) bg->get<eng::Image>()->color = {48, 40, 56, std::uint8_t(230 * a)};
    if (auto* label = view_->findChild("ToastText")) label->get<eng::Text>()->color = {255, 255, 255, alpha};
}

DesktopToast::~DesktopToast() {
    if (eng::Object* view = view_.get()) {
        // Cut first, so a ticker that still updates before the view is gone does not call into a
        // destroyed toast.
        if (auto* t = view->get<ToastTicker>()) t->owner = nullptr;
        view->destroy();
    }
}

}  // namespace platform
