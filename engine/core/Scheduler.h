#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Behaviour;

// The one scheduler: routines and delayed calls, each owned by a behaviour. Work added while
// a phase runs first runs in the next phase; a stop marks an entry and a sweep removes it.
class Scheduler {
public:
    ~Scheduler();

    RoutineId start(Behaviour* owner, Routine r);
    RoutineId startChild(Routine::Handle parent, Routine child);
    void stop(RoutineId id);
    void stopAll(const Behaviour* owner);
    bool running(RoutineId id) const;
    std::size_t routineCount() const;

    void invoke(Behaviour* owner, std::string op, float delay, ClockKind clock, float repeat = -1);
    void cancelInvoke(const Behaviour* owner, std::string_view op);  // empty op: all of owner's
    bool isInvoking(const Behaviour* owner, std::string_view op) const;

    // Frame phases.
    void runRoutines(const Clock& clock);
    void runInvokes(const Clock& clock);
    void runEndOfFrame(const Clock& clock);

    // Used by the awaiters.
    const Clock* clock = nullptr;

    void clear();

private:
    struct Entry {
        RoutineId id;
        Routine::Handle h;
        Behaviour* owner;
        std::weak_ptr<LifeToken> ownerLife;
        RoutineId parent = 0;
        bool dead = false;
        bool running = false;
    };
    struct Call {
        Behaviour* owner;
        std::weak_ptr<LifeToken> ownerLife;
        std::string op;
        ClockKind clock;
        double due;
        float repeat;
        bool dead = false;
    };
    bool due(const Entry& e, const Clock& c, bool endOfFrame) const;
    void resume(std::size_t index);
    void finish(RoutineId id);
    Entry* entry(RoutineId id);
    void sweep();

    void reindex();

    // Both lists keep creation order: routines resume, and delayed calls run, in the order they
    // were made (a seeded run draws its random numbers in that order). The maps find an entry by
    // its handle without walking the lists; a sweep rebuilds them.
    std::vector<Entry> entries_;
    std::vector<Call> calls_;
    std::unordered_map<RoutineId, std::size_t> at_;
    std::unordered_map<RoutineId, std::vector<RoutineId>> children_;
    std::unordered_map<const Behaviour*, std::vector<RoutineId>> owned_;
    std::unordered_map<const Behaviour*, std::vector<std::size_t>> callsOf_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace eng
