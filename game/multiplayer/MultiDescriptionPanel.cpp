/*
 * Runs the entrance of the versus panel as a chain of tweens, each started by the end of the one
 * before. Enabling the panel sets the player's picture and starts both halves at once; the two
 * chains then run independently. The opponent's chain ends by invoking the search on the match's
 * host, with DescriptionBool in GameManager deciding whether this is the first entrance. The bars
 * wait for BarFillingToshow, which adds to whatever fill they have at that moment.
 */
#include "game/multiplayer/MultiDescriptionPanel.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/Ops.h"
#include "game/multiplayer/MatchRoom.h"
#include "game/state/GameManager.h"
#include "game/state/Keys.h"

FS_OPS_LIST(MultiDescriptionPanel, FS_MULTIDESCRIPTIONPANEL_OPS)

MultiDescriptionPanel* MultiDescriptionPanel::instance = nullptr;

MultiDescriptionPanel* MultiDescriptionPanel::live() { return live_.get(); }

void MultiDescriptionPanel::remapRefs(const eng::RefMap& m) {
    m(MyPanel), m(OtherPanel), m(Vrs), m(MyBar), m(OtherBar), m(OtherBackbgImage);
}

// Cleared only while it still points here, so a panel destroyed late does not wipe the entry of a
// newer one.
void MultiDescriptionPanel::onDestroy() {
    if (instance == this) instance = nullptr;
}

void MultiDescriptionPanel::onEnable() {
    instance = this;
    live_ = this;
    eng::Log::line("MultiPanle");

    MatchRoom* d = MatchRoom::live();
    if (d && d->MyPhoto) {
        int n = eng::Prefs::getInt(keys::PicNo);
        // Stored picture numbers start at 1: with PicTrue at 1, a stored 3 picks index 2. Without
        // that flag, or with a number below 1, the first picture is taken.
        std::size_t i = eng::Prefs::getInt(keys::PicTrue) == 1 && n >= 1 ? std::size_t(n - 1) : 0;
        if (i >= d->MyProfilePhotos.size()) i = 0;  // a stored number that is none of the pictures
        // Tested again because in an empty list even index 0 is out of range; the sprite then
        // stays as it is.
        if (i < d->MyProfilePhotos.size()) d->MyPhoto->sprite = d->MyProfilePhotos[i];
        d->MyPhoto->obj().setActive(true);
        if (d->MyDefaultPhoto) d->MyDefaultPhoto->obj().setActive(false);
    }
    eng::Log::line("MultiPanle checked");

    slide(MyPanel, {-270, -116, 0}, [this] {
        slide(MyPanel ? MyPanel->child(1) : nullptr, {-2, -173, 0},
              [this] { slide(MyPanel ? MyPanel->child(2) : nullptr, {8, -258, 0}, {}); });
    });
    // Three slides of half a second each, so with all its objects present the search starts about
    // 1.5 seconds after the panel opens.
    slide(OtherPanel, {272, -118, 0}, [this] {
        slide(OtherPanel ? OtherPanel->child(1) : nullptr, {-1, -171, 0}, [this] {
            slide(OtherPanel ? OtherPanel->child(2) : nullptr, {-10, -252, 0}, [this] {
                // Only the first entrance of the scene searches; a replay just animates.
                auto& gm = GameManager::Instance();
                if (gm.DescriptionBool) {
                    // By name, as a button would: the panel knows the match only by its operations.
                    if (eng::Behaviour* host = MatchRoom::liveHost()) eng::OpRegistry::invoke(*host, "CallIconCouroutin");
                    gm.DescriptionBool = false;
                }
                slide(Vrs, {0, -149, 0}, {});
            });
        });
    });
    // The first entrance fills the bar from empty; a replay (the task panel reopened) shows
    // it as it was, since nothing fills it again.
    if (MyBar && GameManager::Instance().DescriptionBool) MyBar->setFill(0);
}

// A missing object counts as having arrived: the next step runs at once, so a gap in the scene
// does not stop the chain before the search.
void MultiDescriptionPanel::slide(eng::Object* o, eng::Vec3 to, std::function<void()> then) {
    if (!o) {
        if (then) then();
        return;
    }
    // The callbacks capture the bare panel, so the handle is checked first; a tween that ends
    // after the panel is gone then does nothing.
    eng::Handle<MultiDescriptionPanel> self(this);
    // Reopening the panel mid-slide would otherwise leave two tweens moving the same object.
    eng::Tweens::cancel(o);
    eng::Tweens::moveLocal(o, to, kSlideTime).ease(eng::Ease::OutBounce).onComplete([self, then] {
        if (self && then) then();
    });
}

void MultiDescriptionPanel::fill(eng::Image* bar, float to) {
    if (!bar) return;
    eng::Object* owner = &bar->obj();
    // The tween holds the image by handle for the same reason: the bar may go before the second is
    // over.
    eng::Tweens::value(owner, bar->fillAmount, to, kBarTime, [held = eng::Handle<eng::Image>(bar)](float v) {
        if (eng::Image* b = held.get()) b->setFill(v);
    });
}

void MultiDescriptionPanel::BarFillingToshow() {
    int m = eng::Prefs::getInt(keys::MultiLevelPlayed);
    // Three decided matches give 3 / 7, about 0.43, which is added to the bar's present fill.
    barvalur = float(m) / kLevels;
    float mine = MyBar ? MyBar->fillAmount : 0;
    // A new player's bar is not left empty.
    fill(MyBar, m == 0 ? mine + 0.05f : mine + barvalur);

    // The opponent lands 0.1 to 0.2 above the player's share, so 0.43 gives 0.53 to 0.63. From six
    // matches on (6 / 7 is about 0.86) that could pass a full bar, so the draw goes over 0.1 to
    // 0.9 instead.
    OtherVlue = barvalur > 0.85f ? eng::Random::range(0.1f, 0.9f) : eng::Random::range(barvalur + 0.1f, barvalur + 0.2f);
    fill(OtherBar, (OtherBar ? OtherBar->fillAmount : 0) + OtherVlue);
    char buf[48];
    std::snprintf(buf, sizeof buf, "OTHER VALUE %g", double(OtherVlue));
    eng::Log::line(buf);
}
