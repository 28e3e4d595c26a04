#include "game/lookbook/LookbookPanel.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/media/Animator.h"
#include "game/dressup/DressUp.h"
#include "game/lookbook/LookTools.h"
#include "game/lookbook/TextField.h"
#include "platform/Toast.h"

FS_OPS(LookbookPanel,
       FS_OP(LookbookPanel, OpenLookbook)
       FS_OP(LookbookPanel, CloseLookbook)
       FS_OP(LookbookPanel, NextPage)
       FS_OP(LookbookPanel, PrevPage)
       FS_OP(LookbookPanel, LoadLook)
       FS_OP(LookbookPanel, RenameLook)
       FS_OP(LookbookPanel, DeleteLook)
       FS_OP(LookbookPanel, ConfirmDelete)
       FS_OP(LookbookPanel, CancelDelete)
       FS_OP(LookbookPanel, SaveLook)
       FS_OP(LookbookPanel, SaveLookNamed)
       FS_OP(LookbookPanel, ConfirmName)
       FS_OP(LookbookPanel, CloseName))

namespace {
constexpr float kThumbScale = 0.2f;
}

void LookbookPanel::remapRefs(const eng::RefMap& m) {
    m(Panel), m(NamePanel), m(DeletePanel), m(ThumbCache), m(PageText), m(Message), m(NameTitle), m(NameMessage),
        m(DeleteQuestion), m(PrevButton), m(NextButton), m(NameField);
    for (Row& r : Rows) m(r.root), m(r.thumb), m(r.name);
}

lookbook::LookbookStore& LookbookPanel::store() {
    // One per data folder: a test or a restart on another folder opens that folder's.
    static std::unique_ptr<lookbook::LookbookStore> s;
    static std::filesystem::path openedOn;
    static bool opened = false;
    if (!opened || openedOn != eng::Prefs::file()) {
        s.reset();
        openedOn = eng::Prefs::file();
        s = std::make_unique<lookbook::LookbookStore>(openedOn);
        opened = true;
    }
    return *s;
}

LookTools* LookbookPanel::tools() const { return obj().get<LookTools>(); }

void LookbookPanel::say(eng::Text* where, const std::string& text) {
    if (where) where->text = text;
    if (!text.empty()) eng::Log::line("lookbook: " + text);
}

void LookbookPanel::update() {
    // Ctrl+S saves the look, as in any editor, while the wardrobe is open.
    auto& in = eng::Engine::get().input;
    if (in.keyDown(eng::Key::Save) && tools() && tools()->dressing()) SaveLook();
    if (in.keyDown(eng::Key::Open) && tools() && tools()->dressing()) OpenLookbook();
}

// --- the list -----------------------------------------------------------------------------------------

void LookbookPanel::reload() {
    LookTools* t = tools();
    looks_ = t ? store().list(t->shape.scene) : std::vector<lookbook::SavedLook>{};
    int pages = std::max(1, int((looks_.size() + kPerPage - 1) / kPerPage));
    page_ = std::clamp(page_, 0, pages - 1);
}

void LookbookPanel::OpenLookbook() {
    if (!Panel) return;
    page_ = 0;
    reload();
    Panel->setActive(true);
    showPage();
}

void LookbookPanel::CloseLookbook() {
    if (Panel) Panel->setActive(false);
}

void LookbookPanel::NextPage() {
    ++page_;
    reload();
    showPage();
}

void LookbookPanel::PrevPage() {
    --page_;
    reload();
    showPage();
}

const lookbook::SavedLook* LookbookPanel::at(int row) const {
    std::size_t i = std::size_t(page_ * kPerPage + row);
    return row >= 0 && row < kPerPage && i < looks_.size() ? &looks_[i] : nullptr;
}

void LookbookPanel::showPage() {
    auto& s = store();
    int pages = std::max(1, int((looks_.size() + kPerPage - 1) / kPerPage));
    if (PageText) PageText->text = looks_.empty() ? "" : std::to_string(page_ + 1) + " / " + std::to_string(pages);
    if (PrevButton) PrevButton->obj().setActive(page_ > 0);
    if (NextButton) NextButton->obj().setActive(page_ + 1 < pages);
    std::string note = s.problem();
    if (note.empty() && s.skippedRows() > 0)
        note = std::to_string(s.skippedRows()) + " saved look(s) could not be read and are left as they are.";
    if (note.empty() && looks_.empty()) note = "No saved looks for this event yet: dress up and tap Save look.";
    say(Message, note);
    // The pictures of the page are made once per look and kept while the scene lasts.
    for (auto& [id, pic] : thumbs_)
        if (pic && ThumbCache) pic->setParent(ThumbCache);
    for (int r = 0; r < int(Rows.size()); ++r) {
        const lookbook::SavedLook* l = at(r);
        Rows[std::size_t(r)].root->setActive(l != nullptr);
        if (!l) continue;
        Rows[std::size_t(r)].name->text = l->name;
        if (eng::Object* pic = thumbnailOf(*l)) {
            pic->setParent(Rows[std::size_t(r)].thumb);
            pic->localPosition = {0, 0, 0};
        }
    }
}

