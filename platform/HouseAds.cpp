/*
 * Plays the part of an ad SDK with local adverts. A unit's load() settles the fill at once and
 * reports it from the network's worker after the latency; show() spends that load and starts
 * HouseAdPlayer on the calling thread. The player's events are queued back to the worker, so
 * listeners are called on that one thread. Core holds the options, fill script, counters and
 * worker; the network owns it and units refer to it weakly.
 */
#include "platform/HouseAds.h"

#include <chrono>

#include "platform/HouseAdPlayer.h"

namespace platform {
namespace {

// One house advert object. Its state is guarded by its own mutex: loads finish on the
// network's thread while the game asks and shows on the main thread. It holds its network
// weakly, and the network's thread never touches the network, so the network (and its
// thread) always ends on the thread that owns it.
class HouseAdUnit : public AdUnit, public std::enable_shared_from_this<HouseAdUnit> {
public:
    // The name is copied out of `core`, so error texts need no access to the network later. `core`
    // must not be null.
    HouseAdUnit(std::shared_ptr<HouseAdNetwork::Core> core, AdFormat format, std::string unitId, AdListener listener)
        : core_(core), name_(core->options.name), format_(format), unitId_(std::move(unitId)),
          listener_(std::move(listener)) {}

    void load(const AdRequest& request) override {
        auto core = core_.lock();
        // With the network gone there is no thread to answer on, so the listener hears nothing.
        if (!core) return;
        {
            std::lock_guard lock(mutex_);
            // A load asked for while one is pending is dropped; the pending one answers for both.
            if (dead_ || loading_) return;
            loading_ = true;
        }
        std::weak_ptr<HouseAdUnit> self = shared_from_this();
        // fills() runs here, in the capture, so scripted outcomes are used up in the order of the
        // load() calls. The weak pointer lets a unit be released while its load is pending.
        core->worker.post(core->options.latency, [self, filled = core->fills(request)] {
            if (auto u = self.lock()) u->finishLoad(filled);
        });
    }
    bool isLoaded() const override {
        std::lock_guard lock(mutex_);
        return loaded_ && !dead_;
    }
    void show() override {
        bool ready = false;
        {
            std::lock_guard lock(mutex_);
            ready = loaded_ && !dead_;
            loaded_ = false;  // one show per load
        }
        if (!ready) {
            deliver([](AdListener& l) {
                if (l.failedToShow) l.failedToShow("the advert is not loaded");
            });
            return;
        }
        std::weak_ptr<HouseAdUnit> self = shared_from_this();
        // Wraps a listener call for the player: when the event happens it only queues the call
        // through deliver(). `what` is a plain function pointer, so the lambdas passed in cannot
        // capture.
        auto send = [self](void (*what)(AdListener&)) {
            return [self, what] {
                if (auto u = self.lock()) u->deliver(what);
            };
        };
        HouseAdPlayer::Events ev;
        ev.opened = send([](AdListener& l) { if (l.opened) l.opened(); });
        ev.closed = send([](AdListener& l) { if (l.closed) l.closed(); });
        if (format_ == AdFormat::Rewarded)
            ev.rewarded = send([](AdListener& l) { if (l.rewarded) l.rewarded(1, "reward"); });
        // The load is already spent here, so a refused show needs a new load() before the next
        // try.
        if (!HouseAdPlayer::play(format_, std::move(ev)))
            deliver([](AdListener& l) {
                if (l.failedToShow) l.failedToShow("another advert is on screen");
            });
    }
    void destroy() override {
        // Waits for a callback that is running, so none arrives after this.
        std::lock_guard call(callMutex_);
        // Taken after `callMutex_`, the same order as in deliver() and finishLoad(). Call
        // destroy() from outside the listener's callbacks, since they run with `callMutex_` held.
        std::lock_guard lock(mutex_);
        dead_ = true;
        loaded_ = false;
    }

private:
    void finishLoad(bool filled) {
        {
            std::lock_guard lock(mutex_);
            loading_ = false;
            if (dead_) return;
            // Set before the callback, so a listener that asks isLoaded() from `loaded` gets true.
            loaded_ = filled;
        }
        // `mutex_` has been released by now; holding it here would reverse destroy()'s lock order
        // and could deadlock.
        std::lock_guard call(callMutex_);
        // Asked again because destroy() may have run between the two locks.
        if (isDead()) return;
        if (filled) {
            if (listener_.loaded) listener_.loaded();
        } else if (listener_.failedToLoad) {
            listener_.failedToLoad("No fill (" + name_ + " " + unitId_ + ")");
        }
    }
    // Queues `what` for the worker with no delay. Whether the unit is dead is checked when the
    // call runs, not when it is queued, so a destroy() in between silences it.
    template <class F>
    void deliver(F what) {
        auto core = core_.lock();
        if (!core) return;
        std::weak_ptr<HouseAdUnit> self = shared_from_this();
        core->worker.post(0, [self, what] {
            auto u = self.lock();
            if (!u) return;
            std::lock_guard call(u->callMutex_);
            if (!u->isDead()) what(u->listener_);
        });
    }
    // Locks `mutex_` itself, so the caller must not hold it.
    bool isDead() const {
        std::lock_guard lock(mutex_);
        return dead_;
    }

