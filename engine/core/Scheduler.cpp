#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ops.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::line(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::line("routine stopped by an unknown error");
    }
}

void Routine::await_suspend(Handle parent) { Engine::get().scheduler.startChild(parent, std::move(*this)); }

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& c = Engine::get().clock;
    h.promise().wait = {Wait::Kind::Seconds, ClockKind::Game, c.time + seconds, 0, {}, 0};
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    auto& c = Engine::get().clock;
    h.promise().wait = {Wait::Kind::Seconds, ClockKind::Real, c.realTime + seconds, 0, {}, 0};
}
void NextFrame::await_suspend(Routine::Handle h) const {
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
}

RoutineId Scheduler::start(Behaviour* owner, Routine r) {
    auto h = r.release();
    if (!h) return 0;
    RoutineId id = nextId_++;
    h.promise().id = id;
    h.promise().owner = owner;
    entries_.push_back({id, h, owner, owner ? std::weak_ptr<LifeToken>(owner->life()) : std::weak_ptr<LifeToken>{}, 0});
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
    Entry* pe = entry(pp.id);
    entries_.push_back({id, h, pp.owner, pe ? pe->ownerLife : std::weak_ptr<LifeToken>{}, pp.id});
    resume(entries_.size() - 1);
    return id;
}

Scheduler::Entry* Scheduler::entry(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id && !e.dead) return &e;
    return nullptr;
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
    auto h = e.h;
    RoutineId id = e.id;
    ++depth_;
    h.resume();
    --depth_;
    // The vector may have grown while the routine ran.
    Entry* again = nullptr;
    for (auto& x : entries_)
        if (x.id == id) again = &x;
    if (!again) return;
    again->running = false;
    if (h.done()) finish(id);
}

void Scheduler::finish(RoutineId id) {
    RoutineId parent = 0;
    for (auto& e : entries_)
        if (e.id == id) {
            e.dead = true;
            parent = e.parent;
        }
    if (!parent) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto& p = entries_[i];
        if (p.id == parent && !p.dead && !p.running && p.h.promise().wait.kind == Wait::Kind::Child &&
            p.h.promise().wait.child == id) {
            resume(i);
            return;
        }
    }
}

void Scheduler::stop(RoutineId id) {
    if (id == 0) return;
    // A stopped routine takes down every routine it awaits, however deep the chain: the
    // awaited ones exist only to finish it. Parents sit before their children in the list,
    // so one pass reaches the whole chain; the loop repeats only for an id reused out of order.
    std::vector<RoutineId> stopped{id};
    for (bool grew = true; grew;) {
        grew = false;
        for (auto& e : entries_) {
            if (e.dead) continue;
            if (e.id == id || std::find(stopped.begin(), stopped.end(), e.parent) != stopped.end()) {
                e.dead = true;
                stopped.push_back(e.id);
                grew = true;
            }
        }
    }
}

void Scheduler::stopAll(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.dead = true;
}

bool Scheduler::running(RoutineId id) const {
    for (auto& e : entries_)
        if (e.id == id && !e.dead) return true;
    return false;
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
        case Wait::Kind::Until: return !w.predicate || w.predicate();
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::Child: return false;
    }
    return false;
}

void Scheduler::runRoutines(const Clock& c) {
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
        if (!e.dead || e.running) return false;
        e.h.destroy();
        return true;
    });
    entries_.erase(it, entries_.end());
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& k) { return k.dead; }), calls_.end());
}

void Scheduler::invoke(Behaviour* owner, std::string op, float delay, ClockKind clock, float repeat) {
    cancelInvoke(owner, op);
    const Clock& c = Engine::get().clock;
    calls_.push_back({owner, owner->life(), std::move(op), clock, c.now(clock) + delay, repeat});
}

void Scheduler::cancelInvoke(const Behaviour* owner, std::string_view op) {
    for (auto& k : calls_)
        if (k.owner == owner && (op.empty() || k.op == op)) k.dead = true;
}

bool Scheduler::isInvoking(const Behaviour* owner, std::string_view op) const {
    for (auto& k : calls_)
        if (!k.dead && k.owner == owner && (op.empty() || k.op == op)) return true;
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
        Behaviour* owner = calls_[i].owner;
        std::string op = calls_[i].op;
        if (calls_[i].repeat > 0)
            calls_[i].due += calls_[i].repeat;
        else
            calls_[i].dead = true;
        if (!OpRegistry::invoke(*owner, op)) Log::line("no operation " + op + " on " + owner->typeName());
    }
    sweep();
}

}  // namespace eng
