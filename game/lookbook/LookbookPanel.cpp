/*
 * Shows a scene's saved looks page by page and saves, loads, renames and deletes them through one
 * shared store. reload() fetches the list and clamps the page, then showPage() fills the rows and
 * showPictures() decides where each picture comes from: memory, the worker that decodes kept PNGs,
 * or a fresh drawing of the look on the character. shown_, decoding_ and waiting_ record which of
 * these a look is in, by its id. The worker only decodes; its results return through the main
 * queue, so the panel's own state is touched on the main thread alone.
 */
#include "game/lookbook/LookbookPanel.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Prefs.h"
#include "engine/media/PictureHeader.h"
#include "engine/media/PngReader.h"
#include "engine/media/PngWriter.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Snapshot.h"
#include "game/dressup/DressUp.h"
#include "game/lookbook/LookTools.h"
#include "game/lookbook/TextField.h"
#include "platform/Toast.h"

FS_OPS_LIST(LookbookPanel, FS_LOOKBOOKPANEL_OPS)

namespace {
// The character at a fifth of its size, its feet to its hair in a row's picture.
constexpr float kThumbScale = 0.2f;
// At a fifth of its size the picture covers 150 / 0.2 = 750 by 260 / 0.2 = 1300 units of the
// scene.
constexpr int kThumbW = 150, kThumbH = 260;

std::string pictureName(std::int64_t id) { return "lookbook/look-" + std::to_string(id); }

// A kept picture's PNG bytes as RGBA rows; false when they cannot be read. Safe on any thread.
// The picture is measured from its header first: a kept picture far larger than a thumbnail
// (another tool's, or damage) would take the memory of its size to decode.
bool decodePicture(const std::string& png, int& w, int& h, std::vector<std::uint8_t>& rgba, std::string& why) {
    if (png.empty()) return false;
    // The limit passed is 2 * 260 = 520. A non-empty reason means the header was refused, and
    // decoding is not tried.
    if (why = eng::checkPictureHeader(png, 2 * unsigned(std::max(kThumbW, kThumbH))); !why.empty()) return false;
    SDL_Surface* s = eng::readPng(png.data(), png.size(), &why);
    // Converting gives four bytes a pixel in R, G, B, A order whatever format the PNG had. The
    // result is a separate surface, so the first one can be freed at once.
    SDL_Surface* conv = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    bool ok = conv && SDL_LockSurface(conv) == 0;
    if (ok) {
        w = conv->w, h = conv->h;
        rgba.resize(std::size_t(w) * std::size_t(h) * 4);
        // Copied row by row because a surface's pitch may be larger than w * 4; one copy of the
        // whole block would then shift each row after the first.
        for (int y = 0; y < h; ++y)
            std::memcpy(rgba.data() + std::size_t(y) * std::size_t(w) * 4,
                        static_cast<const std::uint8_t*>(conv->pixels) + std::size_t(y) * std::size_t(conv->pitch),
                        std::size_t(w) * 4);
        SDL_UnlockSurface(conv);
    }
    if (conv) SDL_FreeSurface(conv);
    return ok;
}
}  // namespace

