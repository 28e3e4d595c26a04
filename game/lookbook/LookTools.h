#pragma once
// The look tools of a dress-up scene, beside the controller: undo and redo (buttons, Ctrl+Z,
// Ctrl+Shift+Z / Ctrl+Y), the autosave of the look being built, and share codes ("Copy code",
// "Enter code"). Scripts reach every one by name (`call LookTools.Undo`).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/stage/LookHistory.h"
#include "game/lookbook/Outfit.h"

class DressUp;
class TextField;

// LookTools's operations by name: declared in the class, registered in its .cpp.
#define FS_LOOKTOOLS_OPS(OP, INT, TEXT) \
    OP(Undo) OP(Redo) OP(CopyCode) \
    /* opens the field */ \
    OP(EnterCode) \
    /* the field's OK (and Enter) */ \
    OP(SubmitCode) \
    /* a script's paste and OK at once */ \
    TEXT(EnterCodeText) \
    OP(CloseCode) \
    /* "Replace it" */ \
    OP(ConfirmReplace) \
    /* "Keep mine" */ \
    OP(CancelReplace)

class LookTools : public eng::Behaviour {
    FS_BEHAVIOUR(LookTools)
public:
    // The tools of the current scene, or nullptr.
    static LookTools* live();

    eng::Button *UndoButton = nullptr, *RedoButton = nullptr;
    // "Enter code": the field, its message line, and the question asked before an unsaved
    // look is replaced.
    eng::Object *CodePanel = nullptr, *ReplacePanel = nullptr;
    TextField* CodeField = nullptr;
    eng::Text* CodeMessage = nullptr;
    void remapRefs(const eng::RefMap& m) override;

    lookbook::Shape shape;                                 // this scene's wardrobe
    std::function<const lookbook::Shape*(int event)> shapes;  // every event's
    std::function<std::string(int event)> sceneOf;         // the single-player scene of an event
    bool keepsAutosave = true;                             // single-player scenes keep one

    FS_DECLARE_OPS(FS_LOOKTOOLS_OPS)

    // The wardrobe is open with no pop-up over it: the tools and their keys work.
    bool dressing() const;

    // The look as the scene started, before any change.
    const LookState& bare() const { return bare_; }
    lookbook::Outfit outfit() const;
    // Puts a look on (one undo step) and counts it as saved.
    void wearOutfit(const lookbook::Outfit& o);
    // The look differs from the last one saved, loaded or started with, and is not bare.
    bool unsaved() const;
    void markSaved();
    // Runs `then` at once when nothing unsaved would be lost, else after the player agrees.
    void askBeforeReplacing(std::function<void()> then);

    static std::string autosaveKey(const std::string& scene) { return "Autosave/" + scene; }
    // Notices the player reads (toasts), by what happened.
    static constexpr const char* kRestored = "Your unfinished look is back. Undo drops it.";
    static constexpr const char* kCopied = "Code copied: ";

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    DressUp* dress() const;
    void refreshButtons();
    void autosave();
    void restoreAutosave();
    void applyCode(const std::string& code);

    LookState bare_;
    lookbook::Outfit saved_;
    bool started_ = false, handedIn_ = false, restoring_ = false;
    std::string restoredNotice_;  // told once the wardrobe shows
    std::function<void()> pendingReplace_;
};