    std::weak_ptr<HouseAdNetwork::Core> core_;
    std::string name_;
    AdFormat format_;
    std::string unitId_;
    AdListener listener_;
    // Guards the three flags below. It stays free while a listener runs, which is what
    // `callMutex_` covers, so a callback can call back into isLoaded() or load().
    mutable std::mutex mutex_;
    std::mutex callMutex_;
    bool loaded_ = false, loading_ = false, dead_ = false;
};

}  // namespace

// `random` reads the `options` member, which is declared before it and therefore ready. A nonzero
// seed repeats the same draws on every run.
HouseAdNetwork::Core::Core(Options o)
    : options(std::move(o)),
      random(options.seed ? options.seed : unsigned(std::chrono::steady_clock::now().time_since_epoch().count())) {}

bool HouseAdNetwork::Core::fills(const AdRequest& request) {
    std::lock_guard lock(mutex);
    ++loads;
    lastNpa = request.npa;
    // One scripted outcome per load, oldest first; it bypasses the fill rate and uses no random
    // draw.
    if (!scripted.empty()) {
        bool f = scripted.front();
        scripted.pop_front();
        return f;
    }
    if (options.fillRate >= 1) return true;
    if (options.fillRate <= 0) return false;
    // At a rate of 0.3 a draw of 0.29 fills and one of 0.3 does not.
    return std::uniform_real_distribution<double>(0, 1)(random) < options.fillRate;
}

// `worker_` points into the Core that `core_` keeps alive, so `core_` has to be initialised first.
HouseAdNetwork::HouseAdNetwork(Options options)
    : core_(std::make_shared<Core>(std::move(options))), worker_(&core_->worker) {}

HouseAdNetwork::~HouseAdNetwork() = default;

void HouseAdNetwork::setSdkKey(const std::string& key) {
    std::lock_guard lock(keyMutex_);
    key_ = key;
}

void HouseAdNetwork::scriptFills(std::initializer_list<bool> outcomes) {
    std::lock_guard lock(core_->mutex);
    // Added behind outcomes still waiting: {true, false} followed by {true} plays true, false,
    // true.
    core_->scripted.insert(core_->scripted.end(), outcomes);
}
int HouseAdNetwork::loads() const {
    std::lock_guard lock(core_->mutex);
    return core_->loads;
}
std::string HouseAdNetwork::lastNpa() const {
    std::lock_guard lock(core_->mutex);
    return core_->lastNpa;
}
std::string HouseAdNetwork::sdkKey() const {
    std::lock_guard lock(keyMutex_);
    return key_;
}

void HouseAdNetwork::initialize(std::function<void()> done) {
    // `done` runs on the worker's thread, not the caller's.
    core_->worker.post(core_->options.latency, std::move(done));
}

std::shared_ptr<AdUnit> HouseAdNetwork::create(AdFormat format, const std::string& unitId, AdListener listener) {
    // Has to be owned by a shared_ptr, because load() and show() call shared_from_this().
    return std::make_shared<HouseAdUnit>(core_, format, unitId, std::move(listener));
}

}  // namespace platform
