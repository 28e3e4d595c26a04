/*
 * Builds a full-screen advert on a persistent root and runs it from opening to close. play()
 * creates the panel, stops the game clock and grabs the keys; the view then refreshes each frame
 * from real time, pays the reward or unlocks the close button, and close() undoes it all. One
 * shared handle says which advert is up, so there is at most one at a time.
 */
#include "platform/HouseAdPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {
namespace {

constexpr float kSlideSeconds = 1.7f;

// Never empty, because setCreatives ignores an empty list; refresh() and play() take a remainder
// by its size.
std::vector<HouseAdCreative>& creatives() {
    static std::vector<HouseAdCreative> c{{"splash/Girl", "Dress up for eight events"}};
    return c;
}

// The panel's clock and its wiring; lives on the advert's persistent root.
class HouseAdView : public eng::Cloneable<HouseAdView> {
public:
    AdFormat format = AdFormat::Rewarded;
    HouseAdPlayer::Events events;
    float elapsed = 0;
    bool earned = false;
    float savedTimeScale = 1;
    std::size_t first = 0;  // the first creative of this run
    eng::Text* countdown = nullptr;
    eng::Text* caption = nullptr;
    eng::Image* picture = nullptr;
    eng::Image* progress = nullptr;
    eng::Button* closeButton = nullptr;

    void refresh();

protected:
    void update() override {
        // Real time, since play() sets the time scale to zero and scaled time would leave the
        // countdown standing.
        elapsed += eng::Engine::get().clock.realDeltaTime;
        refresh();
    }
};

// A handle rather than a bare pointer, so view() answers null once the root is gone.
struct Live {
    eng::Handle<eng::Object> root;
    HouseAdView* view() const {
        eng::Object* r = root.get();
        return r ? r->get<HouseAdView>() : nullptr;
    }
};
Live& live() {
    static Live l;
    return l;
}

void HouseAdView::refresh() {
    float length = format == AdFormat::Rewarded ? HouseAdPlayer::kVideoSeconds : HouseAdPlayer::kInterstitialLock;
    float left = std::max(0.0f, length - elapsed);
    auto& c = creatives();
    // With three creatives, first = 1 and elapsed = 4.0, 4.0 / 1.7 gives 2 whole slides, and (1 +
    // 2) % 3 picks creative 0.
    std::size_t slide = (first + std::size_t(elapsed / kSlideSeconds)) % c.size();
    picture->sprite = c[slide].picture;
    caption->text = c[slide].caption;
    progress->setFill(std::min(1.0f, elapsed / length));
    if (format == AdFormat::Rewarded) {
        if (left > 0) {
            // Rounded up, so 4.2 seconds left reads 5 and the count never shows 0 before the
            // reward.
            countdown->text = "Reward in " + std::to_string(int(std::ceil(left)));
        } else {
            countdown->text = "Reward earned";
            // refresh() runs again on later frames while the panel stays open; the flag keeps the
            // reward to one call.
            if (!earned) {
                earned = true;
                if (events.rewarded) events.rewarded();
            }
        }
    } else {
        countdown->text = left > 0 ? "You can close in " + std::to_string(int(std::ceil(left))) : "";
        // Only interstitials lock the button; a rewarded video can be closed at any moment, at the
        // cost of its reward.
        closeButton->interactable = left <= 0;
    }
}

eng::Object* child(eng::Object* parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
    eng::Object* o = parent->addChild(name);
    o->localPosition = {pos.x, pos.y, 0};
    o->size = size;
    return o;
}

eng::Text* label(eng::Object* parent, const char* name, eng::Vec2 pos, eng::Vec2 size, float px) {
    auto* t = child(parent, name, pos, size)->add<eng::Text>();
    t->fontSize = px;
    t->raycastTarget = false;
    return t;
}

}  // namespace

bool HouseAdPlayer::showing() { return live().view() != nullptr; }

bool HouseAdPlayer::play(AdFormat format, Events events) {
    if (showing()) return false;
    auto& engine = eng::Engine::get();
    eng::Object* root = engine.scenes.active().createRoot("HouseAd");
    root->size = {1920, 1080};
    root->dontDestroyOnLoad();
    root->add<eng::Canvas>()->sortingOrder = 9000;  // over every scene, under the toasts

    // Takes every tap aimed at the game below.
    auto* dim = child(root, "AdBlocker", {0, 0}, {1920, 1080})->add<eng::Image>();
    dim->solidColor = true;
    dim->color = {20, 14, 30, 235};
    auto* frame = child(root, "AdFrame", {0, 50}, {1500, 840})->add<eng::Image>();
    frame->sprite = "ui/PanelLarge";
    auto* view = root->add<HouseAdView>();
    view->format = format;
    view->events = std::move(events);
    // The frame count varies the opening picture: frame 100 with three creatives starts at 1.
    view->first = std::size_t(engine.clock.frameCount) % creatives().size();
    view->picture = child(&frame->obj(), "AdPicture", {0, 60}, {1100, 580})->add<eng::Image>();
    view->picture->preserveAspect = true;
    view->caption = label(&frame->obj(), "AdCaption", {0, -290}, {1300, 90}, 56);
    view->caption->color = {74, 38, 96, 255};
    view->countdown = label(root, "AdCountdown", {0, -490}, {900, 70}, 44);
    auto* barBack = child(root, "AdProgressFrame", {0, -430}, {1200, 24})->add<eng::Image>();
    barBack->solidColor = true;
    barBack->color = {255, 255, 255, 60};
    view->progress = child(root, "AdProgress", {0, -430}, {1200, 24})->add<eng::Image>();
    view->progress->sprite = "ui/BarFill";
    view->progress->filled = true;
    auto* badge = label(root, "AdBadge", {-820, 480}, {220, 60}, 34);
    badge->text = format == AdFormat::Rewarded ? "Video" : "Advert";
    eng::Object* close = child(root, "CloseAd", {860, 450}, {120, 120});
    close->add<eng::Image>()->sprite = "ui/Close";
    view->closeButton = close->add<eng::Button>();
    view->closeButton->addListener([] { HouseAdPlayer::close(); });

    // Read before the clock is stopped, or close() would restore zero and the game would stay
    // frozen.
    view->savedTimeScale = engine.clock.timeScale;
    engine.clock.timeScale = 0;
    // Answers true for every key, so none goes on to the game. Back obeys the same lock as the
    // close button.
    engine.input.keyGrab = [](eng::Key k) {
        if (k == eng::Key::Back) {
            if (auto* v = live().view(); v && v->closeButton->interactable) HouseAdPlayer::close();
        }
        return true;
    };
    // Set before the opened callback, so that showing() is already true inside it.
    live() = {root};
    // Fills in the texts and locks an interstitial's button at once, without waiting for the first
    // update.
    view->refresh();
    if (view->events.opened) view->events.opened();
    return true;
}

void HouseAdPlayer::close() {
    HouseAdView* v = live().view();
    if (!v) return;
    auto& engine = eng::Engine::get();
    engine.clock.timeScale = v->savedTimeScale;
    engine.input.keyGrab = nullptr;
    // Taken out first because the view that owns it is about to be destroyed.
    auto closed = std::move(v->events.closed);
    v->obj().destroy();
    // Cleared before the callback, so that closed may start another advert with play().
    live() = {};
    if (closed) closed();
}

void HouseAdPlayer::setCreatives(std::vector<HouseAdCreative> c) {
    if (!c.empty()) creatives() = std::move(c);
}

}  // namespace platform
