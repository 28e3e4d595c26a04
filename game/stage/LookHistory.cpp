/*
 * Records look changes as before-and-after pairs and moves them between an undo and a redo stack.
 * The outermost open captures the state before, its matching close captures the state after, and
 * replay puts one side back through the restore callback.
 */
#include "game/stage/LookHistory.h"

LookHistory::Step::Step(LookHistory& h) : h_(h) { h_.open(); }
LookHistory::Step::~Step() { h_.close(); }

void LookHistory::attach(Capture capture, Restore restore) {
    capture_ = std::move(capture);
    restore_ = std::move(restore);
}

void LookHistory::clear() {
    undo_.clear();
    redo_.clear();
    tell();
}

void LookHistory::open() {
    if (depth_++ > 0 || replaying_ || !capture_) return;
    // Emptied first, because a capture may append to the lists it is given.
    pending_ = {};
    capture_(pending_);
}

void LookHistory::close() {
    if (--depth_ > 0 || replaying_ || !capture_) return;
    Entry e{std::move(pending_), {}};
    capture_(e.after);
    if (e.after == e.before) return;  // nothing changed: no step
    undo_.push_back(std::move(e));
    if (undo_.size() > kMaxSteps) undo_.erase(undo_.begin());
    redo_.clear();
    tell();
}

bool LookHistory::undo() { return replay(undo_, redo_, &Entry::before); }

bool LookHistory::redo() { return replay(redo_, undo_, &Entry::after); }

bool LookHistory::replay(std::vector<Entry>& from, std::vector<Entry>& to, LookState Entry::*side) {
    if (from.empty() || depth_ > 0 || !restore_) return false;
    // Steps opened by the restore callback meanwhile return early, so putting a look back records
    // nothing.
    replaying_ = true;
    restore_(from.back().*side);
    replaying_ = false;
    to.push_back(std::move(from.back()));
    from.pop_back();
    tell();
    return true;
}

void LookHistory::tell() {
    for (auto& l : listeners_) l();
}
