/*
 * Keeps the look being built in a dress-up scene recoverable and portable, through undo and redo,
 * one autosave per scene, and share codes. start() records the bare look and listens to the
 * wardrobe's history, so a change reported there refreshes the buttons and rewrites the autosave.
 * The first update() then puts on either a code carried over from another scene or the stored
 * look, not both. Entering a code over an unsaved look goes through askBeforeReplacing(), which
 * holds the action until the player answers.
 */
#include "game/lookbook/LookTools.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/dressup/DressUp.h"
#include "game/lookbook/ShareCode.h"
#include "game/lookbook/TextField.h"
#include "game/scenes/BackKey.h"
#include "game/state/GameManager.h"
#include "platform/Clipboard.h"
#include "platform/Toast.h"

FS_OPS_LIST(LookTools, FS_LOOKTOOLS_OPS)

namespace {
LookTools* current = nullptr;
// A code entered for another event waits here while that event's scene opens.
std::string& pendingCode() {
    // A function-local static outlives the scene and its LookTools, which is how the code reaches
    // the next scene's instance.
    static std::string c;
    return c;
}
void toast(const std::string& s) { platform::Toast::show(s, platform::ToastLength::Short); }
}  // namespace

LookTools* LookTools::live() { return current; }

void LookTools::remapRefs(const eng::RefMap& m) {
    m(UndoButton), m(RedoButton), m(CodePanel), m(ReplacePanel), m(CodeField), m(CodeMessage);
}

DressUp* LookTools::dress() const { return obj().get<DressUp>(); }

// The tools work while the wardrobe is open, with no pop-up over it.
bool LookTools::dressing() const {
    DressUp* d = dress();
    return d && d->flowRoom().MainGrid && d->flowRoom().MainGrid->activeInHierarchy() && !back::TopPanel();
}

void LookTools::start() {
    current = this;
    DressUp* d = dress();
    if (!d) return;
    // bare_ has to be captured before anything is put on, since outfits are later worn starting
    // from it. The two calls fill different parts of the same LookState.
    d->wardrobeRoom().captureLook(bare_);
    d->flowRoom().captureBackground(bare_);
    d->wardrobeRoom().history.listen([this] {
        refreshButtons();
        autosave();
    });
    refreshButtons();
}

void LookTools::onDestroy() {
    // Another scene's tools may already have started and taken current; clearing it then would
    // lose the live ones.
    if (current == this) current = nullptr;
}

void LookTools::update() {
    DressUp* d = dress();
    if (!d) return;
    // The controller has started by the first frame: its history is fresh, so what comes back
    // is one step an undo drops.
    if (!started_) {
        started_ = true;
        if (!pendingCode().empty()) {
            // The code is taken out before it is applied, so it is used once. The clear() is
            // needed because a moved-from string may still hold text.
            std::string code = std::move(pendingCode());
            pendingCode().clear();
            applyCode(code);
        } else {
            restoreAutosave();
        }
    }
    // exchange() empties the notice as it is shown, so it appears once; until dressing() is true
    // it waits.
    if (!restoredNotice_.empty() && dressing()) toast(std::exchange(restoredNotice_, {}));
    if (!handedIn_ && GameManager::Instance().SubmitIsTrue) {
        // A look handed in is done: it does not come back next time.
        handedIn_ = true;
        if (keepsAutosave) eng::Prefs::deleteKey(autosaveKey(shape.scene));
    }
    auto& in = eng::Engine::get().input;
    // Undo() and Redo() test dressing() themselves, so their keys need no check here.
    if (in.keyDown(eng::Key::Undo)) Undo();
    if (in.keyDown(eng::Key::Redo)) Redo();
    // Ctrl+C copies the look's code; Ctrl+V over the wardrobe opens the field with the paste in it.
    if (in.keyDown(eng::Key::Copy) && dressing()) CopyCode();
    if (in.keyDown(eng::Key::Paste) && dressing()) {
        // EnterCode() blanks the field, so the paste has to come after it.
        EnterCode();
        if (CodeField) CodeField->set(platform::Clipboard::get());
    }
}

void LookTools::refreshButtons() {
    DressUp* d = dress();
    for (auto [b, on] : {std::pair{UndoButton, d && d->wardrobeRoom().history.canUndo()},
                         std::pair{RedoButton, d && d->wardrobeRoom().history.canRedo()}}) {
        if (!b) continue;
        b->interactable = on;
        if (auto* img = b->obj().get<eng::Image>()) img->color.a = on ? 255 : 110;
    }
}

void LookTools::Undo() {
    DressUp* d = dress();
    // The order of the tests matters: history.undo() does the stepping, so it must come after
    // dressing(), and the sound plays only when it reports a step.
    if (d && dressing() && d->wardrobeRoom().history.undo()) d->sceneCues().itemSound();
}

void LookTools::Redo() {
    DressUp* d = dress();
    if (d && dressing() && d->wardrobeRoom().history.redo()) d->sceneCues().itemSound();
}

lookbook::Outfit LookTools::outfit() const {
    DressUp* d = dress();
    return d ? lookbook::outfitOf(*d, shape) : lookbook::Outfit{};
}

void LookTools::wearOutfit(const lookbook::Outfit& o) {
    if (DressUp* d = dress()) {
        lookbook::wear(*d, bare_, o);
        d->sceneCues().praise();
    }
    // markSaved() reads the outfit back from the scene, so it has to follow the wearing; earlier,
    // it would mark the look being replaced.
    markSaved();
}

