/*
 * Runs a ping as a coroutine and turns its outcome into one yes or no for the caller's callback.
 * CheckInternetConnection drops a request while busy is set; StartPing then polls the ping and
 * adds up real time in tempTime, and PingFinished resets both before it calls back.
 */
#include "game/ads/CheckInternetConnectivity_CB.h"

#include "engine/core/Engine.h"
#include "game/ads/AdsGuard.h"
#include "game/ads/AssignAdIds_CB.h"

void CheckInternetConnectivity_CB::awake() {
    if (!_instance) {
        _instance = this;
        live_ = this;
    }
    timeOut = AssignAdIds_CB::Current().timeOut;
}

void CheckInternetConnectivity_CB::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void CheckInternetConnectivity_CB::CheckInternetConnection(Action action) {
    ads::Guarded("CheckInternetConnection", [&] {
        if (busy) return;
        busy = true;
        startRoutine(StartPing(AssignAdIds_CB::Current().PingAddress, std::move(action)));
    });
}

void CheckInternetConnectivity_CB::CheckPing(const std::string& ip, Action action) {
    startRoutine(StartPing(ip, std::move(action)));
}

eng::Routine CheckInternetConnectivity_CB::StartPing(std::string ip, Action action) {
    auto p = platform::Network::current().ping(ip);
    auto& clock = eng::Engine::get().clock;
    double last = clock.realTime;
    for (;;) {
        if (p->isDone() || tempTime >= timeOut) break;
        // Real time, so the check also runs out while the game clock is stopped.
        tempTime += float(clock.realTime - last);
        last = clock.realTime;
        co_await eng::WaitRealSeconds{kPoll};
    }
    PingFinished(p, action);
}

void CheckInternetConnectivity_CB::PingFinished(std::shared_ptr<platform::Ping> p, const Action& action) {
    // The wait is copied and the state reset before the callback runs, so a callback that asks for
    // another check is not dropped as busy.
    float waited = tempTime;
    busy = false;
    tempTime = 0;
    // A reply of 169 ms gives true and one of 170 gives false, as does a negative time.
    bool result = waited < timeOut && p->time() >= 0 && p->time() < kFastMs;
    if (action) action(result, p);
}

FS_OPS(CheckInternetConnectivity_CB, )
