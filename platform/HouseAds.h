#pragma once
#include <atomic>
#include <deque>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "platform/AdNetwork.h"
#include "platform/TimedWorker.h"

namespace platform {

// The desktop's ad network: local house adverts. Initialising and loading take `latency`
// seconds on the network's own thread; a load fills with chance `fillRate`. Shows play on the
// HouseAdPlayer. Every callback is delivered on the network's thread, as a phone SDK does.
class HouseAdNetwork : public AdNetwork {
public:
    struct Options {
        std::string name;  // in error texts: "mediation", "secondary"
        double fillRate = 1.0;
        double latency = 0.5;
        unsigned seed = 0;  // 0: seeded from the clock
    };
    explicit HouseAdNetwork(Options options);
    ~HouseAdNetwork() override;

    void setUserConsent(bool personalised) override { consent_ = personalised; }
    void setSdkKey(const std::string& key) override;
    void setTagForUnderAgeOfConsent(bool on) override { underAge_ = on; }
    void initialize(std::function<void()> done) override;
    std::shared_ptr<AdUnit> create(AdFormat format, const std::string& unitId, AdListener listener) override;

    // Tests script the outcome of the next loads (true: fills), ahead of the fill rate.
    void scriptFills(std::initializer_list<bool> outcomes);
    int loads() const;
    std::string lastNpa() const;
    std::string sdkKey() const;

    bool consent() const { return consent_; }
    bool underAge() const { return underAge_; }
    // Lets the queued callbacks run (tests and benchmarks).
    void drain(double horizonSeconds = 0) { worker_->drain(horizonSeconds); }

    // Shared with the ad objects, which may outlive a network that is replaced.
    struct Core {
        Options options;
        std::mutex mutex;
        std::mt19937 random;
        std::deque<bool> scripted;
        int loads = 0;
        std::string lastNpa;
        TimedWorker worker;
        explicit Core(Options o);
        bool fills(const AdRequest& request);
    };

private:
    std::shared_ptr<Core> core_;
    TimedWorker* worker_;
    std::atomic<bool> consent_{false}, underAge_{false};
    mutable std::mutex keyMutex_;
    std::string key_;
};

}  // namespace platform
