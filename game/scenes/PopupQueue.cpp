#include "game/scenes/PopupQueue.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/ui/PressGuard.h"
#include "game/scenes/BackKey.h"

namespace {

// A pop-up or panel on screen: one the back key closes or one that guards presses as it shows
// (every pop-up and dress-up card has one or both), active and grown in.
bool AnyPanelShowing() {
    bool showing = false;
    eng::walkObjects(
        [&](eng::Object& o) {
            if (o.get<BackAction>() || o.get<eng::PressGuard>()) {
                eng::Vec3 s = o.worldScale();
                showing = s.x != 0 && s.y != 0;
            }
            return !showing;
        },
        false);
    return showing;
}

constexpr const char* kHolder = "PopupTurns";

struct Waiting {
    eng::Handle<eng::Object> popup;  // reads nullptr once the pop-up is gone
    popups::Rank rank = popups::Rank::Rate;
    std::function<void()> onShow;
};

// One per scene, on a root of its own; it goes with the scene, and what waited with it.
class PopupTurns : public eng::Cloneable<PopupTurns> {
public:
    std::vector<Waiting> waiting;  // in showing order
    Waiting current;

    bool busy() const { return showingNow() || !waiting.empty(); }
    bool showing() const { return showingNow(); }

    void ask(Waiting w) {
        if (w.popup->activeInHierarchy()) return;  // already up (the player opened it)
        for (auto& q : waiting)
            if (q.popup.get() == w.popup.get()) return;
        // Asked in the frame the current one showed, and ahead of it: the current one has not
        // been drawn yet, so it steps back and waits its turn.
        if (showingNow() && w.rank < current.rank && shownFrame_ == eng::Engine::get().clock.frameCount) {
            current.popup->setActive(false);
            Waiting back = std::move(current);
            current = {};
            insert(std::move(back));
        }
        insert(std::move(w));
        next();
    }

protected:
    // After every behaviour had its update: a pop-up closed this frame lets the next one show
    // before anything is drawn.
    void lateUpdate() override { next(); }

private:
    std::uint64_t shownFrame_ = 0;

    void insert(Waiting w) {
        auto at = std::find_if(waiting.begin(), waiting.end(), [&](const Waiting& q) { return q.rank > w.rank; });
        waiting.insert(at, std::move(w));
    }

    bool showingNow() const { return current.popup && current.popup->activeInHierarchy(); }

    static bool noticePassing() {
        bool passing = false;
        eng::walkObjects(
            [&](eng::Object& o) {
                if (o.get<PassingNotice>()) passing = true;
                return !passing;
            },
            false);
        return passing;
    }

    void next() {
        if (showingNow()) return;
        current = {};
        waiting.erase(std::remove_if(waiting.begin(), waiting.end(), [](const Waiting& q) { return !q.popup; }),
                      waiting.end());
        if (waiting.empty()) return;
        // A pop-up the player opened, or a banner going by, is finished first.
        if (AnyPanelShowing() || noticePassing()) return;
        current = std::move(waiting.front());
        waiting.erase(waiting.begin());
        shownFrame_ = eng::Engine::get().clock.frameCount;
        current.popup->setActive(true);
        if (current.onShow) current.onShow();
    }
};

PopupTurns* TurnsOf(eng::Scene& scene, bool create) {
    for (auto& r : scene.roots())
        if (r->name == kHolder)
            if (auto* t = r->get<PopupTurns>()) return t;
    return create ? scene.createRoot(kHolder)->add<PopupTurns>() : nullptr;
}

}  // namespace

namespace popups {

void Open(eng::Object* popup, Rank rank, std::function<void()> onShow) {
    if (!popup) return;
    eng::Scene* scene = popup->scene();
    if (!scene) {
        // Not in a scene (a survivor of loads): nothing to take turns with.
        popup->setActive(true);
        if (onShow) onShow();
        return;
    }
    TurnsOf(*scene, true)->ask({popup, rank, std::move(onShow)});
}

bool Busy() {
    auto* t = TurnsOf(eng::Engine::get().scenes.active(), false);
    return (t && t->busy()) || AnyPanelShowing();
}

bool Showing() {
    auto* t = TurnsOf(eng::Engine::get().scenes.active(), false);
    return (t && t->showing()) || AnyPanelShowing();
}

}  // namespace popups