eng::Object* LookbookPanel::thumbnailOf(const lookbook::SavedLook& l) {
    if (auto it = thumbs_.find(l.id); it != thumbs_.end()) return it->second;
    LookTools* t = tools();
    DressUp* d = obj().get<DressUp>();
    if (!t || !d || !d->judgingRoom().MyChar) return nullptr;
    lookbook::Parsed p = lookbook::fromText(t->shape, l.look);
    // The look goes on the character for a moment, is copied small, and the player's comes back.
    LookState now;
    d->wardrobeRoom().captureLook(now);
    d->flowRoom().captureBackground(now);
    eng::Object* pic = nullptr;
    {
        LookHistory::Mute mute(d->wardrobeRoom().history);
        lookbook::wear(*d, t->bare(), p.outfit);
        pic = eng::Object::instantiate(*d->judgingRoom().MyChar, ThumbCache);
        d->wardrobeRoom().restoreLook(now);
        d->flowRoom().restoreBackground(now);
    }
    if (auto* anim = pic->get<eng::Animator>()) anim->setEnabled(false);
    pic->localScale = {kThumbScale, kThumbScale, 0};
    thumbs_[l.id] = pic;
    return pic;
}

// --- load, rename, delete ----------------------------------------------------------------------------

void LookbookPanel::LoadLook(int row) {
    const lookbook::SavedLook* l = at(row);
    LookTools* t = tools();
    if (!l || !t) return;
    lookbook::Parsed p = lookbook::fromText(t->shape, l->look);
    if (!p.ok) {
        say(Message, "That look cannot be read; it is left in the lookbook as it is.");
        return;
    }
    std::string name = l->name;
    std::size_t missing = p.missing.size();
    t->askBeforeReplacing([this, t, o = p.outfit, name, missing] {
        t->wearOutfit(o);
        CloseLookbook();
        platform::Toast::show(missing == 0 ? "\"" + name + "\" is on."
                                           : "\"" + name + "\" is on, without " + std::to_string(missing) +
                                                 " item(s) no longer in the wardrobe.",
                              platform::ToastLength::Short);
    });
}

void LookbookPanel::RenameLook(int row) {
    const lookbook::SavedLook* l = at(row);
    if (!l || !NamePanel) return;
    renaming_ = l->id;
    if (NameTitle) NameTitle->text = "Rename the look";
    NamePanel->setActive(true);
    if (NameField) NameField->set(l->name);
    say(NameMessage, "");
}

void LookbookPanel::DeleteLook(int row) {
    const lookbook::SavedLook* l = at(row);
    if (!l || !DeletePanel) return;
    deleting_ = l->id;
    if (DeleteQuestion) DeleteQuestion->text = "Delete \"" + l->name + "\" for good?";
    DeletePanel->setActive(true);
}

void LookbookPanel::ConfirmDelete() {
    if (DeletePanel) DeletePanel->setActive(false);
    if (!deleting_) return;
    auto r = store().remove(deleting_);
    if (auto it = thumbs_.find(deleting_); r.ok && it != thumbs_.end()) {
        if (it->second) it->second->destroy();
        thumbs_.erase(it);
    }
    deleting_ = 0;
    reload();
    showPage();
    if (!r.ok) say(Message, r.message);
}

void LookbookPanel::CancelDelete() {
    if (DeletePanel) DeletePanel->setActive(false);
    deleting_ = 0;
}

// --- save -----------------------------------------------------------------------------------------------

void LookbookPanel::SaveLook() {
    if (!NamePanel) return;
    renaming_ = 0;
    if (NameTitle) NameTitle->text = "Save look";
    NamePanel->setActive(true);
    if (NameField) NameField->set("");
    say(NameMessage, store().problem());
}

void LookbookPanel::ConfirmName() { SaveLookNamed(NameField ? NameField->value : std::string()); }

void LookbookPanel::SaveLookNamed(std::string name) {
    LookTools* t = tools();
    if (!t) return;
    lookbook::LookbookStore::Result r;
    if (renaming_) {
        r = store().rename(renaming_, name);
    } else if (t->outfit().empty()) {
        r.message = "Put something on first: an empty look is not saved.";
    } else {
        r = store().save(t->shape.scene, name, lookbook::toText(t->shape, t->outfit()));
        if (r.ok) t->markSaved();
    }
    if (!r.ok) {
        if (NamePanel && NamePanel->activeSelf())
            say(NameMessage, r.message);
        else
            platform::Toast::show(r.message, platform::ToastLength::Short);
        eng::Log::line("lookbook: " + r.message);
        return;
    }
    CloseName();
    renaming_ = 0;
    platform::Toast::show(r.message, platform::ToastLength::Short);
    if (Panel && Panel->activeSelf()) {
        reload();
        showPage();
    }
}

void LookbookPanel::CloseName() {
    if (NamePanel) NamePanel->setActive(false);
}
