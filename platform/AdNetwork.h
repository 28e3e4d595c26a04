#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AdFormat { Rewarded, Interstitial };

// What an ad object reports. Like a phone SDK, a network calls these on a thread of its own:
// whoever touches the game from them hands the work to the main thread first.
struct AdListener {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opened;  // on screen
    std::function<void(const std::string& error)> failedToShow;
    std::function<void()> clicked;
    std::function<void(double amount, const std::string& type)> rewarded;
    std::function<void()> closed;
};

// The request's one extra ("npa": "1" asks for non-personalised ads).
struct AdRequest {
    std::string npa = "1";
};

// One ad object of a network: a unit id, loaded ahead, shown once per load.
class AdUnit {
public:
    virtual ~AdUnit() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Main thread. Not loaded: reports failedToShow.
    virtual void show() = 0;
    // No callback arrives after this returns.
    virtual void destroy() = 0;
};

// An advertising SDK: initialised once with a completion callback, then ad objects by unit id.
// The desktop build has local house adverts behind this; a phone build puts its SDKs here.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void setUserConsent(bool personalised) = 0;
    virtual void setSdkKey(const std::string& key) = 0;
    virtual void setTagForUnderAgeOfConsent(bool on) = 0;
    // `done` is called on the network's own thread.
    virtual void initialize(std::function<void()> done) = 0;
    virtual std::shared_ptr<AdUnit> create(AdFormat format, const std::string& unitId, AdListener listener) = 0;

    // The two networks the game uses: the mediation service and the secondary one.
    static AdNetwork& mediation();
    static AdNetwork& secondary();
    static void setMediation(std::unique_ptr<AdNetwork> n);
    static void setSecondary(std::unique_ptr<AdNetwork> n);
};

}  // namespace platform