bool LookTools::unsaved() const {
    // saved_ starts empty and restoreAutosave() leaves it so, which means a restored look still
    // counts as unsaved.
    lookbook::Outfit now = outfit();
    return !now.empty() && !(now == saved_);
}

void LookTools::markSaved() { saved_ = outfit(); }

void LookTools::askBeforeReplacing(std::function<void()> then) {
    // Without a ReplacePanel the question cannot be put, so the action runs straight away.
    if (!unsaved() || !ReplacePanel) {
        then();
        return;
    }
    pendingReplace_ = std::move(then);
    // Over whatever asked (the lookbook, the code panel): the question is the top-most panel.
    ReplacePanel->setAsLastSibling();
    ReplacePanel->setActive(true);
}

void LookTools::ConfirmReplace() {
    if (ReplacePanel) ReplacePanel->setActive(false);
    // Moved out and cleared before the call, because the action may ask a question of its own;
    // clearing afterwards would wipe the new pending action.
    auto then = std::move(pendingReplace_);
    pendingReplace_ = nullptr;
    if (then) then();
}

void LookTools::CancelReplace() {
    if (ReplacePanel) ReplacePanel->setActive(false);
    pendingReplace_ = nullptr;
}

// --- autosave ----------------------------------------------------------------------------------------

void LookTools::autosave() {
    if (!keepsAutosave || restoring_ || shape.scene.empty()) return;
    lookbook::Outfit o = outfit();
    // With nothing worn the key is removed, so the next start finds no look to bring back.
    if (o.empty())
        eng::Prefs::deleteKey(autosaveKey(shape.scene));
    else
        eng::Prefs::setString(autosaveKey(shape.scene), lookbook::toText(shape, o));
}

void LookTools::restoreAutosave() {
    if (!keepsAutosave) return;
    const std::string key = autosaveKey(shape.scene);
    if (!eng::Prefs::hasKey(key)) return;
    lookbook::Parsed p = lookbook::fromText(shape, eng::Prefs::getString(key));
    if (!p.ok) {
        eng::Log::line("autosave of " + shape.scene + " could not be read; dropped");
        eng::Prefs::deleteKey(key);
        return;
    }
    if (p.outfit.empty()) return;
    DressUp* d = dress();
    if (!d) return;
    restoring_ = true;  // what is stored already says this
    lookbook::wear(*d, bare_, p.outfit);
    // Has to be cleared again at once, or the player's own changes would no longer be autosaved.
    restoring_ = false;
    // Told once the task card has closed: over it, the notice speaks of a look it hides.
    restoredNotice_ = p.missing.empty() ? kRestored
                                        : std::string(kRestored) + " (" + std::to_string(p.missing.size()) +
                                              " item(s) are no longer in the wardrobe.)";
}

// --- share codes ---------------------------------------------------------------------------------------

void LookTools::CopyCode() {
    std::string code = lookbook::encode(shape, outfit());
    platform::Clipboard::set(code);
    eng::Log::line("look code: " + code);
    toast(kCopied + code);
}

void LookTools::EnterCode() {
    if (!CodePanel) return;
    CodePanel->setActive(true);
    if (CodeField) CodeField->set("");
    if (CodeMessage) CodeMessage->text = "Paste (Ctrl+V) or type a look's code.";
}

void LookTools::CloseCode() {
    if (CodePanel) CodePanel->setActive(false);
}

void LookTools::SubmitCode() { EnterCodeText(CodeField ? CodeField->value : std::string()); }

void LookTools::EnterCodeText(std::string code) {
    if (!shapes) return;
    lookbook::Decoded dec = lookbook::decode(code, shapes);
    if (dec.refusal != lookbook::Refusal::None) {
        eng::Log::line("look code refused: " + dec.message);
        if (CodeMessage && CodePanel && CodePanel->activeSelf())
            CodeMessage->text = dec.message;
        else
            toast(dec.message);
        return;
    }
    if (dec.shape->event != shape.event) {
        // Another event's look: that event's scene opens and puts it on.
        std::string scene = sceneOf ? sceneOf(dec.shape->event) : std::string();
        // Only a single-player scene with a known target leaves for the other event; elsewhere the
        // player stays and is told which event to open.
        if (scene.empty() || !keepsAutosave) {
            std::string msg = "That code is a look for " + dec.shape->title + ": open that event to wear it.";
            if (CodeMessage && CodePanel && CodePanel->activeSelf()) CodeMessage->text = msg;
            else toast(msg);
            return;
        }
        // The code's text travels, not the decoded outfit, and applyCode() decodes it again over
        // there. It is stored before stage::load() so that it is waiting when the new scene's
        // tools first update.
        askBeforeReplacing([this, code, scene, event = dec.shape->event] {
            CloseCode();
            pendingCode() = code;
            GameManager::Instance().EventNo = event;
            stage::load(scene);
        });
        return;
    }
    askBeforeReplacing([this, o = dec.outfit] {
        CloseCode();
        wearOutfit(o);
        toast("The look from the code is on.");
    });
}

void LookTools::applyCode(const std::string& code) {
    lookbook::Decoded dec = lookbook::decode(code, shapes);
    // A code for an event other than the one that opened is dropped without a message.
    if (dec.refusal != lookbook::Refusal::None || dec.shape->event != shape.event) return;
    wearOutfit(dec.outfit);
    toast("The look from the code is on.");
}
