#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "platform/Network.h"

// The ping-based network check, one per process (on the advertising kit). A check answers
// true when the ping came back in under 170 ms, false when it was slower or did not come
// back within `timeOut` seconds of real time. One check at a time: a second one asked for
// while one runs is dropped, and its callback never runs.
class CheckInternetConnectivity_CB : public eng::Behaviour {
    FS_BEHAVIOUR(CheckInternetConnectivity_CB)
public:
    using Action = std::function<void(bool ok, std::shared_ptr<platform::Ping> p)>;
    static constexpr int kFastMs = 170;
    static constexpr float kPoll = 0.05f;

    static inline CheckInternetConnectivity_CB* _instance = nullptr;

    // The one others reach, or nullptr (never one that is gone).

    static CheckInternetConnectivity_CB* live() { return live_.get(); }

    float timeOut = 1.0f;
    float tempTime = 0;
    bool busy = false;

    void CheckInternetConnection(Action action);
    void CheckPing(const std::string& ip, Action action);
    eng::Routine StartPing(std::string ip, Action action);
    void PingFinished(std::shared_ptr<platform::Ping> p, const Action& action);

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline eng::Handle<CheckInternetConnectivity_CB> live_;
};
