/*
 * Takes over the pending challenge when it belongs to the active scene, and ties its wish into the
 * dress-up scene through callbacks given to the checklist, the judges' card and the dice.
 * Checklist, card and payment all ask verdictNow(), which judges the look as it is at that moment:
 * wornNow() finds what shows, and lookNow() adds swatches and bought items. Without a session the
 * scene plays as usual and nothing is shown or paid here.
 */
#include "game/challenge/DailyWish.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ops.h"
#include "game/challenge/Record.h"
#include "game/challenge/WishPlan.h"
#include "game/checklist/Checklist.h"
#include "game/dressup/DressUp.h"
#include "game/dressup/DressUpDice.h"
#include "game/dressup/JudgeCardPanel.h"

FS_OPS(DailyWish, )

void DailyWish::start() {
    // The card's tap opened this scene (or a replay of it): the challenge is this scene's.
    const auto& pending = challenge::pendingSession();
    // A session for another scene is left alone. This is a copy, so a later change to the pending
    // one does not reach this scene.
    if (pending && pending->scene == eng::Engine::get().scenes.activeName()) session_ = pending;
    if (!session_) return;
    DressUp* d = DressUp::live();
    if (!d) return;
    // The callbacks are kept by other components and may be called after this one is gone, so each
    // tests the handle first.
    eng::Handle<DailyWish> self(this);
    // Beside the judges' checklist, ticked as the look meets it, asked again at every change.
    if (auto* list = d->collaborator<Checklist>())
        list->setWish("Wish: " + challenge::wordsOf(session_->wish, events::byScene(session_->scene)),
                      [self] { return self && self->verdictNow().met; });
    if (auto* card = d->collaborator<JudgeCardPanel>())
        card->wishLine = [self] { return self ? self->cardLine() : std::string(); };
    // "For the theme" dresses for the wish too.
    if (auto* dice = d->collaborator<DressUpDice>())
        dice->themeRoll = [self](const std::vector<dice::Slot>& slots, const dice::Clashes& clashes,
                                 const dice::Target& target, bool& metWish) {
            // Without this component the dice fall back to a plain theme roll and leave metWish as
            // it was.
            if (!self) return dice::roll(dice::Mode::Theme, slots, clashes, target);
            // The session needs no test here: the callback is installed only once there is one,
            // and nothing clears it afterwards.
            const challenge::WishRoll r = challenge::rollFor(self->session_->wish, *events::byScene(self->session_->scene),
                                                             self->Wardrobe, slots, clashes, target, self->wornNow());
            metWish = r.metWish;
            return r.roll;
        };
}

void DailyWish::update() {
    // A failed look pays nothing: the failure card says so, once.
    if (!session_ || !FailedLine || FailedLine->obj().activeSelf()) return;
    DressUp* d = DressUp::live();
    // Showing the line makes it active, which stops the next updates at the test above; that is
    // what limits this to once.
    if (d && d->judgingRoom().FailedPanel && d->judgingRoom().FailedPanel->activeInHierarchy())
        showOutcome(FailedLine, "Daily challenge: the judges must pass the look first");
}

// An item is listed only if it is both worn and visible. The category's number serves as the index
// into the category table and into the room's worn, colour and boutique lists alike.
std::vector<std::pair<Item, int>> DailyWish::wornNow() const {
    std::vector<std::pair<Item, int>> worn;
    DressUp* d = DressUp::live();
    if (!d) return worn;
    const WardrobeRoom& w = d->wardrobeRoom();
    for (const challenge::CategoryOffer& c : Wardrobe) {
        const WardrobeRoom::Category& cat = WardrobeRoom::categories()[std::size_t(c.item)];
        const eng::Object* layer = w.*cat.layer;
        // Face and body categories count as visible without looking at a layer; others need an
        // active layer object.
        const bool shown = cat.fit == Fit::Face || cat.fit == Fit::Body || (layer && layer->activeSelf());
        // A category with its own flag is worn when the flag says so; one without goes by
        // visibility alone.
        const bool on = cat.flag ? w.*cat.flag : shown;
        // A bought item is past the free wardrobe: lookNow() reads its own words.
        const bool bought = !w.boutique[std::size_t(c.item)].empty();
        // The largest int marks a bought item, so its number cannot be mistaken for a place in the
        // free wardrobe.
        if (on && shown) worn.push_back({c.item, bought ? std::numeric_limits<int>::max() : w.worn[std::size_t(c.item)]});
    }
    return worn;
}

challenge::Look DailyWish::lookNow() const {
    DressUp* d = DressUp::live();
    if (!d) return {};
    const WardrobeRoom& w = d->wardrobeRoom();
    std::vector<std::pair<Item, int>> painted;
    std::vector<std::pair<Item, challenge::ItemLook>> bought;
    const std::vector<std::pair<Item, int>> worn = wornNow();
    for (auto [item, num] : worn) {
        // Swatch 0 means no paint, so the item is not added to the painted list.
        if (int swatch = w.colour[std::size_t(item)]) painted.push_back({item, swatch});
        const std::string& id = w.boutique[std::size_t(item)];
        // Without the boutique's function a bought item stays in the worn list but brings no words
        // of its own.
        if (!id.empty() && boughtLook) bought.push_back({item, boughtLook(id)});
    }
    return challenge::lookOf(Wardrobe, worn, painted, bought);
}

challenge::Verdict DailyWish::verdictNow() const {
    if (!session_) return {};
    return challenge::judge(session_->wish, lookNow(), events::byScene(session_->scene));
}

std::string DailyWish::cardLine() const {
    if (!session_) return {};
    const challenge::Verdict v = verdictNow();
    const std::string words = challenge::wordsOf(session_->wish, events::byScene(session_->scene));
    return "Daily wish \"" + words + "\": " + (v.met ? std::string("met!") : "not met, " + v.why + ".");
}

// An empty text hides the line, any other shows it.
void DailyWish::showOutcome(eng::Text* line, const std::string& text) {
    if (!line) return;
    line->text = text;
    line->obj().setActive(!text.empty());
}

void DailyWish::levelPassed() {
    if (!session_) return;
    const challenge::Verdict v = verdictNow();
    // An unmet wish leaves the session in place, so a later look that passes can still earn the
    // reward.
    if (!v.met) {
        eng::Log::line("daily challenge: the wish \"" + session_->wish.id + "\" is not met: " + v.why);
        showOutcome(ResultLine, "Daily wish not met: " + v.why);
        return;
    }
    const int today = challenge::dayOf(daily::Now());
    // The reward goes to the day the challenge was opened for, not to today. With day 99 paid at
    // streak 4, a look for day 100 that passes after midnight still pays day 100 and makes the
    // streak 5. pay() refuses a day that is not later than the last paid one, so a replay earns
    // nothing more.
    if (challenge::pay(session_->day, session_->wish.reward, today))
        showOutcome(ResultLine, "Daily challenge done! +" + std::to_string(session_->wish.reward) + " coins");
    else
        showOutcome(ResultLine, "Daily wish met: already paid for that day");
}