// Kept pictures are decoded on one short-lived worker, a page at a time, so that opening the
// lookbook never waits for them: each comes back through the main queue to the panel while it
// lives. At most one thread at once (the browser build has a fixed pool of them).
class LookbookPanel::Decoder {
public:
    struct Job {
        std::int64_t id;
        std::string png;
    };
    // The panel's address sits in a shared cell, so a result that arrives late can find out
    // whether the panel still exists.
    explicit Decoder(LookbookPanel* panel) : life_(std::make_shared<LookbookPanel*>(panel)) {}
    ~Decoder() {
        {
            // Dropping the queued jobs leaves at most the picture being decoded to wait for in the
            // join below. The lock must be released before that join, as the worker needs it to
            // see the empty queue.
            std::lock_guard lock(m_);
            jobs_.clear();
        }
        *life_ = nullptr;
        if (thread_.joinable()) thread_.join();
    }
    void submit(std::vector<Job> jobs) {
        std::lock_guard lock(m_);
        for (auto& j : jobs) jobs_.push_back(std::move(j));
        // A running worker takes the new jobs from the queue by itself. running_ changes only
        // under the lock, so a job cannot slip in between the worker's last look at the queue and
        // its exit.
        if (running_) return;
        // Joining while holding the lock cannot deadlock: the worker clears running_ in its last
        // locked section and does not take the lock again. A std::thread must also be joined
        // before another is assigned to it.
        if (thread_.joinable()) thread_.join();  // finished: it said so under the lock
        running_ = true;
        thread_ = std::thread([this] { work(); });
    }

private:
    void work() {
        for (;;) {
            Job job;
            {
                std::lock_guard lock(m_);
                if (jobs_.empty()) {
                    running_ = false;
                    return;
                }
                // Only taking the job is done under the lock; decoding runs outside it, so
                // submit() does not hold up the main thread for a whole picture.
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Shared, so that copying the posted function does not copy the pixels.
            auto px = std::make_shared<std::vector<std::uint8_t>>();
            int w = 0, h = 0;
            std::string why;
            bool ok = decodePicture(job.png, w, h, *px, why);
            // The closure holds a weak pointer, which does not keep the cell alive. Both the test
            // of the panel's address and its clearing happen on the main thread, so the panel
            // cannot go between the test and the call.
            eng::MainQueue::post([life = std::weak_ptr<LookbookPanel*>(life_), id = job.id, ok, w, h, px, why] {
                auto alive = life.lock();
                if (alive && *alive) (*alive)->pictureDecoded(id, ok, w, h, *px, why);
            });
        }
    }
    std::shared_ptr<LookbookPanel*> life_;  // cleared (on the main thread) when the panel goes
    std::mutex m_;
    std::deque<Job> jobs_;
    bool running_ = false;
    std::thread thread_;
};

// These four are defined here because destroying a unique_ptr needs the complete Decoder, which
// the header only declares.
LookbookPanel::DecoderSlot::DecoderSlot() = default;
LookbookPanel::DecoderSlot::DecoderSlot(const DecoderSlot&) {}
// Assignment keeps the slot's own worker, since a Decoder reports to the panel it was made for.
LookbookPanel::DecoderSlot& LookbookPanel::DecoderSlot::operator=(const DecoderSlot&) { return *this; }
LookbookPanel::DecoderSlot::~DecoderSlot() = default;

void LookbookPanel::remapRefs(const eng::RefMap& m) {
    m(Panel), m(NamePanel), m(DeletePanel), m(PageText), m(Message), m(NameTitle), m(NameMessage),
        m(DeleteQuestion), m(PrevButton), m(NextButton), m(NameField);
    for (Row& r : Rows) m(r.root), m(r.picture), m(r.name);
}

lookbook::LookbookStore& LookbookPanel::store() {
    // One per opening of the preference store: a restart on another folder opens that folder's,
    // and each test game's in-memory store gets a lookbook of its own.
    static std::unique_ptr<lookbook::LookbookStore> s;
    static std::uint64_t openedAt = 0;
    // openings() serves as a version number: when it differs from the remembered one, the old
    // store is destroyed before the new one is made. References from an earlier store() call do
    // not survive that.
    if (!s || openedAt != eng::Prefs::openings()) {
        s.reset();
        openedAt = eng::Prefs::openings();
        s = std::make_unique<lookbook::LookbookStore>(eng::Prefs::file());
    }
    return *s;
}

LookTools* LookbookPanel::tools() const { return obj().get<LookTools>(); }

void LookbookPanel::say(eng::Text* where, const std::string& text) {
    if (where) where->text = text;
    // An empty text clears the line without logging anything.
    if (!text.empty()) eng::Log::line("lookbook: " + text);
}

void LookbookPanel::update() {
    // Ctrl+S saves the look, as in any editor, while the wardrobe is open.
    auto& in = eng::Engine::get().input;
    if (in.keyDown(eng::Key::Save) && tools() && tools()->dressing()) SaveLook();
    if (in.keyDown(eng::Key::Open) && tools() && tools()->dressing()) OpenLookbook();
    // Pictures not kept yet are drawn one a frame, so the panel opens at once.
    if (!waiting_.empty() && Panel && Panel->activeSelf()) {
        std::int64_t id = waiting_.front();
        // Taken off the list before drawing. showPictures() then rebuilds the list from the page
        // and gives the row its new sprite.
        waiting_.erase(waiting_.begin());
        for (const auto& l : looks_)
            if (l.id == id) {
                makePicture(l);
                break;
            }
        showPictures();
    }
}

void LookbookPanel::onDestroy() {
    // The worker goes first: its destructor waits for the thread and cuts off results still in the
    // main queue, so none can add a picture after the clean-up below.
    decoder_.p.reset();
    for (std::int64_t id : shown_) eng::Resources::removeRuntimePicture(pictureName(id));
    shown_.clear();
}

// --- the list -----------------------------------------------------------------------------------------

void LookbookPanel::reload() {
    LookTools* t = tools();
    looks_ = t ? store().list(t->shape.scene) : std::vector<lookbook::SavedLook>{};
    // Rounds up: 13 looks give (13 + 5) / 6 = 3 pages, 12 give 2, and an empty list still counts
    // as one page. The clamp also brings the page back when deleting empties the last one.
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
    // May step past the end; reload() clamps it, so on the last page this shows the same page
    // again.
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
    // On page 2 of 13 looks, row 0 is index 12 and row 1 would be 13, so it gives nullptr. The
    // pointer leads into looks_ and is good only until the next reload().
    std::size_t i = std::size_t(page_ * kPerPage + row);
    return row >= 0 && row < kPerPage && i < looks_.size() ? &looks_[i] : nullptr;
}

void LookbookPanel::showPage() {
    auto& s = store();
    int pages = std::max(1, int((looks_.size() + kPerPage - 1) / kPerPage));
    if (PageText) PageText->text = looks_.empty() ? "" : std::to_string(page_ + 1) + " / " + std::to_string(pages);
    if (PrevButton) PrevButton->obj().setActive(page_ > 0);
    if (NextButton) NextButton->obj().setActive(page_ + 1 < pages);
    // One line holds one note, so the store's own problem comes first, then unreadable rows, then
    // the hint for an empty list.
    std::string note = s.problem();
    if (note.empty() && s.skippedRows() > 0)
        note = std::to_string(s.skippedRows()) + " saved look(s) could not be read and are left as they are.";
    if (note.empty() && looks_.empty()) note = "No saved looks for this event yet: dress up and tap Save look.";
    say(Message, note);
    for (int r = 0; r < int(Rows.size()); ++r) {
        const lookbook::SavedLook* l = at(r);
        // Rows beyond the last look are hidden. Each row needs its root set, and its name when it
        // shows a look; only the picture may be absent.
        Rows[std::size_t(r)].root->setActive(l != nullptr);
        if (l) Rows[std::size_t(r)].name->text = l->name;
    }
    showPictures();
}

// The page's pictures: the ones kept in the store are read back; the others wait their turn
// to be drawn. Only the page's stay in memory.
void LookbookPanel::showPictures() {
    std::set<std::int64_t> onPage;
    for (int r = 0; r < int(Rows.size()); ++r)
        if (const lookbook::SavedLook* l = at(r)) onPage.insert(l->id);
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (onPage.count(*it)) {
            ++it;
            continue;
        }
        eng::Resources::removeRuntimePicture(pictureName(*it));
        it = shown_.erase(it);
    }
    // Rebuilt from the page each time, so looks from a page already left are not drawn and none is
    // listed twice.
    waiting_.clear();
    std::vector<Decoder::Job> jobs;
    for (int r = 0; r < int(Rows.size()); ++r) {
        const lookbook::SavedLook* l = at(r);
        eng::Image* pic = Rows[std::size_t(r)].picture;
        if (!l || !pic) continue;
        if (shown_.count(l->id)) {
            pic->sprite = pictureName(l->id);
            continue;
        }
        // Cleared so that the row does not show the previous look's picture while its own is on
        // the way.
        pic->sprite.clear();
        // Already with the worker: a second visit to the page must not decode it again.
        if (decoding_.count(l->id)) continue;
        std::string png = store().picture(l->id);
        if (png.empty()) {
            waiting_.push_back(l->id);
            continue;
        }
        decoding_.insert(l->id);
        jobs.push_back({l->id, std::move(png)});
    }
    if (jobs.empty()) return;
    if (!decoder_.p) decoder_.p = std::make_unique<Decoder>(this);
    decoder_.p->submit(std::move(jobs));
}

