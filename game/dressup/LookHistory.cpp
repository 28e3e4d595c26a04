/*
 * Keeps undo and redo stacks of before and after snapshots, taken through the attached callbacks.
 * Nested steps merge into the outermost one, which alone captures. A new step drops the redo
 * stack.
 */
#include "game/dressup/LookHistory.h"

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
    pending_ = {};
    capture_(pending_);
}

void LookHistory::close() {
    if (--depth_ > 0 || replaying_ || !capture_) return;
    Entry e{std::move(pending_), {}};
    capture_(e.after);
    if (e.after == e.before) return;  // nothing changed: no step
    undo_.push_back(std::move(e));
    // Past kMaxSteps the oldest step is dropped.
    if (undo_.size() > kMaxSteps) undo_.erase(undo_.begin());
    redo_.clear();
    tell();
}

bool LookHistory::undo() {
    // Refused inside an open step, whose before snapshot would no longer match.
    if (undo_.empty() || depth_ > 0 || !restore_) return false;
    // Steps opened by the restore must not record, or they would change undo_ while its last entry
    // is being read.
    replaying_ = true;
    restore_(undo_.back().before);
    replaying_ = false;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    tell();
    return true;
}

bool LookHistory::redo() {
    if (redo_.empty() || depth_ > 0 || !restore_) return false;
    replaying_ = true;
    restore_(redo_.back().after);
    replaying_ = false;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    tell();
    return true;
}

void LookHistory::tell() {
    for (auto& l : listeners_) l();
}
