#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"

namespace platform {

// One picture of the game's own events with its line, shown by the house adverts.
struct HouseAdCreative {
    std::string picture;
    std::string caption;
};

// The desktop's full-screen advert: a short promotion of the game's own events drawn above
// every scene. A rewarded video runs kVideoSeconds with a countdown and earns its reward at
// the end; closing it earlier (the close button or the back key) earns nothing. An
// interstitial is the same panel without a reward, closable after kInterstitialLock seconds.
// While it is up the game clock stands still (the time scale it had comes back when it
// closes) and no tap or key reaches the game. Main thread only.
class HouseAdPlayer {
public:
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr float kInterstitialLock = 3.0f;

    struct Events {
        std::function<void()> opened, rewarded, closed;
    };
    // False when an advert is already on screen.
    static bool play(AdFormat format, Events events);
    static bool showing();
    // Closes what is on screen as the player would (no reward unless it was earned).
    static void close();
    static void setCreatives(std::vector<HouseAdCreative> creatives);
};

}  // namespace platform
