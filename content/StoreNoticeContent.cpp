// The store's notice: built the first time the store reports a problem, on a persistent
// canvas above every scene, and shown again for every new problem.
#include "content/kit/Pieces.h"
#include "engine/core/Engine.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Prefs.h"
#include "game/state/StoreNotice.h"

namespace {

StoreNotice* build() {
    eng::Object* root = ui::canvas(eng::Engine::get().scenes.active(), "StoreNotice", 1000);
    root->dontDestroyOnLoad();
    auto* notice = root->add<StoreNotice>();
    eng::Object* popup = ui::popup(root, "StoreNoticePopup", "Progress not saved", {1100, 680});
    eng::Object* panel = popup->child(0);
    notice->Popup = popup;
    notice->Reason = ui::text(panel, "Reason", "", {0, 20}, {940, 300}, 38, ui::colors::ink);
    ui::captionButton(panel, "ui/ButtonGreenSmall", "OK", {0, -230}, {280, 110}, notice, "Dismiss", {}, "OK");
    return notice;
}

// The store may report while a scene is being built or before the first one; the notice is
// made at the start of the next frame, when the tree can take a new root.
[[maybe_unused]] const bool registered = [] {
    eng::Prefs::onProblem([](const std::string&) {
        eng::MainQueue::post([] {
            const std::string& why = eng::Prefs::problem();
            if (why.empty()) return;  // it passed meanwhile
            StoreNotice* notice = StoreNotice::live();
            if (!notice) notice = build();
            notice->Show(why);
        });
    });
    return true;
}();

}  // namespace
