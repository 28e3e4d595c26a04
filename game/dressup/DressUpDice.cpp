/*
 * Rolls a new outfit for the dress-up scene and keeps a lock for each category tab. A roll reads
 * the live wardrobe into one slot per tab, has the dice functions turn the slots into a list of
 * changes, and invokes those changes by name on the controller. Buttons, scripts and keys all end
 * in the same two rolls. The controller is looked up again for each call and not stored, and
 * without one a roll does nothing.
 */
#include "game/dressup/DressUpDice.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ops.h"
#include "engine/ui/Image.h"
#include "engine/core/Random.h"
#include "game/dressup/DressUp.h"
#include "game/dressup/SwatchRow.h"
#include "game/state/Palettes.h"
#include "platform/Toast.h"

FS_OPS_LIST(DressUpDice, FS_DRESSUPDICE_OPS)

void DressUpDice::SurpriseMe() { rollDice(dice::Mode::Surprise); }
void DressUpDice::ForTheTheme() { rollDice(dice::Mode::Theme); }

namespace {

// Face and body count as shown whatever the state of their layer object; other categories need an
// active layer.
bool alwaysShown(Fit f) { return f == Fit::Face || f == Fit::Body; }

// The item's enum value is the index, so the category table must keep the order of Item.
const WardrobeRoom::Category& categoryOf(Item item) { return WardrobeRoom::categories()[std::size_t(item)]; }

}  // namespace

// A tab number that no category has reads as unlocked.
bool DressUpDice::isLocked(int tab) const {
    for (const Tab& t : Tabs)
        if (t.tab == tab) return t.locked;
    return false;
}

void DressUpDice::ToggleLock(int tab) {
    for (Tab& t : Tabs)
        if (t.tab == tab) {
            t.locked = !t.locked;
            showLock(t);
            if (DressUp* d = DressUp::live()) d->SoundsPlay();
            return;
        }
    eng::Log::line("DressUpDice.ToggleLock: no category on tab " + std::to_string(tab));
}

// The open tab is the first one whose panel, found by tab number in AllSubScrollers, is active.
// The range check comes before the indexing because a tab nobody wired keeps the number -1.
void DressUpDice::ToggleOpenTabLock() {
    DressUp* d = DressUp::live();
    if (!d) return;
    for (const Tab& t : Tabs) {
        const auto& panels = d->flowRoom().AllSubScrollers;
        if (t.tab >= 0 && std::size_t(t.tab) < panels.size() && panels[std::size_t(t.tab)] &&
            panels[std::size_t(t.tab)]->activeInHierarchy()) {
            ToggleLock(t.tab);
            return;
        }
    }
}

void DressUpDice::showLock(const Tab& t) {
    // A tab without a lock object or image just gets no picture; its locked state has already
    // changed.
    if (auto* img = t.lock ? t.lock->get<eng::Image>() : nullptr) img->sprite = t.locked ? kLocked : kUnlocked;
}

void DressUpDice::rollDice(dice::Mode mode) {
    DressUp* d = DressUp::live();
    if (!d) return;
    // Only while the look is being dressed: a handed-in look stays as the judges saw it.
    if (d->judgingRoom().judging() != JudgingRoom::Judging::Dressing || d->judgingRoom().SubmitTrue) {
        eng::Log::line("DressUpDice: the look is handed in; the dice wait for the next one");
        return;
    }
    const std::string& scene = stage::sceneName();
    const dice::Target target = dice::targetOf(scene);
    if (mode == dice::Mode::Theme && target.empty()) {
        platform::Toast::show("The challenge has no theme to dress for: try Surprise me.");
        return;
    }
    std::vector<dice::Slot> slots;
    for (const Tab& t : Tabs) {
        const WardrobeRoom::Category& c = categoryOf(t.item);
        eng::Object* layer = d->wardrobeRoom().*c.layer;
        const bool shown = alwaysShown(c.fit) || (layer && layer->activeSelf());
        // The worn value comes from the category's flag where it has one and otherwise from what
        // shows, so a slot can be worn and not shown, or the reverse.
        slots.push_back({t.item, t.count, t.fits, t.locked, c.flag ? d->wardrobeRoom().*c.flag : shown, shown});
    }
    const dice::Clashes clashes = dice::clashesOf(slots, scene);
    // Stays true unless themeRoll sets it, so the daily wish message cannot follow the dice's own
    // search.
    bool metExtra = true;
    const dice::Roll roll = mode == dice::Mode::Theme && themeRoll ? themeRoll(slots, clashes, target, metExtra)
                                                                   : dice::roll(mode, slots, clashes, target);
    // Leaves before the click sound and the history step, so an all-locked roll changes nothing.
    if (roll.allLocked) {
        platform::Toast::show("Every category is locked: unlock one to roll the dice.");
        return;
    }
    d->SoundsPlay();
    // Through the operations the item buttons and bins call, so clash rules, highlights and the
    // look's history see ordinary changes; the whole roll is one step to undo.
    LookHistory::Step step(d->wardrobeRoom().history);
    // A change numbered 4 puts on item 4; a number of 0 or less takes the category off, and a
    // category with no remove operation stays as it is.
    for (const dice::Change& ch : roll.changes) {
        const WardrobeRoom::Category& c = categoryOf(ch.item);
        if (ch.num > 0)
            eng::OpRegistry::invoke(*d, c.change, ch.num);
        else if (c.remove)
            eng::OpRegistry::invoke(*d, c.remove);
    }
    // "Surprise me" wears about one item in three in a colour of the palettes the player has.
    if (mode == dice::Mode::Surprise) {
        // Swatches of all offered palettes go into one list, so a palette with more swatches is
        // drawn from more often. The painting still falls inside the history step opened above, so
        // one undo also takes back the colours.
        std::vector<int> swatches;
        for (const palettes::Palette* p : SwatchRow::offered()) swatches.insert(swatches.end(), p->swatches.begin(), p->swatches.end());
        for (const dice::Change& ch : roll.changes)
            if (ch.num > 0 && WardrobeRoom::colourable(ch.item) && !swatches.empty() && eng::Random::draw(0, 3) == 0)
                d->wardrobeRoom().paint(ch.item, swatches[std::size_t(eng::Random::draw(0, int(swatches.size())))]);
    }
    // Needs the target reached, while the messages below need it missed, so one roll never shows
    // both.
    if (mode == dice::Mode::Theme && roll.reachesTarget && !metExtra)
        platform::Toast::show("The locked categories keep this look from the daily wish.");
    if (mode == dice::Mode::Theme && !roll.reachesTarget) {
        const bool anyLocked = std::any_of(Tabs.begin(), Tabs.end(), [](const Tab& t) { return t.locked; });
        if (!d->IsMulti())
            platform::Toast::show("The locked categories keep this look from the judges' top class.");
        else if (anyLocked)
            platform::Toast::show("The locked categories keep this look from a certain win.");
        else
            platform::Toast::show("Not all this match asks for can show at once here: the dice put on all that fits together.");
    }
}

void DressUpDice::remapRefs(const eng::RefMap& m) {
    m(Grid);
    for (Tab& t : Tabs) m(t.lock);
}

// The keys rest while text is being typed, so a typed R does not reroll the look.
void DressUpDice::update() {
    auto& in = eng::Engine::get().input;
    if (in.textWanted || !Grid || !Grid->activeInHierarchy()) return;
    if (in.keyDown(eng::Key::R)) SurpriseMe();
    if (in.keyDown(eng::Key::T)) ForTheTheme();
    if (in.keyDown(eng::Key::L)) ToggleOpenTabLock();
}
