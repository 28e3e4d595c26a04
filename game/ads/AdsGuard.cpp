#include "game/ads/AdsGuard.h"

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace ads {

void Failed(const char* operation, const std::string& what) {
    // The exception report of the phone builds goes nowhere on the desktop; the log keeps it.
    eng::Log::line(std::string(operation) + ": " + what + " function not set");
}

void ToMain(const eng::Handle<eng::Behaviour>& owner, std::function<void()> work) {
    eng::MainQueue::post([owner, work = std::move(work)] {
        if (owner) work();
    });
}

}  // namespace ads
