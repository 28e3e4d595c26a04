#include "game/ads/AdsGuard.h"

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace ads {

void Failed(const char* operation, const std::string& what) {
    // The exception report of the phone builds goes nowhere on the desktop; the log keeps it.
    eng::Log::line(std::string(operation) + ": " + what + " function not set");
}

void ToMain(const std::shared_ptr<eng::LifeToken>& owner, std::function<void()> work) {
    std::weak_ptr<eng::LifeToken> life = owner;
    eng::MainQueue::post([life, work = std::move(work)] {
        auto l = life.lock();
        if (l && l->alive) work();
    });
}

}  // namespace ads