void LookbookPanel::pictureDecoded(std::int64_t id, bool ok, int w, int h, const std::vector<std::uint8_t>& rgba,
                                   const std::string& why) {
    // Erased whatever the outcome, since an id left here would keep showPictures() from ever
    // asking for that picture again.
    decoding_.erase(id);
    bool onPage = false;
    for (int r = 0; r < int(Rows.size()); ++r)
        if (const lookbook::SavedLook* l = at(r); l && l->id == id) onPage = true;
    if (!onPage) return;  // the page has turned
    if (!ok) {
        eng::Log::line("lookbook: a kept picture cannot be read (" + why + "); it is made again");
        // Queued for update(), which draws the look afresh; keepPicture() then stores the new PNG
        // under the same id.
        waiting_.push_back(id);
        return;
    }
    // Added to shown_ only once the picture is registered, because shown_ is also the list of
    // pictures to remove later.
    if (!eng::Resources::setRuntimePicture(pictureName(id), w, h, rgba.data())) return;
    shown_.insert(id);
    for (int r = 0; r < int(Rows.size()); ++r)
        if (const lookbook::SavedLook* l = at(r); l && l->id == id && Rows[std::size_t(r)].picture)
            Rows[std::size_t(r)].picture->sprite = pictureName(id);
}

bool LookbookPanel::snapshot(std::string& png, std::vector<std::uint8_t>* rgba) {
    DressUp* d = obj().get<DressUp>();
    if (!d || !d->judgingRoom().MyChar) return false;
    eng::SnapshotPixels px;
    const float w = float(kThumbW) / kThumbScale, h = float(kThumbH) / kThumbScale;
    // The area runs from -375 to 375 across and from -650 to 650 in height, which fits the
    // thumbnail's size exactly at the fifth scale.
    if (!eng::Snapshot::take(*d->judgingRoom().MyChar, {-w / 2, -h / 2, w, h}, kThumbW, kThumbH, px)) return false;
    std::string why;
    if (!eng::PngWriter::encodeRgba(px.width, px.height, px.rgba.data(), png, &why)) {
        eng::Log::line("lookbook: " + why);
        // Failing to encode is not a failure of the snapshot: the pixels still serve in memory,
        // and the empty png tells keepPicture() to store nothing.
        png.clear();
    }
    if (rgba) *rgba = std::move(px.rgba);
    return true;
}

