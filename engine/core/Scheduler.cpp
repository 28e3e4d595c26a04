/*
 * Runs coroutines and delayed named calls on behalf of their owners, one pass at a time. A
 * co_await writes what it waits for into the promise; runRoutines and runEndOfFrame test that
 * through due and resume what is ready. Stopping or cancelling only sets a dead flag, because
 * lookup maps hold positions in entries_ and calls_, and the routine may be executing at that
 * moment. sweep removes the dead at the end of a pass, when no routine is executing, and rebuilds
 * the maps.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ops.h"

namespace eng {

// The rethrow lets the handlers see the exception's type. It is swallowed after logging, so the
// coroutine reaches its final suspend and counts as finished, like one that returned.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::line(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::line("routine stopped by an unknown error");
    }
}

// The move passes the coroutine frame to the scheduler, so the awaited Routine no longer destroys
// it when it goes out of scope.
void Routine::await_suspend(Handle parent) { Engine::get().scheduler.startChild(parent, std::move(*this)); }

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& c = Engine::get().clock;
    // The wake time is absolute: a wait of 0.5 begun at time 10 ends in the first pass where the
    // clock reads 10.5 or more.
    h.promise().wait = {Wait::Kind::Seconds, ClockKind::Game, c.time + seconds, 0, {}, 0};
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    auto& c = Engine::get().clock;
    h.promise().wait = {Wait::Kind::Seconds, ClockKind::Real, c.realTime + seconds, 0, {}, 0};
}
void NextFrame::await_suspend(Routine::Handle h) const {
    // Suspended in frame 7, the routine needs a frameCount of at least 8, so another pass within
    // frame 7 leaves it asleep.
    h.promise().wait = {Wait::Kind::NextFrame, ClockKind::Game, 0, Engine::get().clock.frameCount, {}, 0};
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = {Wait::Kind::EndOfFrame, ClockKind::Game, 0, Engine::get().clock.frameCount, {}, 0};
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = {Wait::Kind::Until, ClockKind::Game, 0, 0, predicate, 0};
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    for (auto& e : entries_)
        if (e.h && !e.running) e.h.destroy();
    entries_.clear();
    calls_.clear();
    reindex();
}

// Erasing shifts the positions kept in at_ and callsOf_, so the maps are rebuilt whole. Code that
// only appends adds its own map entries instead.
void Scheduler::reindex() {
    at_.clear();
    children_.clear();
    owned_.clear();
    callsOf_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        at_[e.id] = i;
        owned_[e.owner].push_back(e.id);
        if (e.parent) children_[e.parent].push_back(e.id);
    }
    for (std::size_t i = 0; i < calls_.size(); ++i) callsOf_[calls_[i].owner].push_back(i);
}

RoutineId Scheduler::start(Behaviour* owner, Routine r) {
    auto h = r.release();
    if (!h) return 0;
    RoutineId id = nextId_++;
    h.promise().id = id;
    h.promise().owner = owner;
    entries_.push_back({id, h, owner, owner ? std::weak_ptr<LifeToken>(owner->life()) : std::weak_ptr<LifeToken>{}, 0});
    at_[id] = entries_.size() - 1;
    owned_[owner].push_back(id);
    // Runs the routine up to its first wait before start returns, so the id may already belong to
    // a finished one. The maps are filled first because the routine can await children or stop
    // itself.
    resume(entries_.size() - 1);
    return id;
}

RoutineId Scheduler::startChild(Routine::Handle parent, Routine child) {
    auto& pp = parent.promise();
    RoutineId id = nextId_++;
    auto h = child.release();
    h.promise().id = id;
    h.promise().owner = pp.owner;
    pp.wait = {Wait::Kind::Child, ClockKind::Game, 0, 0, {}, id};
    // Null when the parent was stopped while executing. The child then gets an empty life token,
    // and if it has an owner, resume marks it dead without running it.
    Entry* pe = entry(pp.id);
    entries_.push_back({id, h, pp.owner, pe ? pe->ownerLife : std::weak_ptr<LifeToken>{}, pp.id});
    at_[id] = entries_.size() - 1;
    owned_[pp.owner].push_back(id);
    children_[pp.id].push_back(id);
    resume(entries_.size() - 1);
    return id;
}

Scheduler::Entry* Scheduler::entry(RoutineId id) {
    auto it = at_.find(id);
    if (it == at_.end() || entries_[it->second].dead) return nullptr;
    return &entries_[it->second];
}

void Scheduler::resume(std::size_t index) {
    Entry& e = entries_[index];
    if (e.dead || e.running) return;
    auto life = e.ownerLife.lock();
    if (e.owner && (!life || !life->alive)) {
        e.dead = true;
        return;
    }
    e.running = true;
    e.h.promise().wait = {};
    // The handle and id are copied because e may dangle once the routine has started another one.
    auto h = e.h;
    RoutineId id = e.id;
    // While depth_ is above 0, sweep does nothing, so no frame is freed and no position shifts
    // under a routine that is executing.
    ++depth_;
    h.resume();
    --depth_;
    // The vector may have grown while the routine ran.
    auto at = at_.find(id);
    if (at == at_.end()) return;
    Entry* again = &entries_[at->second];
    again->running = false;
    if (h.done()) finish(id);
}

void Scheduler::finish(RoutineId id) {
    auto at = at_.find(id);
    if (at == at_.end()) return;
    Entry& e = entries_[at->second];
    e.dead = true;
    auto pat = at_.find(e.parent);
    if (!e.parent || pat == at_.end()) return;
    const std::size_t i = pat->second;
    auto& p = entries_[i];
    // The parent wakes only if it still waits for this very id.
    if (!p.dead && !p.running && p.h.promise().wait.kind == Wait::Kind::Child && p.h.promise().wait.child == id)
        resume(i);
}

void Scheduler::stop(RoutineId id) {
    if (id == 0) return;
    // A stopped routine takes down every routine it awaits, however deep the chain: the
    // awaited ones exist only to finish it. A child already stopped has taken its own down.
    if (Entry* e = entry(id)) e->dead = true;
    std::vector<RoutineId> chain{id};
    while (!chain.empty()) {
        RoutineId parent = chain.back();
        chain.pop_back();
        auto kids = children_.find(parent);
        if (kids == children_.end()) continue;
        for (RoutineId child : kids->second)
            if (Entry* c = entry(child)) {
                c->dead = true;
                chain.push_back(child);
            }
    }
}

void Scheduler::stopAll(const Behaviour* owner) {
    auto it = owned_.find(owner);
    if (it == owned_.end()) return;
    // at() relies on the maps changing together: an id listed in owned_ is also in at_.
    for (RoutineId id : it->second) entries_[at_.at(id)].dead = true;
}

bool Scheduler::running(RoutineId id) const {
    auto it = at_.find(id);
    return it != at_.end() && !entries_[it->second].dead;
}

std::size_t Scheduler::routineCount() const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

bool Scheduler::due(const Entry& e, const Clock& c, bool endOfFrame) const {
    const Wait& w = e.h.promise().wait;
    if (endOfFrame) return w.kind == Wait::Kind::EndOfFrame;
    switch (w.kind) {
        case Wait::Kind::Ready: return true;
        case Wait::Kind::Seconds: return c.now(w.clock) >= w.until;
        case Wait::Kind::NextFrame: return c.frameCount > w.frame;
        // An empty predicate counts as met here but not in await_ready, so such a wait suspends
        // once and goes on at the next regular pass.
        case Wait::Kind::Until: return !w.predicate || w.predicate();
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::Child: return false;
    }
    return false;
}

void Scheduler::runRoutines(const Clock& c) {
    // The count is fixed up front, so routines started during the pass get their next turn in a
    // later one. The second bound covers a clear() made from inside a routine.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        auto& e = entries_[i];
        if (e.dead || e.running) continue;
        if (due(e, c, false)) resume(i);
    }
    sweep();
}

void Scheduler::runEndOfFrame(const Clock& c) {
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        auto& e = entries_[i];
        if (e.dead || e.running) continue;
        if (due(e, c, true)) resume(i);
    }
    sweep();
}

void Scheduler::sweep() {
    if (depth_ > 0) return;
    auto it = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
        // A routine stopped while executing is kept until it has suspended or ended; a later sweep
        // frees it.
        if (!e.dead || e.running) return false;
        e.h.destroy();
        return true;
    });
    const bool routinesGone = it != entries_.end();
    entries_.erase(it, entries_.end());
    auto dead = std::remove_if(calls_.begin(), calls_.end(), [](const Call& k) { return k.dead; });
    const bool callsGone = dead != calls_.end();
    calls_.erase(dead, calls_.end());
    if (routinesGone || callsGone) reindex();
}

void Scheduler::invoke(Behaviour* owner, std::string op, float delay, ClockKind clock, float repeat) {
    // Leaves at most one live call for an owner and operation: invoking again replaces the earlier
    // timer. The owner must not be null, as its life token is read below.
    cancelInvoke(owner, op);
    const Clock& c = Engine::get().clock;
    calls_.push_back({owner, owner->life(), std::move(op), clock, c.now(clock) + delay, repeat});
    callsOf_[owner].push_back(calls_.size() - 1);
}

void Scheduler::cancelInvoke(const Behaviour* owner, std::string_view op) {
    auto it = callsOf_.find(owner);
    if (it == callsOf_.end()) return;
    // An empty op matches every call of this owner. The calls are only marked, so positions stay
    // valid if this happens during runInvokes.
    for (std::size_t i : it->second)
        if (op.empty() || calls_[i].op == op) calls_[i].dead = true;
}

bool Scheduler::isInvoking(const Behaviour* owner, std::string_view op) const {
    auto it = callsOf_.find(owner);
    if (it == callsOf_.end()) return false;
    for (std::size_t i : it->second)
        if (!calls_[i].dead && (op.empty() || calls_[i].op == op)) return true;
    return false;
}

void Scheduler::runInvokes(const Clock& c) {
    std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n && i < calls_.size(); ++i) {
        if (calls_[i].dead || c.now(calls_[i].clock) < calls_[i].due) continue;
        auto life = calls_[i].ownerLife.lock();
        if (!life || !life->alive) {
            calls_[i].dead = true;
            continue;
        }
        // Copied out because the operation may call invoke, which can reallocate calls_.
        Behaviour* owner = calls_[i].owner;
        std::string op = calls_[i].op;
        // Updated before the operation runs, so it can cancel or replace its own timer. The next
        // time counts from the due time: due 2.0, repeat 0.5, run at 2.3 gives 2.5, not 2.8. A
        // call several periods late runs once per pass until it has caught up.
        if (calls_[i].repeat > 0)
            calls_[i].due += calls_[i].repeat;
        else
            calls_[i].dead = true;
        if (!OpRegistry::invoke(*owner, op)) Log::line("no operation " + op + " on " + owner->typeName());
    }
    sweep();
}

}  // namespace eng