void LookbookPanel::keepPicture(std::int64_t id) {
    std::string png;
    std::vector<std::uint8_t> rgba;
    if (!snapshot(png, &rgba)) return;
    if (eng::Resources::setRuntimePicture(pictureName(id), kThumbW, kThumbH, rgba.data())) shown_.insert(id);
    if (!png.empty()) store().setPicture(id, png);
}

void LookbookPanel::makePicture(const lookbook::SavedLook& l) {
    LookTools* t = tools();
    DressUp* d = obj().get<DressUp>();
    if (!t || !d || !d->judgingRoom().MyChar) return;
    lookbook::Parsed p = lookbook::fromText(t->shape, l.look);
    // The look goes on the character for a moment, is drawn small, and the player's comes back.
    LookState now;
    d->wardrobeRoom().captureLook(now);
    d->flowRoom().captureBackground(now);
    {
        // The mute has to cover both the wearing and the restoring, as neither is a change by the
        // player and the history's listener writes the autosave.
        LookHistory::Mute mute(d->wardrobeRoom().history);
        lookbook::wear(*d, t->bare(), p.outfit);
        keepPicture(l.id);
        d->wardrobeRoom().restoreLook(now);
        d->flowRoom().restoreBackground(now);
    }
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
    // Name and count are copied because l points into looks_, which may be reloaded before the
    // player answers the question.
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
    // The id is kept rather than the row, as rows shift when the list changes. A non-zero id makes
    // SaveLookNamed() rename instead of save.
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
    // The picture is dropped only when the look is really gone; after a failed removal the row
    // still needs it.
    if (r.ok && shown_.erase(deleting_)) eng::Resources::removeRuntimePicture(pictureName(deleting_));
    deleting_ = 0;
    reload();
    showPage();
    // Said last, because showPage() writes its own note to the same line.
    if (!r.ok) say(Message, r.message);
}

void LookbookPanel::CancelDelete() {
    if (DeletePanel) DeletePanel->setActive(false);
    deleting_ = 0;
}

// --- save -----------------------------------------------------------------------------------------------

void LookbookPanel::SaveLook() {
    if (!NamePanel) return;
    // Zero selects saving in SaveLookNamed(); an id left from a rename would send the new name to
    // that look.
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
    // The first case that fits decides. The two refusals set only a message and rely on a fresh
    // Result not being ok, so they share the failure path below. Renaming comes first because it
    // does not depend on what is worn.
    if (renaming_) {
        r = store().rename(renaming_, name);
    } else if (t->outfit().empty()) {
        r.message = "Put something on first: an empty look is not saved.";
    } else if (!WardrobeRoom::tryOnAmong(t->outfit().boutique, t->outfit().colour).empty()) {
        r.message = "Buy what you are trying on first: a look with a try-on is not saved.";
    } else {
        r = store().save(t->shape.scene, name, lookbook::toText(t->shape, t->outfit()));
        if (r.ok) {
            // From here the worn look counts as saved, so loading another one does not ask first.
            t->markSaved();
            keepPicture(r.id);  // the look is on the character: drawn now, read back later
        }
    }
    if (!r.ok) {
        // On failure the name panel stays open and renaming_ keeps its value, so the player can
        // correct the name and confirm again. A script may call this with the panel closed, and
        // then a toast carries the message.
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
    // A closed list needs no refresh, as OpenLookbook() reloads it anyway.
    if (Panel && Panel->activeSelf()) {
        reload();
        showPage();
    }
}

void LookbookPanel::CloseName() {
    if (NamePanel) NamePanel->setActive(false);
}
